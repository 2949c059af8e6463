#include "shared_score_file.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zelk {
namespace {

std::int64_t nanoseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The folder that holds the file a save of path writes.
std::string folderOf(const std::string& path) {
    int err = 0;
    const std::string target = followLinks(path, err);
    const std::filesystem::path folder =
        std::filesystem::path(target.empty() ? path : target).parent_path();
    return folder.empty() ? "." : folder.string();
}

} // namespace

FileStamp FileStamp::of(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return {};
    }
    return {true,
            static_cast<std::uint64_t>(st.st_dev),
            static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size),
            nanoseconds(st.st_mtim),
            nanoseconds(st.st_ctim)};
}

ScoreFileLock::ScoreFileLock(const std::string& path, std::chrono::milliseconds patience)
    : fd_(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) {
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + patience;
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
    const HighScoreTable table = LoadHighScores(path_);
    seen_ = FileStamp::of(path_);
    return table;
}

void SharedScoreFile::refresh(HighScoreTable& table, const ScoreFileLock& lock) {
    if (lock.busy()) {
        return;
    }
    const FileStamp now = FileStamp::of(path_);
    if (now == seen_) {
        return;
    }
    const auto stored = readTableFile(path_);
    if (!stored) {
        return;
    }
    table = *stored;
    seen_ = now;
    std::vector<Result> stillRanking;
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
    const SaveResult saved = SaveHighScores(path_, table);
    // Still under the lock: whatever the file holds now, old table or new,
    // the table in memory holds all of it and every unsaved result.
    seen_ = FileStamp::of(path_);
    if (saved.tableInFile) {
        unsaved_.clear();
    }
    return saved;
}

} // namespace zelk
