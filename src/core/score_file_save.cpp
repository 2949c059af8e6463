// Writing the score file on a real Unix system: links, special files,
// permissions, shared folders and folders the player cannot write.
#include "posix_io.h"
#include "score_file.h"
#include "score_file_reasons.h"

#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace zelk {
namespace {

using io::Fd;
using io::uninterrupted;

// A new file beside the target, removed again unless it is renamed over it.
// Created with 0666 so that the umask, not the game, decides a new file's mode.
class TempFile {
public:
    explicit TempFile(const std::string& target) {
        std::random_device seed;
        std::mt19937 names(seed());
        for (int attempt = 0; attempt < 100 && !fd_.valid(); ++attempt) {
            name_ = target + ".tmp" + std::to_string(names() % 1000000);
            fd_.reset(io::openFile(name_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC));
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

// Why a temporary file could not be made that says the folder takes no new
// file, so that the file itself is rewritten where it stands.
bool folderTakesNoNewFile(int err) {
    return err == EACCES || err == EPERM || err == ENAMETOOLONG;
}

// A rename is on the disk only once the folder that holds the name is synced.
// 0 when it is, or where the folder cannot be asked to (the player may not
// list it, or its file system syncs no folders); otherwise the error.
int syncFolderOf(const std::string& target) {
    const Fd fd(io::openFile(io::folderOf(target), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) {
        return errno == EACCES || errno == EPERM ? 0 : errno;
    }
    if (!io::syncFile(fd.get())) {
        return errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP ? 0 : errno;
    }
    return 0;
}

// The file looked at, opened again without following a link. A name swapped
// for a link or another file since is not opened (ESTALE).
int openSame(const std::string& target, int access, const struct stat& looked) {
    Fd fd(io::openFile(target, access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd.valid()) {
        if (errno == ELOOP) {
            errno = ESTALE;
        }
        return -1;
    }
    struct stat st {};
    if (uninterrupted([&] { return ::fstat(fd.get(), &st); }) != 0) {
        return -1;
    }
    if (!S_ISREG(st.st_mode) || st.st_dev != looked.st_dev || st.st_ino != looked.st_ino) {
        errno = ESTALE;
        return -1;
    }
    return fd.release();
}

// The file holds `bytes` again, from its start; best effort, for putting the
// old table back after a rewrite failed half-way.
bool putBack(int fd, std::string_view bytes) {
    return uninterrupted([fd] { return ::ftruncate(fd, 0); }) == 0 && io::toStart(fd) &&
           io::writeAll(fd, bytes) && io::syncFile(fd);
}

// Whether the file holds `bytes`, read back when the save cannot tell;
// nothing when it cannot be read either.
std::optional<bool> holds(const std::string& target, const struct stat& looked,
                          std::string_view bytes) {
    const Fd fd(openSame(target, O_RDONLY, looked));
    if (!fd.valid()) {
        return std::nullopt;
    }
    const std::optional<std::string> now = io::readAll(fd.get(), maxScoreFileRead);
    if (!now) {
        return std::nullopt;
    }
    return *now == bytes;
}

// The old file takes the new table where it stands: for a folder that takes no
// new file. The old bytes are kept first and written back if any step after the
// truncation fails, so a failing disk cannot leave the file cut or empty.
SaveResult writeInPlace(const std::string& path, const std::string& target,
                        const struct stat& looked, std::string_view bytes) {
    Fd fd(openSame(target, O_RDWR, looked));
    if (!fd.valid()) {
        return failedSave(path,
                          errno == EACCES ? "the file cannot be read" : reasonFor(errno, path));
    }
    // Far larger than any table: the old bytes could not be kept to put back.
    if (static_cast<size_t>(looked.st_size) > maxScoreFileRead) {
        return failedSave(path, "the file is too large");
    }
    const std::optional<std::string> old = io::readAll(fd.get(), maxScoreFileRead);
    if (!old) {
        return failedSave(path, reasonFor(errno, path));
    }
    const bool truncated = uninterrupted([&] { return ::ftruncate(fd.get(), 0); }) == 0;
    if (truncated && io::toStart(fd.get()) && io::writeWhole(fd, bytes)) {
        return {};
    }
    const int err = errno;
    SaveResult failed = failedSave(path, reasonFor(err, path));
    if (!fd.valid()) { // the close failed, after the write and the sync
        fd.reset(openSame(target, O_WRONLY, looked));
        if (!fd.valid()) {
            failed.tableInFile = holds(target, looked, bytes).value_or(true);
            return failed;
        }
    }
    if (!putBack(fd.get(), *old)) {
        // Only the file can tell what a rewrite and a put-back that both
        // failed left in it.
        failed.tableInFile = holds(target, looked, bytes).value_or(false);
    }
    return failed;
}

} // namespace

SaveResult failedSave(const std::string& path, const std::string& reason) {
    return {false, "The high scores could not be saved to \"" + path + "\": " + reason + ".",
            false};
}

SaveResult SaveHighScores(const std::string& path, const HighScoreTable& table) {
    const ResolvedPath resolved = followLinks(path);
    if (resolved.planted) {
        return failedSave(path, plantedLinkReason(path));
    }
    if (resolved.target.empty()) {
        return failedSave(path, reasonFor(resolved.err, path));
    }
    const std::string& target = resolved.target;
    struct stat st {};
    const bool exists = uninterrupted([&] { return ::lstat(target.c_str(), &st); }) == 0;
    if (!exists && errno != ENOENT) {
        return failedSave(path, reasonFor(errno, path));
    }
    if (exists && S_ISDIR(st.st_mode)) {
        return failedSave(path, fileName(path) + " is a folder");
    }
    if (exists && !S_ISREG(st.st_mode)) {
        return failedSave(path, fileName(path) + " is not a regular file");
    }
    // Neither rewritten (the kernel's protected_regular) nor replaced (the
    // sticky bit) where another user's file stands in a shared folder.
    if (exists && ownedByAnotherInSharedFolder(target, st)) {
        return failedSave(path, fileName(path) + " belongs to another user of a shared folder");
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
        if (exists && folderTakesNoNewFile(tempErr)) {
            return writeInPlace(path, target, st, bytes);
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
    if (!io::writeWhole(temp.fd(), bytes) || !temp.renameTo(target)) {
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
