#pragma once

#include "score_file.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace zelk {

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
// another game's table cannot drop them. The file is only ever replaced by a
// table built on the version it holds now: one that could not be read is kept.
class SharedScoreFile {
public:
    explicit SharedScoreFile(std::string path) : path_(std::move(path)) {}

    // The start-up load: read, or created with the defaults.
    HighScoreTable load();

    // The two halves of a game over, around the name prompt (which holds no
    // lock). earnsPlace reads in another game's save and says whether `score`
    // ranks; record reads it in again, enters the result when it was earned and
    // still ranks, and saves.
    bool earnsPlace(HighScoreTable& table, std::int32_t score);
    SaveResult record(HighScoreTable& table, bool earned, std::string name, std::int32_t score);

    // Replaces the table with the file's when another game changed the file
    // since, and enters this game's unsaved results into it again, oldest
    // first, each as at game over (one that no longer ranks is forgotten).
    // Keeps the table when the file is unchanged, gone or not a file, when it
    // cannot be read (and then refuses the next save), or when the lock could
    // not be had.
    void refresh(HighScoreTable& table, const ScoreFileLock& lock);
    // A result just entered into the table, held until a save puts it in the file.
    void enteredUnsaved(std::string name, std::int32_t score);
    // Saves under the lock; fails, telling why, when another game kept it or
    // the last refresh could not read the file. Once the file holds the table,
    // the unsaved results are forgotten.
    SaveResult save(const HighScoreTable& table, const ScoreFileLock& lock);

    struct Result {
        std::string name;
        std::int32_t score = 0;
    };
    // This game's results that no save has put in the file yet, oldest first.
    [[nodiscard]] const std::vector<Result>& unsaved() const { return unsaved_; }

    // Long enough for another game's re-read and save, short enough that a
    // stuck holder cannot freeze this one.
    static constexpr std::chrono::milliseconds lockPatience{3000};
    [[nodiscard]] ScoreFileLock lock() const { return {path_, lockPatience}; }

private:
    std::string path_;
    FileStamp seen_;              // the file's version the table in memory was built on
    std::string unreadable_;      // why the file could not be read at the last refresh
    std::vector<Result> unsaved_; // oldest first
};

} // namespace zelk
