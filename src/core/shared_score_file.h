#pragma once

#include "score_file.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace zelk {

// What tells one version of a file from another: which file it is, its size and
// its times. Two games in one folder replace or rewrite it; either changes this.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    static FileStamp of(const std::string& path);
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// An advisory lock shared by every game saving into the same folder (flock on
// the folder of the file the save writes, so a rename cannot slip past it).
// Waits at most `patience`; a folder that cannot be opened is not contended.
class ScoreFileLock {
public:
    ScoreFileLock(const std::string& path, std::chrono::milliseconds patience);
    ScoreFileLock(const ScoreFileLock&) = delete;
    ScoreFileLock& operator=(const ScoreFileLock&) = delete;
    ~ScoreFileLock();

    // Another game held the lock for longer than the patience allowed.
    [[nodiscard]] bool busy() const { return busy_; }

private:
    int fd_ = -1;
    bool busy_ = false;
};

// The score file as one running game sees it. Remembers the version it last
// read or wrote, so that another game's save is read in before this one's
// result is ranked, and an unchanged file is never read again. Remembers too
// this game's results that no save has put in the file yet, so that taking
// another game's table cannot drop them.
class SharedScoreFile {
public:
    explicit SharedScoreFile(std::string path) : path_(std::move(path)) {}

    // The start-up load: read, or created with the defaults.
    HighScoreTable load();
    // Replaces the table with the file's when another game changed the file
    // since, and enters this game's unsaved results into it again, oldest
    // first, each as at game over (one that no longer ranks is forgotten).
    // Keeps the table when the file is unchanged, gone or unreadable, or when
    // the lock could not be had.
    void refresh(HighScoreTable& table, const ScoreFileLock& lock);
    // A result just entered into the table, held until a save puts it in the file.
    void enteredUnsaved(std::string name, std::int32_t score);
    // Saves under the lock; fails, telling why, when another game kept it.
    // Once the file holds the table, the unsaved results are forgotten.
    SaveResult save(const HighScoreTable& table, const ScoreFileLock& lock);

    // Long enough for another game's re-read and save, short enough that a
    // stuck holder cannot freeze this one.
    static constexpr std::chrono::milliseconds lockPatience{3000};
    [[nodiscard]] ScoreFileLock lock() const { return {path_, lockPatience}; }

private:
    struct Result {
        std::string name;
        std::int32_t score = 0;
    };

    std::string path_;
    FileStamp seen_;              // the file's version the table in memory was built on
    std::vector<Result> unsaved_; // oldest first
};

} // namespace zelk
