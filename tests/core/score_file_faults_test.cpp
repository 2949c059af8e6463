// The score file on a failing disk: every system call on the way made to fail
// in turn, and after each the same promise checked. The file holds the old
// table or the whole new one, nothing is left beside it, the player is told
// exactly when the result is not safely in the file, the game still holds
// every result, and the next save writes them all.
#include "game_fixture.h"
#include "score_file.h"
#include "syscall_faults.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <tuple>

namespace zelk::test {
namespace {

using Kind = SyscallFaults::Kind;
using Fault = SyscallFaults::Fault;

// Ten results; the stacked-squares game's 171 ranks seventh among them.
HighScoreTable oldTable() {
    HighScoreTable table;
    for (size_t i = 0; i < highScoreCount; ++i) {
        table.names[i] = "Old" + std::to_string(i + 1);
        table.scores[i] = 500 - 50 * static_cast<int>(i);
    }
    return table;
}

// The table after a game over that entered `name` with `score`.
HighScoreTable withResult(HighScoreTable table, const std::string& name, int score) {
    if (table.qualifies(score)) {
        table.enterLast(name, score);
        table.sort();
    }
    return table;
}

constexpr int stackedSquaresScore = 171;

std::vector<std::string> filesIn(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

struct Injection {
    const char* what;
    Kind kind;
    int err;
    const char* words; // what the player is told; nullptr: nothing, the call goes on

    friend void PrintTo(const Injection& i, std::ostream* os) { *os << i.what; }
};

const auto injections = ::testing::Values(
    Injection{"disk full", Kind::Fail, ENOSPC, "the disk is full"},
    Injection{"quota used up", Kind::Fail, EDQUOT, "the disk quota is used up"},
    Injection{"I/O error", Kind::Fail, EIO, "the disk reported an error"},
    Injection{"read-only disk", Kind::Fail, EROFS, "the disk is read-only"},
    Injection{"interrupted once", Kind::Fail, EINTR, nullptr},
    Injection{"short write", Kind::ShortWrite, 0, nullptr},
    Injection{"write of nothing", Kind::ZeroWrite, 0, "the disk reported an error"});

// Calls a save can do without: an unlockable folder is saved unlocked, an
// owner that cannot be kept leaves the group, a file whose version cannot be
// had is read again, and read-only descriptors hold no data.
bool dispensable(const std::string& role) {
    return role == "open folder to lock" || role == "flock" || role == "fchown" || role == "stat" ||
           role == "close: open folder to lock" || role == "close: open folder to sync" ||
           role == "close: open to read";
}

// The lock's look-up of the folder can do without an lstat; the read and the
// save cannot.
bool neededOrNot(const std::string& role) {
    return role == "lstat";
}

// Whether `calls` holds `wanted` in this order, other calls between.
bool inOrder(const std::vector<SyscallSeen>& calls, const std::vector<std::string>& wanted) {
    auto next = wanted.begin();
    for (const SyscallSeen& call : calls) {
        if (next != wanted.end() && call.role == *next) {
            ++next;
        }
    }
    return next == wanted.end();
}

// A folder that takes no new file: the file is rewritten where it stands.
const std::map<std::string, int> folderTakesNoNewFile{{"create temporary", EACCES}};

struct SavePath {
    const char* how;
    std::map<std::string, int> alwaysFails; // the calls that force the path
    std::vector<std::string> durableBy;     // calls a whole save makes, in order

    friend void PrintTo(const SavePath& p, std::ostream* os) { *os << p.how; }
};

class SaveFaults : public ::testing::TestWithParam<std::tuple<SavePath, Injection>> {};

TEST_P(SaveFaults, EachCallFailingInTurnLosesNoResult) {
    const auto& [where, injection] = GetParam();
    const HighScoreTable once = withResult(oldTable(), "Ann", stackedSquaresScore);
    const HighScoreTable twice = withResult(once, "Ann", stackedSquaresScore);
    for (int nth = 1;; ++nth) {
        TempDir dir;
        const std::string path = dir.file("zelk.dat");
        dir.write("zelk.dat", encodeTable(oldTable()));
        Player ann(path, "Ann");

        SyscallFaults::arm({.nth = nth,
                            .kind = injection.kind,
                            .err = injection.err,
                            .alwaysFails = where.alwaysFails});
        ann.playToGameOver();
        SyscallFaults::disarm();
        const std::optional<SyscallSeen> hit = SyscallFaults::hit();
        if (!hit) {
            EXPECT_GT(nth, 1) << "the fault never reached a call";
            EXPECT_TRUE(inOrder(SyscallFaults::seen(), where.durableBy)) << "not synced";
            break;
        }
        SCOPED_TRACE("call " + std::to_string(nth) + ": " + hit->role);

        EXPECT_EQ(ann.game.highScores(), once) << "the game forgot a result";
        const std::string bytes = dir.read("zelk.dat");
        const bool newTableInFile = bytes == encodeTable(once);
        EXPECT_TRUE(newTableInFile || bytes == encodeTable(oldTable())) << "a cut or mixed file";
        EXPECT_EQ(filesIn(dir), std::vector<std::string>{"zelk.dat"}) << "a file left beside";

        const auto& told = ann.platform.messages;
        const bool goneOn = told.size() == 1 && neededOrNot(hit->role);
        if (injection.words != nullptr && !dispensable(hit->role) && !goneOn) {
            ASSERT_EQ(told.size(), 2U) << "the failure told once, after GAME OVER";
            EXPECT_NE(told[1].find('"' + path + '"'), std::string::npos) << told[1];
            EXPECT_NE(told[1].find(injection.words), std::string::npos) << told[1];
            // Only once a rename has put it in place can a failure leave the new table.
            EXPECT_EQ(newTableInFile, hit->afterRename);
        } else {
            EXPECT_EQ(told, std::vector<std::string>{"GAME OVER"});
            EXPECT_TRUE(newTableInFile) << "a save that went on did not write";
        }

        ann.platform.messages.clear();
        SyscallFaults::arm({.alwaysFails = where.alwaysFails});
        ann.playToGameOver();
        SyscallFaults::disarm();
        EXPECT_EQ(dir.read("zelk.dat"), encodeTable(twice)) << "the next save, fault gone";
        EXPECT_EQ(ann.platform.messages, std::vector<std::string>{"GAME OVER"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    AtGameOver, SaveFaults,
    ::testing::Combine(::testing::Values(SavePath{"new table renamed over the old",
                                                  {},
                                                  {"write", "fsync file", "rename",
                                                   "fsync folder"}},
                                         SavePath{"old file rewritten in place",
                                                  folderTakesNoNewFile,
                                                  {"read", "ftruncate", "write", "fsync file"}}),
                       injections));

// Starts a game in a fresh folder laid out by `arrange`, with its 1st, 2nd ...
// call failing, until a start reaches no such call; `check` looks at each.
void eachStartCallFailing(const Injection& injection,
                          const std::function<void(const TempDir&)>& arrange,
                          const std::function<void(const TempDir&, Player&)>& check) {
    for (int nth = 1;; ++nth) {
        TempDir dir;
        arrange(dir);
        SyscallFaults::arm({.nth = nth, .kind = injection.kind, .err = injection.err});
        std::optional<Player> ann;
        ann.emplace(dir.file("zelk.dat"), "Ann");
        SyscallFaults::disarm();
        const std::optional<SyscallSeen> hit = SyscallFaults::hit();
        if (!hit) {
            break;
        }
        SCOPED_TRACE("call " + std::to_string(nth) + ": " + hit->role);
        check(dir, *ann);
    }
}

class StartFaults : public ::testing::TestWithParam<Injection> {};

TEST_P(StartFaults, AMissingFileIsMadeWholeOrNotAtAll) {
    eachStartCallFailing(
        GetParam(), [](const TempDir&) {},
        [](const TempDir& dir, Player& ann) {
            const std::vector<std::string> files = filesIn(dir);
            EXPECT_TRUE(files.empty() ||
                        (files == std::vector<std::string>{"zelk.dat"} &&
                         dir.read("zelk.dat") == encodeTable(HighScoreTable::defaults())));
            EXPECT_TRUE(ann.platform.messages.empty()) << "the start complains of nothing";

            ann.playToGameOver();
            EXPECT_EQ(dir.read("zelk.dat"), encodeTable(withResult(HighScoreTable::defaults(),
                                                                   "Ann", stackedSquaresScore)));
        });
}

INSTANTIATE_TEST_SUITE_P(AtStart, StartFaults, injections);

// Reading fails as a disk does: an error, an interruption, a read that gives
// one byte.
const auto readInjections =
    ::testing::Values(Injection{"I/O error", Kind::Fail, EIO, "the disk reported an error"},
                      Injection{"no permission", Kind::Fail, EACCES, "may not read"},
                      Injection{"interrupted once", Kind::Fail, EINTR, nullptr},
                      Injection{"short read", Kind::ShortRead, 0, nullptr});

class ReadFaults : public ::testing::TestWithParam<Injection> {};

// Each call of the start-up load failing in turn: the game may start with the
// empty table, but the file's results are never replaced by it.
TEST_P(ReadFaults, AStartThatCannotReadTheFileNeverEmptiesIt) {
    eachStartCallFailing(
        GetParam(), [](const TempDir& dir) { dir.write("zelk.dat", encodeTable(oldTable())); },
        [](const TempDir& dir, Player& ann) {
            EXPECT_EQ(dir.read("zelk.dat"), encodeTable(oldTable()));
            ann.playToGameOver();
            EXPECT_EQ(dir.read("zelk.dat"),
                      encodeTable(withResult(oldTable(), "Ann", stackedSquaresScore)));
            EXPECT_EQ(ann.platform.messages, std::vector<std::string>{"GAME OVER"});
        });
}

// Each call of the re-read at game over, after another game's save, failing
// in turn: the other game's result is never overwritten, the player is told
// when the file could not be read, and the next game over saves both results
// once.
TEST_P(ReadFaults, AReReadThatFailsNeverDropsAnotherGamesResult) {
    const Injection& injection = GetParam();
    HighScoreTable expected = HighScoreTable::defaults();
    for (const char* name : {"Bob", "Ann", "Ann"}) {
        expected = withResult(expected, name, stackedSquaresScore);
    }
    for (const char* role : {"stat", "lstat", "open to read", "fstat", "read"}) {
        for (int nth = 1;; ++nth) {
            TempDir dir;
            const std::string path = dir.file("zelk.dat");
            Player ann(path, "Ann");
            Player bob(path, "Bob");
            bob.playToGameOver();
            const std::string bobsFile = dir.read("zelk.dat");

            SyscallFaults::arm(
                {.nth = nth, .kind = injection.kind, .err = injection.err, .role = role});
            ann.playToGameOver();
            SyscallFaults::disarm();
            const std::optional<SyscallSeen> hit = SyscallFaults::hit();
            if (!hit) {
                break;
            }
            SCOPED_TRACE(std::string(role) + " " + std::to_string(nth));
            const auto& told = ann.platform.messages;
            if (told.size() == 2) {
                EXPECT_EQ(dir.read("zelk.dat"), bobsFile) << "a failed save changed the file";
                EXPECT_NE(told[1].find('"' + path + '"'), std::string::npos) << told[1];
                EXPECT_NE(injection.words, nullptr) << told[1];
            } else {
                EXPECT_EQ(told, std::vector<std::string>{"GAME OVER"});
            }
            ann.platform.messages.clear();
            ann.playToGameOver();
            EXPECT_EQ(LoadHighScores(path), expected) << "Bob's result and both of Ann's, once";
            EXPECT_EQ(ann.platform.messages, std::vector<std::string>{"GAME OVER"});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OnTheReadPath, ReadFaults, readInjections);

// A save by another game that lands while this one reads the file at start-up
// is a version this game has not read: its game over reads it in.
TEST(ReadFaults, ASaveDuringTheStartUpLoadIsReadIn) {
    TempDir dir;
    const std::string path = dir.file("zelk.dat");
    dir.write("zelk.dat", encodeTable(oldTable()));
    std::optional<Player> bob;
    bob.emplace(path, "Bob");
    bob->platform.nameToType = "Bob";
    bool bobSaved = false;
    SyscallFaults::arm({.beforeCall = [&](const std::string& role) {
        if (role == "close: open to read" && !bobSaved) {
            bobSaved = true;
            bob->playToGameOver();
        }
    }});
    Player ann(path, "Ann");
    SyscallFaults::disarm();
    ASSERT_TRUE(bobSaved);
    ann.playToGameOver();
    HighScoreTable expected = withResult(oldTable(), "Bob", stackedSquaresScore);
    expected = withResult(expected, "Ann", stackedSquaresScore);
    EXPECT_EQ(LoadHighScores(path), expected);
}

class LinkSwappedIn : public ::testing::TestWithParam<const char*> {};

// Between the look at the file and the rewrite in place (or its put-back),
// another user swaps the name for a link to a file of the player's: nothing is
// written through it.
TEST_P(LinkSwappedIn, BeforeTheRewriteIsNotFollowed) {
    TempDir dir;
    const std::string path = dir.file("zelk.dat");
    dir.write("zelk.dat", encodeTable(oldTable()));
    dir.write("notes.txt", "the player's notes\n");
    Player ann(path, "Ann");
    std::map<std::string, int> faults = folderTakesNoNewFile;
    if (std::string(GetParam()) == "reopen to put back") {
        faults["close: open in place"] = EIO;
    }
    bool swapped = false;
    SyscallFaults::arm({.alwaysFails = faults, .beforeCall = [&](const std::string& role) {
                            if (role == GetParam() && !swapped) {
                                swapped = true;
                                std::filesystem::remove(path);
                                std::filesystem::create_symlink("notes.txt", path);
                            }
                        }});
    ann.playToGameOver();
    SyscallFaults::disarm();
    ASSERT_TRUE(swapped);
    EXPECT_EQ(dir.read("notes.txt"), "the player's notes\n");
    ASSERT_EQ(ann.platform.messages.size(), 2U) << "the failed save is told";
    if (std::string(GetParam()) == "open in place") {
        EXPECT_NE(ann.platform.messages[1].find("zelk.dat was replaced while it was being saved"),
                  std::string::npos)
            << ann.platform.messages[1];
    }
}

INSTANTIATE_TEST_SUITE_P(AtTheOpen, LinkSwappedIn,
                         ::testing::Values("open in place", "reopen to put back"));

struct UncertainRewrite {
    const char* what;
    std::function<SyscallFaults::Plan()> plan;

    friend void PrintTo(const UncertainRewrite& r, std::ostream* os) { *os << r.what; }
};

class UncertainRewrites : public ::testing::TestWithParam<UncertainRewrite> {};

// A rewrite in place that failed in a way that leaves the new table in the
// file, with no put-back to undo it: only the file can tell, so it is read
// back, and the result is not held to be entered a second time when another
// game's save makes the next game over read the file in.
TEST_P(UncertainRewrites, ReadTheFileBackAndEnterTheResultOnce) {
    TempDir dir;
    const std::string path = dir.file("zelk.dat");
    dir.write("zelk.dat", encodeTable(HighScoreTable::defaults()));
    Player ann(path, "Ann");
    SyscallFaults::arm(GetParam().plan());
    ann.playToGameOver();
    SyscallFaults::disarm();
    HighScoreTable expected = withResult(HighScoreTable::defaults(), "Ann", stackedSquaresScore);
    ASSERT_EQ(dir.read("zelk.dat"), encodeTable(expected));
    Player bob(path, "Bob");
    bob.playToGameOver();
    ann.playToGameOver();
    for (const char* name : {"Bob", "Ann"}) {
        expected = withResult(expected, name, stackedSquaresScore);
    }
    EXPECT_EQ(LoadHighScores(path), expected) << "Ann's first result entered once";
}

INSTANTIATE_TEST_SUITE_P(
    InPlace, UncertainRewrites,
    ::testing::Values(
        // The write and the sync went through; the close failed, and the
        // put-back cannot open the file.
        UncertainRewrite{"close and reopen fail",
                         [] {
                             return SyscallFaults::Plan{
                                 .alwaysFails = {{"create temporary", EACCES},
                                                 {"close: open in place", EIO},
                                                 {"reopen to put back", EIO}}};
                         }},
        // The write went through but not its sync, and the put-back could
        // not even truncate.
        UncertainRewrite{
            "sync and put-back fail", [] {
                auto truncations = std::make_shared<int>(0);
                return SyscallFaults::Plan{
                    .alwaysFails = folderTakesNoNewFile,
                    .choose = [truncations](const std::string& role) -> std::optional<Fault> {
                        if (role == "fsync file" || (role == "ftruncate" && ++*truncations == 2)) {
                            return Fault{Kind::Fail, EIO};
                        }
                        return std::nullopt;
                    }};
            }}));

struct FolderSync {
    const char* what;
    std::string role;
    int err;

    friend void PrintTo(const FolderSync& f, std::ostream* os) { *os << f.what; }
};

class FolderSyncRefused : public ::testing::TestWithParam<FolderSync> {};

// A folder the player may not list cannot be opened to sync it, and some
// shared folders of virtual machines sync no folders: the save stands.
TEST_P(FolderSyncRefused, IsNoFailure) {
    TempDir dir;
    const std::string path = dir.file("zelk.dat");
    Player ann(path, "Ann");
    SyscallFaults::arm({.alwaysFails = {{GetParam().role, GetParam().err}}});
    ann.playToGameOver();
    SyscallFaults::disarm();
    EXPECT_EQ(ann.platform.messages, std::vector<std::string>{"GAME OVER"});
    EXPECT_EQ(LoadHighScores(path),
              withResult(HighScoreTable::defaults(), "Ann", stackedSquaresScore));
}

INSTANTIATE_TEST_SUITE_P(
    AfterTheRename, FolderSyncRefused,
    ::testing::Values(FolderSync{"folder not listable", "open folder to sync", EACCES},
                      FolderSync{"folder not permitted", "open folder to sync", EPERM},
                      FolderSync{"folders not synced", "fsync folder", EINVAL},
                      FolderSync{"folder sync not supported", "fsync folder", ENOTSUP}));

enum class BobSaves { AfterAnnFailed, WhileAnnTypesBeforeHerFailure };

void PrintTo(BobSaves when, std::ostream* os) {
    *os << (when == BobSaves::AfterAnnFailed ? "after Ann's failed save"
                                             : "while Ann types, before her save fails");
}

class TwoGamesAndAFailingDisk : public ::testing::TestWithParam<BobSaves> {};

TEST_P(TwoGamesAndAFailingDisk, BothOfAnnsResultsAndBobsAreKept) {
    TempDir dir;
    const std::string path = dir.file("zelk.dat");
    Player ann(path, "Ann");
    Player bob(path, "Bob");
    const SyscallFaults::Plan diskFull{.nth = 1, .err = ENOSPC, .role = "write"};

    if (GetParam() == BobSaves::WhileAnnTypesBeforeHerFailure) {
        ann.platform.onPrompt = [&] {
            SyscallFaults::disarm();
            bob.playToGameOver();
            SyscallFaults::arm(diskFull);
        };
    }
    SyscallFaults::arm(diskFull);
    ann.playToGameOver();
    SyscallFaults::disarm();
    ASSERT_EQ(ann.platform.messages.size(), 2U) << "Ann's save failed";
    if (GetParam() == BobSaves::AfterAnnFailed) {
        bob.playToGameOver();
    }
    ann.platform.onPrompt = nullptr;
    ann.playToGameOver();

    HighScoreTable expected = HighScoreTable::defaults();
    for (const char* name : {"Bob", "Ann", "Ann"}) {
        expected = withResult(expected, name, stackedSquaresScore);
    }
    EXPECT_EQ(LoadHighScores(path), expected);
    EXPECT_EQ(ann.game.highScores(), expected);

    // Saved, Ann's first result is forgotten: reading Bob's next table in
    // does not enter it a second time.
    bob.playToGameOver();
    ann.playToGameOver();
    for (const char* name : {"Bob", "Ann"}) {
        expected = withResult(expected, name, stackedSquaresScore);
    }
    EXPECT_EQ(LoadHighScores(path), expected);
}

INSTANTIATE_TEST_SUITE_P(Interleavings, TwoGamesAndAFailingDisk,
                         ::testing::Values(BobSaves::AfterAnnFailed,
                                           BobSaves::WhileAnnTypesBeforeHerFailure));

struct ReadPattern {
    const char* what;
    bool oneByte;
    bool interrupted;

    friend void PrintTo(const ReadPattern& p, std::ostream* os) { *os << p.what; }
};

class PiecemealReads : public ::testing::TestWithParam<ReadPattern> {};

// The rewrite in place reads the old file too, to put it back when the
// rewrite fails.
TEST_P(PiecemealReads, LoadTheWholeTableAndKeepTheWholeOldFile) {
    const ReadPattern& reads = GetParam();
    TempDir dir;
    const std::string name = "zelk.dat";
    const std::string path = dir.file(name);
    dir.write(name, encodeTable(oldTable()));

    SyscallFaults::arm({.oneByteReads = reads.oneByte, .interruptedReads = reads.interrupted});
    const HighScoreTable loaded = LoadHighScores(path);
    SyscallFaults::arm({.nth = 1,
                        .err = EIO,
                        .role = "write",
                        .oneByteReads = reads.oneByte,
                        .interruptedReads = reads.interrupted,
                        .alwaysFails = folderTakesNoNewFile});
    const SaveResult saved = SaveHighScores(path, HighScoreTable::defaults());
    SyscallFaults::disarm();

    EXPECT_EQ(loaded, oldTable());
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(dir.read(name), encodeTable(oldTable())) << "the old file put back whole";
}

INSTANTIATE_TEST_SUITE_P(Reads, PiecemealReads,
                         ::testing::Values(ReadPattern{"one byte at a time", true, false},
                                           ReadPattern{"each interrupted once", false, true},
                                           ReadPattern{"both", true, true}));

} // namespace
} // namespace zelk::test
