#pragma once

// Small, careful wrappers over the Unix calls the score file makes: every call
// continued when a signal interrupts it, every descriptor closed by its owner.

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zelk::io {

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
    ~Fd();
    void reset(int fd);
    // Gives the descriptor up to the caller, who closes it.
    int release() { return std::exchange(fd_, -1); }
    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    // Closes now and says whether the data reached the file system. Linux
    // frees the descriptor even when interrupted, and the data was synced
    // before, so an interruption is no failure and must not be retried.
    bool close();

private:
    int fd_;
};

// The folder that holds a path's last part: "." for a bare name.
std::string folderOf(const std::string& path);

// open(2) with 0666 for a new file, so that the umask decides its mode.
int openFile(const std::string& path, int flags);

// Short writes are continued where they stopped; a write that writes nothing
// is an error (EIO), never a loop.
bool writeAll(int fd, std::string_view bytes);

bool toStart(int fd);
bool syncFile(int fd);

// Everything written is on the disk and the descriptor closed without error.
bool writeWhole(Fd& fd, std::string_view bytes);

// The bytes from where the descriptor stands to the end of the file, or to
// `limit` bytes when `stopAtLimit`; nothing, with errno set, on a read error or
// (unless `stopAtLimit`) when the file is longer than `limit` (EFBIG).
std::optional<std::string> readAll(int fd, size_t limit, bool stopAtLimit = false);

} // namespace zelk::io
