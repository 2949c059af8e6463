/*
 * Reads the command line, returns early with its exit status or when no display is configured, and
 * otherwise creates the application, starts the game's main window and runs the Qt event loop.
 */
#include "command_line.h"
#include "main_form.h"
#include "score_file.h"
#include "startup.h"

#include <QApplication>

#include <cstdio>

namespace {

// Without any display Qt aborts with a long plugin report; say it in one line.
bool displayAvailable(const zelk::CommandLine& commandLine) {
    // A platform chosen on the command line or through QT_QPA_PLATFORM counts as a display,
    // whatever DISPLAY and WAYLAND_DISPLAY say.
    return commandLine.platformChosen || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv) {
    const zelk::CommandLine commandLine = zelk::readCommandLine(argc, argv);
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }
    if (!displayAvailable(commandLine)) {
        std::fprintf(stderr,
                     "zelk: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return 1;
    }
    QApplication app(argc, argv);
    // The returned window is kept in a local so that it stays alive until the event loop ends.
    const auto mainForm = zelk::startZelk(std::string(zelk::scoreFileName));
    return QApplication::exec();
}
