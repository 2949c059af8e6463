#include "score_file.h"

#include "scrambler.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zelk {
namespace {

constexpr std::string_view defaultPlainLine = "----|0";

std::int32_t parseScore(std::string_view text) {
    const auto notSpace = [](char ch) { return ch != ' '; };
    const auto first = std::find_if(text.begin(), text.end(), notSpace);
    const auto last = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    if (first >= last) {
        return 0;
    }
    std::string_view digits(first, last);
    if (digits.front() == '+') {
        digits.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        return 0;
    }
    return value;
}

std::string errorText(int err) {
    return std::strerror(err);
}

SaveResult failure(const std::string& path, int err) {
    return {false, "The high scores could not be saved to \"" + path + "\": " + errorText(err)};
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Owns a temporary file beside the target until it is renamed over it.
class TempFile {
public:
    explicit TempFile(const std::string& target)
        : name_(target + ".XXXXXX"), fd_(::mkstemp(name_.data())), created_(fd_ >= 0) {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (created_ && !renamed_) {
            ::unlink(name_.c_str());
        }
    }

    [[nodiscard]] bool opened() const { return created_; }
    [[nodiscard]] int fd() const { return fd_; }

    bool closeAndRename(const std::string& target) {
        if (::close(std::exchange(fd_, -1)) != 0) {
            return false;
        }
        renamed_ = ::rename(name_.c_str(), target.c_str()) == 0;
        return renamed_;
    }

private:
    std::string name_;
    int fd_;
    bool created_;
    bool renamed_ = false;
};

mode_t modeFor(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        return st.st_mode & 0777;
    }
    return 0644;
}

} // namespace

std::vector<std::string> readScoreLines(std::istream& in) {
    std::vector<std::string> lines;
    std::string current;
    bool afterCR = false;
    size_t total = 0;
    std::array<char, 4096> chunk{};
    while (lines.size() < highScoreCount && total < maxScoreFileRead && in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<size_t>(in.gcount());
        const size_t usable = std::min(got, maxScoreFileRead - total);
        total += usable;
        for (size_t i = 0; i < usable; ++i) {
            const char ch = chunk[i];
            if (ch == '\0') {
                total = maxScoreFileRead; // the text ends here
                break;
            }
            if (ch == '\n' && afterCR) {
                afterCR = false;
                continue;
            }
            afterCR = ch == '\r';
            if (ch == '\r' || ch == '\n') {
                lines.push_back(std::move(current));
                current.clear();
                if (lines.size() == highScoreCount) {
                    return lines;
                }
            } else {
                current.push_back(ch);
            }
        }
    }
    if (!current.empty()) {
        lines.push_back(std::move(current));
    }
    return lines;
}

HighScoreTable tableFromLines(const std::vector<std::string>& lines) {
    HighScoreTable table = HighScoreTable::defaults();
    const size_t count = std::min<size_t>(lines.size(), highScoreCount);
    for (size_t i = 0; i < count; ++i) {
        const std::string plain = Scramble(lines[i], scrambleKey, scrambleDecode);
        const size_t bar = plain.rfind('|');
        if (bar == std::string::npos) {
            continue;
        }
        table.names[i] = plain.substr(0, std::min(bar, maxStoredNameLength));
        table.scores[i] = parseScore(std::string_view(plain).substr(bar + 1));
    }
    return table;
}

std::string encodeTable(const HighScoreTable& table) {
    std::string bytes;
    for (size_t i = 0; i < highScoreCount; ++i) {
        const std::string plain = table.names[i] + "|" + std::to_string(table.scores[i]);
        bytes += Scramble(plain, scrambleKey, scrambleEncode);
        bytes += "\r\n";
    }
    return bytes;
}

HighScoreTable LoadHighScores(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) {
        const HighScoreTable table = HighScoreTable::defaults();
        SaveHighScores(path, table); // a read-only directory only costs the file
        return table;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return HighScoreTable::defaults();
    }
    return tableFromLines(readScoreLines(in));
}

SaveResult SaveHighScores(const std::string& path, const HighScoreTable& table) {
    const mode_t mode = modeFor(path);
    TempFile temp(path);
    if (!temp.opened()) {
        return failure(path, errno);
    }
    if (!writeAll(temp.fd(), encodeTable(table)) || ::fchmod(temp.fd(), mode) != 0 ||
        ::fsync(temp.fd()) != 0 || !temp.closeAndRename(path)) {
        return failure(path, errno);
    }
    return {};
}

} // namespace zelk
