// The end of a game: the name entry, the sorted table, saving and showing it.
#include "game.h"

#include "platform.h"

namespace zelk {

// Another game in the same folder may have saved since this one read the file:
// its table is read in under the lock before this score is ranked, and again
// before this one is entered and saved, so neither result overwrites the other.
// The lock is not held while the player types a name. A result whose save
// fails stays in memory and is entered again whenever another game's table is
// read in, until a save puts it in the file.
void Game::GameOverSequence() {
    setTimerEnabled(false);
    platform_.showMessage("GAME OVER");
    const bool entitled = scoreFile_.earnsPlace(highScores_, pos_.score);
    std::string name;
    if (entitled) {
        name = platform_.promptText("Selamat", "Enter your name", maxPromptLength);
    }
    const SaveResult saved = scoreFile_.record(highScores_, entitled, std::move(name), pos_.score);
    if (!saved.ok) {
        platform_.showMessage(saved.error);
    }
    ShowHighScores();
}

void Game::ShowHighScores() {
    platform_.showHighScores(highScores_);
}

} // namespace zelk
