/*
 * Implements the thin POSIX helpers: an owning descriptor, opening, full writes, seeking, fsync
 * and bounded reads, each retried through uninterrupted when a signal interrupts it. writeWhole
 * chains them in the order a durable write needs: all bytes first, then fsync, then a checked
 * close.
 */
#include "posix_io.h"

#include <array>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace zelk::io {

Fd::~Fd() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void Fd::reset(int fd) {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = fd;
}

// The exchange marks the wrapper empty before closing, so the destructor cannot close the same
// number again, whatever close returns.
bool Fd::close() {
    return ::close(std::exchange(fd_, -1)) == 0 || errno == EINTR;
}

// Example: "zelk.dat" has an empty parent and gives "."; "/a/b/zelk.dat" gives "/a/b".
std::string folderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

int openFile(const std::string& path, int flags) {
    return uninterrupted([&] { return ::open(path.c_str(), flags, 0666); });
}

// Example: for 100 bytes, a write that takes 60 advances the view, and the next write is asked for
// the remaining 40.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = uninterrupted([&] { return ::write(fd, bytes.data(), bytes.size()); });
        if (n < 0) {
            return false;
        }
        if (n == 0) { // some FUSE file systems do this when they cannot go on
            errno = EIO;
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

bool writeWhole(Fd& fd, std::string_view bytes) {
    return writeAll(fd.get(), bytes) && syncFile(fd.get()) && fd.close();
}

std::optional<std::string> readAll(int fd, size_t limit, bool stopAtLimit) {
    std::string bytes;
    std::array<char, 4096> chunk{};
    for (;;) {
        const ssize_t n = uninterrupted([&] { return ::read(fd, chunk.data(), chunk.size()); });
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            return bytes;
        }
        const auto got = static_cast<size_t>(n);
        // Example: with a limit of 5000 and 4096-byte reads, the second read brings the total to
        // 8192. Either its first 904 bytes are kept and returned, or errno is set to EFBIG.
        if (bytes.size() + got > limit) {
            if (!stopAtLimit) {
                errno = EFBIG;
                return std::nullopt;
            }
            bytes.append(chunk.data(), limit - bytes.size());
            return bytes;
        }
        bytes.append(chunk.data(), got);
    }
}

} // namespace zelk::io
