// Reading the score file on a real Unix system: a read error is an error, and
// the version read is the one the descriptor read.
#include "posix_io.h"
#include "score_file.h"
#include "score_file_reasons.h"

#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zelk {
namespace {

StoredTable found(ReadOutcome outcome, FileStamp stamp = {}, std::string reason = {}) {
    StoredTable stored;
    stored.outcome = outcome;
    stored.stamp = stamp;
    stored.reason = std::move(reason);
    return stored;
}

StoredTable unreadable(const std::string& why) {
    return found(ReadOutcome::Unreadable, {}, "the file could not be read (" + why + ")");
}

// The reasons a read fails for, in the player's words.
std::string readReasonFor(int err, const std::string& path) {
    switch (err) {
    case EACCES:
    case EPERM:
        return "this user may not read it";
    case ELOOP: // O_NOFOLLOW met a link where the look-up found a file
        return fileName(path) + " changed while it was being read";
    default:
        return reasonFor(err, path);
    }
}

} // namespace

StoredTable readStoredTable(const std::string& path) {
    const ResolvedPath resolved = followLinks(path);
    if (resolved.planted) {
        return found(ReadOutcome::Unreadable, {}, plantedLinkReason(path));
    }
    if (resolved.target.empty()) {
        return unreadable(readReasonFor(resolved.err, path));
    }
    // Looked at before opening, so that opening a device cannot set it off.
    struct stat st {};
    if (io::uninterrupted([&] { return ::lstat(resolved.target.c_str(), &st); }) != 0) {
        if (errno == ENOENT) {
            return found(ReadOutcome::Missing, FileStamp::missing());
        }
        return unreadable(readReasonFor(errno, path));
    }
    if (!S_ISREG(st.st_mode)) {
        return found(ReadOutcome::NotAFile);
    }
    const io::Fd fd(
        io::openFile(resolved.target, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd.valid()) {
        if (errno == ENOENT) {
            return found(ReadOutcome::Missing, FileStamp::missing());
        }
        return unreadable(readReasonFor(errno, path));
    }
    // The stamp comes before the bytes: a change made while they are read
    // gives the file another version than the one recorded, so it is read again.
    if (io::uninterrupted([&] { return ::fstat(fd.get(), &st); }) != 0) {
        return unreadable(readReasonFor(errno, path));
    }
    if (!S_ISREG(st.st_mode)) {
        return found(ReadOutcome::NotAFile); // swapped for something else since the look
    }
    const FileStamp stamp = FileStamp::of(st);
    const std::optional<std::string> bytes = io::readAll(fd.get(), maxScoreFileRead, true);
    if (!bytes) {
        return unreadable(readReasonFor(errno, path));
    }
    std::istringstream in(*bytes);
    StoredTable stored = found(ReadOutcome::Read, stamp);
    stored.table = tableFromLines(readScoreLines(in));
    return stored;
}

StoredTable loadStoredTable(const std::string& path) {
    StoredTable stored = readStoredTable(path);
    if (stored.outcome == ReadOutcome::Missing) {
        SaveHighScores(path, HighScoreTable::defaults());
        stored = readStoredTable(path);
    }
    return stored;
}

HighScoreTable LoadHighScores(const std::string& path) {
    return loadStoredTable(path).table;
}

FileStamp stampOf(const std::string& path) {
    // Only tells whether to read again; the read itself follows links by the
    // shared-folder rule, so the kernel's own look-up does here.
    struct stat st {};
    if (io::uninterrupted([&] { return ::stat(path.c_str(), &st); }) != 0) {
        return errno == ENOENT ? FileStamp::missing() : FileStamp{};
    }
    return FileStamp::of(st);
}

} // namespace zelk
