/*
 * Lets a test make chosen system calls of the score-file code fail or come up short. Through the
 * linker's symbol wrapping, each call to open, read, write, rename and the others reaches a
 * __wrap_ function here. That function names the call by a role, asks strikes whether this is the
 * call to go wrong, and otherwise passes it to the __real_ one. All wrappers share one State,
 * reset by arm; while it is unarmed, no call is recorded or faulted. Descriptor roles are
 * remembered from open so that close and fsync can be told apart, and a successful rename marks
 * every later call.
 */
#include "syscall_faults.h"

#include <cerrno>
#include <cstdarg>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

// NOLINTBEGIN: the linker's names
extern "C" {
// Each __real_ name reaches the unwrapped call; __read_chk and __readlink_chk are the fortified
// forms of read and readlink.
int __real_open(const char* path, int flags, ...);
int __real_close(int fd);
ssize_t __real_read(int fd, void* buf, size_t count);
ssize_t __real___read_chk(int fd, void* buf, size_t count, size_t size);
ssize_t __real_write(int fd, const void* buf, size_t count);
int __real_fsync(int fd);
int __real_fchown(int fd, uid_t owner, gid_t group);
int __real_fchmod(int fd, mode_t mode);
int __real_ftruncate(int fd, off_t length);
off_t __real_lseek(int fd, off_t offset, int whence);
int __real_rename(const char* from, const char* to);
int __real_flock(int fd, int operation);
int __real_stat(const char* path, struct stat* st);
int __real_lstat(const char* path, struct stat* st);
int __real_fstat(int fd, struct stat* st);
ssize_t __real_readlink(const char* path, char* buf, size_t size);
ssize_t __real___readlink_chk(const char* path, char* buf, size_t size, size_t bufSize);
}
// NOLINTEND

namespace zelk::test {
namespace {

using Fault = SyscallFaults::Fault;
using Kind = SyscallFaults::Kind;

// counted holds only the calls that matched the plan's role; seen holds every call made while
// armed, hit holds the one a fault struck, and fdRoles holds the role each open descriptor was
// opened in.
struct State {
    bool armed = false;
    SyscallFaults::Plan plan;
    int counted = 0;
    std::vector<SyscallSeen> seen;
    std::optional<SyscallSeen> hit;
    bool afterRename = false;
    std::map<int, std::string> fdRoles;
    bool readInterrupted = false; // the last read was, so this one goes through
};

State& state() {
    static State s;
    return s;
}

// Counts the call; when it is a chosen one, says how it goes wrong (with
// errno set for a failure).
std::optional<Kind> strikes(const std::string& role) {
    State& s = state();
    if (!s.armed) {
        return std::nullopt;
    }
    // Recorded before any fault is chosen, so seen includes the failing call and the calls forced
    // by alwaysFails.
    s.seen.push_back({role, s.afterRename});
    // Disarmed around the hook so that the hook's own file calls pass through unrecorded and
    // unfaulted.
    if (s.plan.beforeCall) {
        s.armed = false;
        s.plan.beforeCall(role);
        s.armed = true;
    }
    // alwaysFails is checked before counting, so these calls never advance counted and never set
    // hit.
    if (const auto forced = s.plan.alwaysFails.find(role); forced != s.plan.alwaysFails.end()) {
        errno = forced->second;
        return Kind::Fail;
    }
    std::optional<Fault> fault;
    if (s.plan.choose) {
        fault = s.plan.choose(role);
    } else if ((s.plan.role.empty() || s.plan.role == role) && ++s.counted == s.plan.nth) {
        fault = Fault{s.plan.kind, s.plan.err};
    }
    if (!fault) {
        return std::nullopt;
    }
    s.hit = s.seen.back();
    if (fault->kind == Kind::Fail) {
        errno = fault->err;
    }
    return fault->kind;
}

std::string openRole(int flags) {
    if ((flags & O_DIRECTORY) != 0) {
        // The same directory open reads as a lock before any rename and as a sync after one.
        return state().afterRename ? "open folder to sync" : "open folder to lock";
    }
    if ((flags & O_CREAT) != 0) {
        return "create temporary";
    }
    switch (flags & O_ACCMODE) {
    case O_RDWR:
        return "open in place";
    case O_WRONLY:
        return "reopen to put back";
    default:
        return "open to read";
    }
}

std::string roleOf(int fd) {
    const auto it = state().fdRoles.find(fd);
    // Descriptors opened before arm, which clears the table, come out as "unknown".
    return it == state().fdRoles.end() ? "unknown" : it->second;
}

bool readInterrupted() {
    State& s = state();
    if (!s.armed || !s.plan.interruptedReads) {
        return false;
    }
    // Flips each time, so reads alternate: the first fails with EINTR and is neither seen nor
    // counted, and the next goes on to strikes.
    s.readInterrupted = !s.readInterrupted;
    if (s.readInterrupted) {
        errno = EINTR;
    }
    return s.readInterrupted;
}

// -1 for a failed read, or how many bytes it may give.
ssize_t readAllowance(size_t count) {
    if (readInterrupted()) {
        return -1;
    }
    const std::optional<Kind> fault = strikes("read");
    if (fault == Kind::Fail) {
        return -1;
    }
    // For a count of 4096 this gives 1; a count of 0 or 1 passes unchanged.
    const bool oneByte = fault == Kind::ShortRead || (state().armed && state().plan.oneByteReads);
    return static_cast<ssize_t>(oneByte && count > 1 ? 1 : count);
}

} // namespace

void SyscallFaults::arm(Plan plan) {
    State& s = state();
    // Resets the counting, the calls seen, the descriptor roles and afterRename.
    s = State{};
    s.armed = true;
    // These kinds act only in the write or read wrapper, so counting is kept to those calls.
    if (plan.kind == Kind::ShortWrite || plan.kind == Kind::ZeroWrite) {
        plan.role = "write";
    }
    if (plan.kind == Kind::ShortRead) {
        plan.role = "read";
    }
    s.plan = std::move(plan);
}

void SyscallFaults::disarm() {
    state().armed = false;
}

const std::vector<SyscallSeen>& SyscallFaults::seen() {
    return state().seen;
}

std::optional<SyscallSeen> SyscallFaults::hit() {
    return state().hit;
}

} // namespace zelk::test

using zelk::test::SyscallFaults;
namespace faults = zelk::test;

// NOLINTBEGIN: the linker's names
extern "C" {

int __wrap_open(const char* path, int flags, ...) {
    mode_t mode = 0;
    // The mode argument is read only when O_CREAT says one was passed; otherwise 0 goes on.
    if ((flags & O_CREAT) != 0) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    const std::string role = faults::openRole(flags);
    if (faults::strikes(role)) {
        return -1;
    }
    const int fd = __real_open(path, flags, mode);
    if (fd >= 0) {
        // Stored even when unarmed, so that close and fsync can name the descriptor.
        faults::state().fdRoles[fd] = role;
    }
    return fd;
}

int __wrap_close(int fd) {
    const std::string role = "close: " + faults::roleOf(fd);
    // The role is taken and dropped before the real close, after which the number may be handed
    // out again.
    faults::state().fdRoles.erase(fd);
    const int result = __real_close(fd);
    // The descriptor is gone either way, as Linux does it.
    if (faults::strikes(role)) {
        return -1;
    }
    return result;
}

ssize_t __wrap_read(int fd, void* buf, size_t count) {
    const ssize_t allowed = faults::readAllowance(count);
    return allowed < 0 ? -1 : __real_read(fd, buf, static_cast<size_t>(allowed));
}

ssize_t __wrap___read_chk(int fd, void* buf, size_t count, size_t size) {
    const ssize_t allowed = faults::readAllowance(count);
    return allowed < 0 ? -1 : __real___read_chk(fd, buf, static_cast<size_t>(allowed), size);
}

ssize_t __wrap_write(int fd, const void* buf, size_t count) {
    if (const auto fault = faults::strikes("write")) {
        switch (*fault) {
        case SyscallFaults::Kind::ShortWrite:
            // A short write still writes its one byte for real, so that byte reaches the file.
            return __real_write(fd, buf, count > 1 ? 1 : count);
        case SyscallFaults::Kind::ZeroWrite:
            return 0;
        default:
            return -1;
        }
    }
    return __real_write(fd, buf, count);
}

int __wrap_fsync(int fd) {
    // An fsync counts as a folder one only on a descriptor opened as a folder after a rename.
    const bool folder = faults::roleOf(fd) == "open folder to sync";
    if (faults::strikes(folder ? "fsync folder" : "fsync file")) {
        return -1;
    }
    return __real_fsync(fd);
}

// Here and below, a struck call returns -1 before the real call runs, so it changes nothing on
// disk.
int __wrap_fchown(int fd, uid_t owner, gid_t group) {
    return faults::strikes("fchown") ? -1 : __real_fchown(fd, owner, group);
}

int __wrap_fchmod(int fd, mode_t mode) {
    return faults::strikes("fchmod") ? -1 : __real_fchmod(fd, mode);
}

int __wrap_ftruncate(int fd, off_t length) {
    return faults::strikes("ftruncate") ? -1 : __real_ftruncate(fd, length);
}

off_t __wrap_lseek(int fd, off_t offset, int whence) {
    return faults::strikes("lseek") ? -1 : __real_lseek(fd, offset, whence);
}

int __wrap_rename(const char* from, const char* to) {
    if (faults::strikes("rename")) {
        return -1;
    }
    const int result = __real_rename(from, to);
    // Set only by a real rename that succeeded while armed; a struck rename leaves it false.
    if (result == 0 && faults::state().armed) {
        faults::state().afterRename = true;
    }
    return result;
}

int __wrap_flock(int fd, int operation) {
    return faults::strikes("flock") ? -1 : __real_flock(fd, operation);
}

int __wrap_stat(const char* path, struct stat* st) {
    return faults::strikes("stat") ? -1 : __real_stat(path, st);
}

int __wrap_lstat(const char* path, struct stat* st) {
    return faults::strikes("lstat") ? -1 : __real_lstat(path, st);
}

int __wrap_fstat(int fd, struct stat* st) {
    return faults::strikes("fstat") ? -1 : __real_fstat(fd, st);
}

ssize_t __wrap_readlink(const char* path, char* buf, size_t size) {
    return faults::strikes("readlink") ? -1 : __real_readlink(path, buf, size);
}

ssize_t __wrap___readlink_chk(const char* path, char* buf, size_t size, size_t bufSize) {
    return faults::strikes("readlink") ? -1 : __real___readlink_chk(path, buf, size, bufSize);
}
}
// NOLINTEND
