#pragma once

#include <string>

namespace zelk {

struct HighScoreTable;

// What the rules need from the window system. The shell implements it with real
// timers and dialogs; tests use a fake.
class Platform {
public:
    virtual ~Platform() = default;

    // The gravity timer. The rules keep its state and tell only of changes (and
    // the starting values once); every call starts the countdown afresh or stops
    // it. Nothing here is ever asked back.
    virtual void setTimerEnabled(bool on) = 0;
    virtual void setTimerInterval(int milliseconds) = 0;

    // A plain modal message titled with the application's title.
    virtual void showMessage(const std::string& text) = 0;
    // A Yes/No question; true only for Yes.
    virtual bool confirm(const std::string& question) = 0;
    // A one-line prompt whose field takes at most maxLength characters; the empty
    // text on cancel. Texts are 8-bit.
    virtual std::string promptText(const std::string& caption, const std::string& prompt,
                                   int maxLength) = 0;
    // Fills the high-score window from the table and shows it modally; a window
    // that is already open only takes the new texts.
    virtual void showHighScores(const HighScoreTable& table) = 0;
};

} // namespace zelk
