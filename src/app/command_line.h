#pragma once

#include <optional>

namespace zelk {

struct CommandLine {
    // The status to end with at once, or nothing to go on and play.
    std::optional<int> exitStatus;
    // Whether the command line names a window system itself (-platform).
    bool platformChosen = false;
};

// Reads the command line before any window exists, so that it works without a
// display: --help and --version print and end the program (status 0), an
// unknown option ends it with a one-line error (status 2). Qt's own options
// (-platform, -display, -style ...) pass through to the application.
CommandLine readCommandLine(int argc, char** argv);

} // namespace zelk
