#pragma once

// The system calls the score file makes, wrapped at link time (see
// CMakeLists.txt) so that a test can make any one of them fail as a failing
// disk would, with no seam in the game's own code.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zelk::test {

// One call as the wrappers saw it: what it was for, and whether a rename had
// already put a new file in place when it came.
struct SyscallSeen {
    // "write", "create temporary", "open folder to sync", "lstat", a close by
    // what its descriptor was opened for ("close: open in place") ...
    std::string role;
    bool afterRename = false;
};

// While armed, counts every wrapped call, and makes the chosen ones fail.
class SyscallFaults {
public:
    enum class Kind {
        Fail,       // the call returns -1 with the error
        ShortWrite, // a write takes one byte only
        ZeroWrite,  // a write takes nothing and returns 0
        ShortRead,  // a read gives one byte only
    };

    struct Fault {
        Kind kind = Kind::Fail;
        int err = 0;
    };

    struct Plan {
        int nth = 0; // the call (1-based, counted from arming) that goes wrong; 0: none
        Kind kind = Kind::Fail;
        int err = 0;
        std::string role{};            // count only the calls in this role; empty: all
        bool oneByteReads = false;     // every read returns at most one byte
        bool interruptedReads = false; // every read is first interrupted once
        // Every call in these roles fails with the error, uncounted: to force a path.
        std::map<std::string, int> alwaysFails{};
        // Asked about every call instead of counting: a fault, or none.
        std::function<std::optional<Fault>(const std::string& role)> choose{};
        // Runs before every call, unarmed, so that a test can change the folder
        // between two of the game's calls.
        std::function<void(const std::string& role)> beforeCall{};
    };

    static void arm(Plan plan);
    static void disarm();

    // The calls counted since the last arm, in order.
    static const std::vector<SyscallSeen>& seen();
    // The call the fault hit, if the run came that far (the last, with choose).
    static std::optional<SyscallSeen> hit();
};

} // namespace zelk::test
