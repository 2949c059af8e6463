// Reading and writing the score file on a real Unix system: links, special
// files, permissions and folders the player cannot write.
#include "score_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <istream>
#include <random>
#include <streambuf>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zelk {
namespace {

// Linux's own limit on links followed in one look-up.
constexpr int maxLinkHops = 40;

// Closes a descriptor when it goes out of scope; close() itself is checked
// where a write depends on it.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    void reset(int fd) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }
    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    // Closes now and says whether the data reached the file system.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// Reads a descriptor in small pieces as a stream asks for them; a read error
// ends the stream like the end of the file.
class FdReader : public std::streambuf {
public:
    explicit FdReader(int fd) : fd_(fd) {}

protected:
    int_type underflow() override {
        ssize_t n = 0;
        do {
            n = ::read(fd_, buffer_.data(), buffer_.size());
        } while (n < 0 && errno == EINTR);
        if (n <= 0) {
            return traits_type::eof();
        }
        setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    int fd_;
    std::array<char, 4096> buffer_{};
};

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

// Everything written is on the disk and the descriptor closed without error.
bool writeWhole(Fd& fd, std::string_view bytes) {
    return writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0 && fd.close();
}

std::string fileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The reasons a player can act on, in their words; the system's text otherwise.
std::string reasonFor(int err, const std::string& path) {
    switch (err) {
    case EACCES:
    case EPERM:
        return "the folder cannot be written";
    case ENOENT:
    case ENOTDIR:
        return "the folder does not exist";
    case ELOOP:
        return fileName(path) + " is a link that leads round in a loop";
    case EROFS:
        return "the disk is read-only";
    case ENOSPC:
    case EDQUOT:
        return "the disk is full";
    default:
        return std::strerror(err);
    }
}

// A new file beside the target, removed again unless it is renamed over it.
// Created with 0666 so that the umask, not the game, decides a new file's mode.
class TempFile {
public:
    explicit TempFile(const std::string& target) {
        std::random_device seed;
        std::mt19937 names(seed());
        for (int attempt = 0; attempt < 100 && !fd_.valid(); ++attempt) {
            name_ = target + ".tmp" + std::to_string(names() % 1000000);
            fd_.reset(::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (!fd_.valid() && errno != EEXIST) {
                break;
            }
        }
        created_ = fd_.valid();
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (created_ && !renamed_) {
            ::unlink(name_.c_str());
        }
    }

    [[nodiscard]] bool created() const { return created_; }
    Fd& fd() { return fd_; }
    bool renameTo(const std::string& target) {
        renamed_ = ::rename(name_.c_str(), target.c_str()) == 0;
        return renamed_;
    }

private:
    std::string name_;
    Fd fd_{-1};
    bool created_ = false;
    bool renamed_ = false;
};

// The old file takes the new table where it stands: for a folder that takes no
// new file. Not crash-safe, which is why it is only the fallback.
SaveResult writeInPlace(const std::string& path, const std::string& target,
                        std::string_view bytes) {
    Fd fd(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
        return failedSave(path, reasonFor(errno, path));
    }
    if (!S_ISREG(st.st_mode)) {
        return failedSave(path, fileName(path) + " is not a regular file");
    }
    if (::ftruncate(fd.get(), 0) != 0 || !writeWhole(fd, bytes)) {
        return failedSave(path, reasonFor(errno, path));
    }
    return {};
}

} // namespace

SaveResult failedSave(const std::string& path, const std::string& reason) {
    return {false, "The high scores could not be saved to \"" + path + "\": " + reason + "."};
}

std::string followLinks(const std::string& path, int& err) {
    std::filesystem::path current = path;
    for (int hop = 0; hop <= maxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            err = 0; // a missing file is where the save will create it
            return current.string();
        }
        std::error_code ec;
        const std::filesystem::path to = std::filesystem::read_symlink(current, ec);
        if (ec) {
            err = ec.value();
            return {};
        }
        current = to.is_absolute() ? to : current.parent_path() / to;
    }
    err = ELOOP;
    return {};
}

std::optional<HighScoreTable> readTableFile(const std::string& path) {
    // Checked before opening, so that opening a device cannot set it off.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    const Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt; // swapped for something else since the check
    }
    // Read as the lines are taken: reading stops at the tenth line or the cap.
    FdReader reader(fd.get());
    std::istream in(&reader);
    return tableFromLines(readScoreLines(in));
}

HighScoreTable LoadHighScores(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        const HighScoreTable table = HighScoreTable::defaults();
        if (errno == ENOENT) {
            SaveHighScores(path, table); // a read-only folder only costs the file
        }
        return table;
    }
    return readTableFile(path).value_or(HighScoreTable::defaults());
}

SaveResult SaveHighScores(const std::string& path, const HighScoreTable& table) {
    int err = 0;
    const std::string target = followLinks(path, err);
    if (target.empty()) {
        return failedSave(path, reasonFor(err, path));
    }
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) {
        return failedSave(path, reasonFor(errno, path));
    }
    if (exists && S_ISDIR(st.st_mode)) {
        return failedSave(path, fileName(path) + " is a folder");
    }
    if (exists && !S_ISREG(st.st_mode)) {
        return failedSave(path, fileName(path) + " is not a regular file");
    }
    // A rename needs only the folder's permission; the player's read-only
    // mark on the file is what counts.
    if (exists && ::access(target.c_str(), W_OK) != 0) {
        return failedSave(path, errno == EROFS ? "the disk is read-only" : "the file is read-only");
    }

    const std::string bytes = encodeTable(table);
    TempFile temp(target);
    if (!temp.created()) {
        const int tempErr = errno;
        if (exists) {
            return writeInPlace(path, target, bytes);
        }
        return failedSave(path, reasonFor(tempErr, path));
    }
    if (exists) {
        // Owner first: a change of owner may clear mode bits set before it.
        if (::fchown(temp.fd().get(), st.st_uid, st.st_gid) != 0) {
            [[maybe_unused]] const int groupOnly = ::fchown(temp.fd().get(), -1, st.st_gid);
        }
        if (::fchmod(temp.fd().get(), st.st_mode & 07777) != 0) {
            return failedSave(path, reasonFor(errno, path));
        }
    }
    if (!writeWhole(temp.fd(), bytes) || !temp.renameTo(target)) {
        return failedSave(path, reasonFor(errno, path));
    }
    return {};
}

} // namespace zelk
