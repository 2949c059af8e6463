#pragma once

#include "platform.h"

#include <string>

namespace zelk::bench {

// Keeps the timer state and answers every box at once: Yes, an empty name.
class NullPlatform final : public Platform {
public:
    [[nodiscard]] bool timerEnabled() const override { return enabled_; }
    void setTimerEnabled(bool on) override { enabled_ = on; }
    void setTimerInterval(int) override {}
    void showMessage(const std::string&) override {}
    bool confirm(const std::string&) override { return true; }
    std::string promptText(const std::string&, const std::string&, int) override { return {}; }
    void showHighScores(const HighScoreTable&) override {}

private:
    bool enabled_ = false;
};

} // namespace zelk::bench
