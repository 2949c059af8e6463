/*
 * Keeps one game's high-score table in step with a score file that other games change too. Checks
 * and records run under an exclusive flock on the file's folder, reread the file only when its
 * stamp changed, and carry forward results entered here but not yet known to be saved. A save is
 * refused while the lock timed out or the last read failed.
 */
#include "shared_score_file.h"

#include "posix_io.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace zelk {
namespace {

// The folder that holds the file a save of path writes.
std::string saveFolderOf(const std::string& path) {
    // The folder, not the file, is locked, since a save renames a new file over the old name;
    // resolving links first makes games that reach the file through different links lock the same
    // folder.
    const ResolvedPath resolved = followLinks(path);
    return io::folderOf(resolved.target.empty() ? path : resolved.target);
}

} // namespace

ScoreFileLock::ScoreFileLock(const std::string& path, std::chrono::milliseconds patience)
    : fd_(::open(saveFolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) {
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    // Polls every 10 ms rather than blocking, so a lock held past the patience sets busy_ instead
    // of hanging; any other error leaves the object unlocked but not busy.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return; // a file system without locks: nothing to wait for
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            busy_ = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

ScoreFileLock::~ScoreFileLock() {
    if (fd_ >= 0) {
        ::close(fd_); // releases the lock
    }
}

HighScoreTable SharedScoreFile::load() {
    StoredTable stored = loadStoredTable(path_);
    seen_ = stored.stamp; // unknown unless read or missing: the next refresh reads again
    return std::move(stored.table);
}

bool SharedScoreFile::earnsPlace(HighScoreTable& table, std::int32_t score) {
    const ScoreFileLock held = lock();
    refresh(table, held);
    return table.qualifies(score);
}

SaveResult SharedScoreFile::record(HighScoreTable& table, bool earned, std::string name,
                                   std::int32_t score) {
    const ScoreFileLock held = lock();
    refresh(table, held);
    // Checked again after the refresh: another game's save may have filled the table since
    // earnsPlace said yes.
    const bool entered = earned && table.qualifies(score);
    if (entered) {
        table.enterLast(std::move(name), score);
    }
    table.cleanLastName();
    if (entered) {
        // Recorded after cleanLastName, so a later refresh enters the name as it was cleaned.
        enteredUnsaved(table.names.back(), score);
    }
    table.sort();
    return save(table, held);
}

void SharedScoreFile::refresh(HighScoreTable& table, const ScoreFileLock& lock) {
    if (lock.busy()) {
        return;
    }
    if (stampOf(path_).sameVersion(seen_)) {
        unreadable_.clear();
        return;
    }
    StoredTable stored = readStoredTable(path_);
    seen_ = stored.stamp;
    unreadable_ = stored.outcome == ReadOutcome::Unreadable ? stored.reason : std::string();
    if (stored.outcome != ReadOutcome::Read) {
        return;
    }
    table = std::move(stored.table);
    std::vector<Result> stillRanking;
    // Each unsaved result is entered into the fresh table if it still qualifies; one that no
    // longer does is forgotten.
    for (Result& result : unsaved_) {
        if (table.qualifies(result.score)) {
            table.enterLast(result.name, result.score);
            table.sort();
            stillRanking.push_back(std::move(result));
        }
    }
    unsaved_ = std::move(stillRanking);
}

void SharedScoreFile::enteredUnsaved(std::string name, std::int32_t score) {
    unsaved_.push_back({std::move(name), score});
}

SaveResult SharedScoreFile::save(const HighScoreTable& table, const ScoreFileLock& lock) {
    if (lock.busy()) {
        return failedSave(path_, "another game is saving its scores");
    }
    if (!unreadable_.empty()) {
        return failedSave(path_, unreadable_ + "; the result is kept in memory");
    }
    const SaveResult saved = SaveHighScores(path_, table);
    // Still under the lock: whatever the file holds now, old table or new,
    // the table in memory holds all of it and every unsaved result.
    seen_ = stampOf(path_);
    // Only once the file is known to hold the table are the unsaved results forgotten; otherwise
    // the next refresh enters them again.
    if (saved.tableInFile) {
        unsaved_.clear();
    }
    return saved;
}

} // namespace zelk
