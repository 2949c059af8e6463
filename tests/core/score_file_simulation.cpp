// Random histories of two or three games sharing one score file, on a disk
// whose every call may fail, checked after every step against a model of the
// rules that knows nothing of the code: every result that ranks is in the file
// or held unsaved by the game that made it, none is in the file twice, the
// file is always whole, nothing is left beside it, and a save says truly
// whether it worked. A failing history prints its seed and its steps; the same
// seed replays it (--seed N --histories 1).
#include "score_file.h"
#include "shared_score_file.h"
#include "syscall_faults.h"
#include "temp_dir.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zelk::test {
namespace {

using Fault = SyscallFaults::Fault;
using Kind = SyscallFaults::Kind;

// --- the model: the rules of a game over, written from the rules ---

// The name as the table keeps it: at most 32 bytes, bars and control
// characters made spaces.
std::string cleanedName(std::string name) {
    if (name.size() > 32) {
        name.resize(32);
    }
    for (char& ch : name) {
        if (ch == '|' || static_cast<unsigned char>(ch) < 32) {
            ch = ' ';
        }
    }
    return name;
}

// What identifies a result in the file: its name's length and its score. The
// file's scrambling does not give every name back byte for byte (8-bit letters
// shift at each save and load, and a tenth name is cleaned again), but it keeps
// every name's length.
using Key = std::pair<size_t, std::int32_t>;

struct Result {
    Key key;
    std::int32_t score = 0;
    int game = 0;
    bool abandoned = false; // its game was closed while the result was unsaved
};

using Counts = std::map<Key, int>;

// --- the world ---

struct Rng {
    std::mt19937_64 gen;
    int below(int n) { return static_cast<int>(gen() % static_cast<std::uint64_t>(n)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(gen) < p; }
};

const std::vector<int> failures{EIO, ENOSPC, EDQUOT, EROFS, EACCES, EINTR};

// Faults drawn from the history's random source: single ones, and a disk that
// stays broken for several calls.
class Disk {
public:
    Disk(Rng& rng, double rate) : rng_(rng), rate_(rate) {}

    std::optional<Fault> choose(const std::string& role) {
        if (brokenFor_ > 0) {
            --brokenFor_;
            return note(role, Fault{Kind::Fail, forPath(role, brokenWith_)});
        }
        if (!rng_.chance(rate_)) {
            return std::nullopt;
        }
        if (role == "write" && rng_.chance(0.3)) {
            return note(role, Fault{rng_.chance(0.5) ? Kind::ShortWrite : Kind::ZeroWrite, 0});
        }
        if (role == "read" && rng_.chance(0.3)) {
            return note(role, Fault{Kind::ShortRead, 0});
        }
        const int err = forPath(
            role, failures[static_cast<size_t>(rng_.below(static_cast<int>(failures.size())))]);
        if (err != EINTR && rng_.chance(0.2)) {
            brokenWith_ = err;
            brokenFor_ = 1 + rng_.below(8);
        }
        return note(role, Fault{Kind::Fail, err});
    }

    // A folder that takes no new file is another path, the rewrite in place,
    // which no file system can make atomic: the fault table covers it.
    static int forPath(const std::string& role, int err) {
        return err == EACCES && role == "create temporary" ? EIO : err;
    }

    std::vector<std::string> takeNotes() { return std::exchange(notes_, {}); }
    [[nodiscard]] long injected() const { return injected_; }

private:
    std::optional<Fault> note(const std::string& role, Fault fault) {
        ++injected_;
        std::string what = fault.kind == Kind::ShortWrite  ? "short write"
                           : fault.kind == Kind::ZeroWrite ? "write of 0 bytes"
                           : fault.kind == Kind::ShortRead ? "short read"
                                                           : std::strerror(fault.err);
        notes_.push_back(role + ": " + what);
        return fault;
    }

    Rng& rng_;
    double rate_;
    int brokenFor_ = 0;
    int brokenWith_ = 0;
    long injected_ = 0;
    std::vector<std::string> notes_;
};

struct PlayingGame {
    std::unique_ptr<SharedScoreFile> file;
    HighScoreTable table;
    // Between the two halves of a game over, while the player types.
    std::optional<Result> typing;
    std::string typedName;
    bool earned = false;
};

struct Totals {
    long histories = 0;
    long steps = 0;
    long faults = 0;
    long failedSaves = 0;
};

class History {
public:
    History(std::uint64_t seed, Totals& totals)
        : seed_(seed), rng_{std::mt19937_64(seed)}, totals_(totals),
          disk_(rng_, std::vector<double>{0.0, 0.02, 0.06, 0.15}[rng_.below(4)]),
          dir_(TempDir::Where::Memory), path_(dir_.file("zelk.dat")) {}

    // Empty when every step kept every promise; otherwise the report.
    std::string run() {
        games_.resize(static_cast<size_t>(2 + rng_.below(2)));
        for (size_t g = 0; g < games_.size(); ++g) {
            start(static_cast<int>(g));
            if (auto broken = check(); !broken.empty()) {
                return report(broken);
            }
        }
        const int steps = 10 + rng_.below(31);
        for (int i = 0; i < steps; ++i) {
            step();
            ++totals_.steps;
            if (auto broken = check(); !broken.empty()) {
                return report(broken);
            }
        }
        ++totals_.histories;
        totals_.faults += disk_.injected();
        return {};
    }

private:
    void armed(const std::function<void()>& action) {
        SyscallFaults::arm(
            {.choose = [this](const std::string& role) { return disk_.choose(role); }});
        action();
        SyscallFaults::disarm();
        for (std::string& note : disk_.takeNotes()) {
            log_.push_back("    fault at " + note);
        }
    }

    void start(int g) {
        PlayingGame& game = games_[static_cast<size_t>(g)];
        if (game.file) { // closed: whatever it held unsaved is gone with it
            Counts held;
            for (const auto& r : game.file->unsaved()) {
                ++held[{r.name.size(), r.score}];
            }
            for (auto it = results_.rbegin(); it != results_.rend(); ++it) {
                int& n = held[it->key];
                if (it->game == g && !it->abandoned && n > 0) {
                    it->abandoned = true;
                    --n;
                }
            }
        }
        log_.push_back("game " + std::to_string(g) + " starts");
        armed([&] {
            game.file = std::make_unique<SharedScoreFile>(path_);
            game.table = game.file->load();
        });
    }

    std::string randomName() {
        std::string name;
        const int length = rng_.below(4) == 0 ? 0 : rng_.below(40);
        for (int i = 0; i < length; ++i) {
            name.push_back(
                static_cast<char>(rng_.chance(0.2) ? rng_.below(256) : 'a' + rng_.below(26)));
        }
        return name;
    }

    void step() {
        const int g = rng_.below(static_cast<int>(games_.size()));
        PlayingGame& game = games_[static_cast<size_t>(g)];
        if (game.typing) {
            finish(g);
            return;
        }
        if (rng_.chance(0.12)) {
            start(g);
            return;
        }
        const std::int32_t score = rng_.below(5) == 0 ? 0 : 10 * (1 + rng_.below(30));
        game.typedName = randomName();
        game.typing = Result{{cleanedName(game.typedName).size(), score}, score, g};
        log_.push_back("game " + std::to_string(g) + " ends with " + std::to_string(score) +
                       ", name \"" + printable(game.typedName) + "\"");
        armed([&] { game.earned = game.file->earnsPlace(game.table, score); });
        if (rng_.chance(0.5)) {
            finish(g);
        }
    }

    void finish(int g) {
        PlayingGame& game = games_[static_cast<size_t>(g)];
        results_.push_back(*game.typing);
        const std::int32_t score = game.typing->score;
        game.typing.reset();
        SaveResult saved;
        armed([&] { saved = game.file->record(game.table, game.earned, game.typedName, score); });
        written_.insert(encodeTable(game.table));
        log_.push_back("game " + std::to_string(g) + " records " + std::to_string(score) + ": " +
                       (saved.ok ? "saved" : saved.error));
        lastSaver_ = g;
        lastSave_ = saved;
    }

    static std::string printable(const std::string& text) {
        std::string out;
        for (const char ch : text) {
            const auto code = static_cast<unsigned char>(ch);
            if (code < 32 || code > 126) {
                out += "\\x" + std::string(1, "0123456789abcdef"[code >> 4]) +
                       "0123456789abcdef"[code & 15];
            } else {
                out.push_back(ch);
            }
        }
        return out;
    }

    // What the file holds now, counted by stored name and score; nothing when
    // it is not whole.
    std::optional<Counts> fileCounts(std::string& broken) {
        if (!std::filesystem::exists(path_)) {
            if (fileSeen_) {
                broken = "zelk.dat is gone";
            }
            return Counts{};
        }
        fileSeen_ = true;
        const std::string bytes = dir_.read("zelk.dat");
        std::istringstream in(bytes);
        const HighScoreTable table = tableFromLines(readScoreLines(in));
        if (written_.count(bytes) == 0) {
            broken =
                "zelk.dat holds no table a game wrote: " + std::to_string(bytes.size()) + " bytes";
            return std::nullopt;
        }
        Counts counts;
        for (size_t i = 0; i < highScoreCount; ++i) {
            if (table.scores[i] > 0) {
                ++counts[{table.names[i].size(), table.scores[i]}];
            }
        }
        return counts;
    }

    std::string check() {
        std::string broken;
        const std::optional<Counts> inFile = fileCounts(broken);
        if (!inFile) {
            return broken;
        }
        if (!broken.empty()) {
            return broken;
        }
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
            if (entry.path().filename() != "zelk.dat") {
                return "left beside the file: " + entry.path().filename().string();
            }
        }
        if (lastSave_) {
            const PlayingGame& saver = games_[static_cast<size_t>(*lastSaver_)];
            if (lastSave_->ok && dir_.read("zelk.dat") != encodeTable(saver.table)) {
                return "a save reported as done did not leave its table in the file";
            }
            if (!lastSave_->ok) {
                ++totals_.failedSaves;
                if (const std::string words = inWords(lastSave_->error); !words.empty()) {
                    return words;
                }
            }
            lastSave_.reset();
        }
        Counts held;
        for (const PlayingGame& game : games_) {
            if (!game.file) {
                continue; // not started yet
            }
            for (const auto& r : game.file->unsaved()) {
                ++held[{r.name.size(), r.score}];
            }
        }
        Counts mustKeep;
        Counts mayHold;
        for (const Result& r : results_) {
            if (!r.abandoned) {
                ++mayHold[r.key];
                if (ranksAmongAll(r)) {
                    ++mustKeep[r.key];
                }
            }
        }
        for (const auto& [key, n] : mustKeep) {
            const int kept = count(*inFile, key) + count(held, key);
            if (kept < n) {
                return "lost: " + std::to_string(n - kept) + " of " + describe(key);
            }
        }
        for (const auto& [key, n] : *inFile) {
            if (n + count(held, key) > count(mayHold, key)) {
                return "twice: " + describe(key) + " is in the file " + std::to_string(n) +
                       " times and held unsaved " + std::to_string(count(held, key)) + " times";
            }
        }
        return {};
    }

    // A result no ten others can push out: a place is earned strictly above
    // the tenth score, so only results at least as high can stand before it.
    bool ranksAmongAll(const Result& r) const {
        if (r.score <= 0) {
            return false;
        }
        int atLeastAsHigh = -1; // r itself
        for (const Result& other : results_) {
            atLeastAsHigh += other.score >= r.score ? 1 : 0;
        }
        return atLeastAsHigh < highScoreCount;
    }

    static std::string describe(const Key& key) {
        return "the " + std::to_string(key.second) + " of a " + std::to_string(key.first) +
               "-byte name";
    }

    static int count(const Counts& counts, const Key& key) {
        const auto it = counts.find(key);
        return it == counts.end() ? 0 : it->second;
    }

    // Empty when the failure names the file and gives its reason in words.
    std::string inWords(const std::string& error) const {
        if (error.find('"' + path_ + '"') == std::string::npos) {
            return "a failure that does not name the file: " + error;
        }
        for (const int err : failures) {
            if (error.find(std::strerror(err)) != std::string::npos) {
                return "a failure in the system's words: " + error;
            }
        }
        return {};
    }

    std::string report(const std::string& broken) const {
        std::string text = "seed " + std::to_string(seed_) + ": " + broken + "\n";
        for (const std::string& line : log_) {
            text += "  " + line + "\n";
        }
        return text;
    }

    std::uint64_t seed_;
    Rng rng_;
    Totals& totals_;
    Disk disk_;
    TempDir dir_;
    std::string path_;
    std::vector<PlayingGame> games_;
    std::vector<Result> results_;
    std::vector<std::string> log_;
    bool fileSeen_ = false;
    // The bytes of every table a game has tried to save: the file holds one of
    // them whole, or it is cut.
    std::set<std::string> written_{encodeTable(HighScoreTable::defaults())};
    std::optional<int> lastSaver_;
    std::optional<SaveResult> lastSave_;
};

std::optional<std::uint64_t> number(const char* text) {
    std::uint64_t value = 0;
    const char* end = text + std::strlen(text);
    const auto [last, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace
} // namespace zelk::test

int main(int argc, char** argv) {
    std::uint64_t first = 1;
    std::uint64_t histories = 1000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const auto value = zelk::test::number(argv[i + 1]);
        if (!value || (option != "--seed" && option != "--histories")) {
            std::cerr << "usage: score_file_simulation [--seed N] [--histories N]\n";
            return 2;
        }
        (option == "--seed" ? first : histories) = *value;
    }
    zelk::test::Totals totals;
    std::uint64_t failed = 0;
    for (std::uint64_t seed = first; seed < first + histories; ++seed) {
        const std::string broken = zelk::test::History(seed, totals).run();
        if (!broken.empty()) {
            std::cout << broken;
            ++failed;
        }
    }
    std::cout << "simulation: seeds " << first << " to " << first + histories - 1 << ", "
              << totals.steps << " steps, " << totals.faults << " faults injected, "
              << totals.failedSaves << " saves failed\n";
    std::cout << "histories: " << histories - failed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
