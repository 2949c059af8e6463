#pragma once

#include "platform.h"

#include <functional>

class QWidget;

namespace zelk {

class GameTimer;
class ThighscoreForm;

// The width a window needs for its caption in the window manager's title bar,
// beside the title bar's icon and buttons.
int captionRoom(const QWidget& window);

// The rules' window services on Qt: the gravity timer, message boxes, the name
// prompt and the high-score window.
class QtPlatform final : public Platform {
public:
    // beforeModal brings the window up to date before any box takes over.
    QtPlatform(GameTimer& timer, QWidget* owner, std::function<void()> beforeModal);

    void setHighScoreWindow(ThighscoreForm* window) { highscoreForm_ = window; }

    void setTimerEnabled(bool on) override;
    void setTimerInterval(int milliseconds) override;
    void showMessage(const std::string& text) override;
    bool confirm(const std::string& question) override;
    std::string promptText(const std::string& caption, const std::string& prompt,
                           int maxLength) override;
    void showHighScores(const HighScoreTable& table) override;

private:
    GameTimer& timer_;
    QWidget* owner_;
    std::function<void()> beforeModal_;
    ThighscoreForm* highscoreForm_ = nullptr;
};

} // namespace zelk
