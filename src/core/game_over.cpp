// The end of a game: the name entry, the sorted table, saving and showing it.
#include "game.h"

#include "platform.h"
#include "score_file.h"

namespace zelk {

void Game::GameOverSequence() {
    platform_.setTimerEnabled(false);
    platform_.showMessage("GAME OVER");
    if (highScores_.qualifies(score_)) {
        highScores_.enterLast(platform_.promptText("Selamat", "Enter your name", maxPromptLength),
                              score_);
    }
    highScores_.cleanLastName();
    highScores_.sort();
    const SaveResult saved = SaveHighScores(scoreFilePath_, highScores_);
    if (!saved.ok) {
        platform_.showMessage(saved.error);
    }
    ShowHighScores();
}

void Game::ShowHighScores() {
    platform_.showHighScores(highScores_);
}

} // namespace zelk
