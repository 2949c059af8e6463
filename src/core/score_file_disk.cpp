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

// Runs a system call again for as long as a signal interrupts it.
template <typename Call> auto uninterrupted(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) {
            return result;
        }
    }
}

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
    // Closes now and says whether the data reached the file system. Linux
    // frees the descriptor even when interrupted, and the data was synced
    // before, so an interruption is no failure and must not be retried.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0 || errno == EINTR; }

private:
    int fd_;
};

int openFile(const std::string& path, int flags) {
    return uninterrupted([&] { return ::open(path.c_str(), flags, 0666); });
}

// Reads a descriptor in small pieces as a stream asks for them; a read error
// ends the stream like the end of the file.
class FdReader : public std::streambuf {
public:
    explicit FdReader(int fd) : fd_(fd) {}

protected:
    int_type underflow() override {
        const ssize_t n =
            uninterrupted([this] { return ::read(fd_, buffer_.data(), buffer_.size()); });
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

// Short writes are continued where they stopped.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = uninterrupted([&] { return ::write(fd, bytes.data(), bytes.size()); });
        if (n < 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool toStart(int fd) {
    return uninterrupted([fd] { return ::lseek(fd, 0, SEEK_SET); }) == 0;
}

bool syncFile(int fd) {
    return uninterrupted([fd] { return ::fsync(fd); }) == 0;
}

// Everything written is on the disk and the descriptor closed without error.
bool writeWhole(Fd& fd, std::string_view bytes) {
    return writeAll(fd.get(), bytes) && syncFile(fd.get()) && fd.close();
}

// The whole file from where the descriptor stands; nothing, with errno set,
// when it cannot be read or grows past `limit`.
std::optional<std::string> readAll(int fd, size_t limit) {
    std::string bytes;
    std::array<char, 4096> chunk{};
    for (;;) {
        const ssize_t n = uninterrupted([&] { return ::read(fd, chunk.data(), chunk.size()); });
        if (n < 0) {
            return std::nullopt;
        }
        if (bytes.size() + static_cast<size_t>(n) > limit) {
            errno = EFBIG;
            return std::nullopt;
        }
        if (n == 0) {
            return bytes;
        }
        bytes.append(chunk.data(), static_cast<size_t>(n));
    }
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
        return "the disk is full";
    case EDQUOT:
        return "the disk quota is used up";
    case EIO:
        return "the disk reported an error";
    case EFBIG:
        return "the file is too large";
    case ENAMETOOLONG:
        return "the file's name is too long";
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
            fd_.reset(openFile(name_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC));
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
        renamed_ = uninterrupted([&] { return ::rename(name_.c_str(), target.c_str()); }) == 0;
        return renamed_;
    }

private:
    std::string name_;
    Fd fd_{-1};
    bool created_ = false;
    bool renamed_ = false;
};

// A rename is on the disk only once the folder that holds the name is synced.
// 0 when it is, or the error.
int syncFolderOf(const std::string& target) {
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    const Fd fd(
        openFile(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid() || !syncFile(fd.get())) {
        return errno;
    }
    return 0;
}

// The file holds `bytes` again, from its start; best effort, for putting the
// old table back after a rewrite failed half-way.
void putBack(int fd, std::string_view bytes) {
    if (uninterrupted([fd] { return ::ftruncate(fd, 0); }) == 0 && toStart(fd) &&
        writeAll(fd, bytes)) {
        syncFile(fd);
    }
}

// The old file takes the new table where it stands: for a folder that takes no
// new file. The old bytes are kept first and written back if any step after the
// truncation fails, so a failing disk cannot leave the file cut or empty.
SaveResult writeInPlace(const std::string& path, const std::string& target,
                        std::string_view bytes) {
    Fd fd(openFile(target, O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        return failedSave(path,
                          errno == EACCES ? "the file cannot be read" : reasonFor(errno, path));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        return failedSave(path, reasonFor(errno, path));
    }
    if (!S_ISREG(st.st_mode)) {
        return failedSave(path, fileName(path) + " is not a regular file");
    }
    // Far larger than any table: the old bytes could not be kept to put back.
    if (static_cast<size_t>(st.st_size) > maxScoreFileRead) {
        return failedSave(path, "the file is too large");
    }
    const std::optional<std::string> old = readAll(fd.get(), maxScoreFileRead);
    if (!old) {
        return failedSave(path, reasonFor(errno, path));
    }
    const bool truncated = uninterrupted([&] { return ::ftruncate(fd.get(), 0); }) == 0;
    if (truncated && toStart(fd.get()) && writeWhole(fd, bytes)) {
        return {};
    }
    const int err = errno;
    if (!fd.valid()) { // the close failed: its descriptor is gone
        fd.reset(openFile(target, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    }
    if (fd.valid()) {
        putBack(fd.get(), *old);
    }
    return failedSave(path, reasonFor(err, path));
}

} // namespace

SaveResult failedSave(const std::string& path, const std::string& reason) {
    return {false, "The high scores could not be saved to \"" + path + "\": " + reason + ".",
            false};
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
        const int fd = temp.fd().get();
        if (uninterrupted([&] { return ::fchown(fd, st.st_uid, st.st_gid); }) != 0) {
            [[maybe_unused]] const int groupOnly =
                uninterrupted([&] { return ::fchown(fd, -1, st.st_gid); });
        }
        if (uninterrupted([&] { return ::fchmod(fd, st.st_mode & 07777); }) != 0) {
            return failedSave(path, reasonFor(errno, path));
        }
    }
    if (!writeWhole(temp.fd(), bytes) || !temp.renameTo(target)) {
        return failedSave(path, reasonFor(errno, path));
    }
    if (const int err = syncFolderOf(target); err != 0) {
        SaveResult notDurable = failedSave(path, reasonFor(err, path));
        notDurable.tableInFile = true;
        return notDurable;
    }
    return {};
}

} // namespace zelk
