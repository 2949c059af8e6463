#pragma once

#include "platform.h"

#include <string>

namespace zelk::bench {

// Holds nothing and answers every box at once: Yes, an empty name.
class NullPlatform final : public Platform {
public:
    void setTimerEnabled(bool) override {}
    void setTimerInterval(int) override {}
    void showMessage(const std::string&) override {}
    bool confirm(const std::string&) override { return true; }
    std::string promptText(const std::string&, const std::string&, int) override { return {}; }
    void showHighScores(const HighScoreTable&) override {}
};

} // namespace zelk::bench
