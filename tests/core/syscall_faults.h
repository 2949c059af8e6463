#pragma once

// The system calls the score file makes, wrapped at link time (see
// CMakeLists.txt) so that a test can make any one of them fail as a failing
// disk would, with no seam in the game's own code.

#include <optional>
#include <string>
#include <vector>

namespace zelk::test {

// One call as the wrappers saw it: what it was for, and whether a rename had
// already put a new file in place when it came.
struct SyscallSeen {
    // "write", "create temporary", "open folder to sync", a close by what its
    // descriptor was opened for ("close: open in place") ...
    std::string role;
    bool afterRename = false;
};

// While armed, counts every wrapped call, and makes the chosen one fail.
class SyscallFaults {
public:
    enum class Kind {
        Fail,       // the call returns -1 with the error
        ShortWrite, // a write takes one byte only
    };

    struct Plan {
        int nth = 0; // the call (1-based, counted from arming) that goes wrong; 0: none
        Kind kind = Kind::Fail;
        int err = 0;
        std::string role{};            // count only the calls in this role; empty: all
        bool oneByteReads = false;     // every read returns at most one byte
        bool interruptedReads = false; // every read is first interrupted once
    };

    static void arm(Plan plan);
    static void disarm();

    // The calls counted since the last arm, in order.
    static const std::vector<SyscallSeen>& seen();
    // The call the fault hit, if the run came that far.
    static std::optional<SyscallSeen> hit();
};

} // namespace zelk::test
