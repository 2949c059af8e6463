#pragma once

#include <memory>
#include <string>

namespace zelk {

class TMainForm;

// Starts the game as a player sees it: the title "Zelk", the main window (which
// reads or creates the score file), the three secondary windows hidden, and the
// main window shown centred on the screen, its icon given after the first frame.
std::unique_ptr<TMainForm> startZelk(const std::string& scoreFilePath);

} // namespace zelk
