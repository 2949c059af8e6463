// Keys, new games, pausing and minimising.
#include "game.h"

#include "platform.h"
#include "scoring.h"

namespace zelk {

void Game::NewGame() {
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            Cell& cell = board_.at(c, r);
            cell.shown = false;
            cell.active = 0;
        }
    }
    gameOver_ = false;
    paused_ = false;
    piecesSpawned_ = 0;
    score_ = 0;
    pieceBonus_ = 0;
    level_ = 1;
    dropInterval_ = firstLevelInterval;
    currentKind_ = SpawnPiece();
    setTimerEnabled(true);
}

void Game::setTimerEnabled(bool on) {
    if (on != timerEnabled_) {
        timerEnabled_ = on;
        platform_.setTimerEnabled(on);
    }
}

void Game::setTimerInterval(int milliseconds) {
    if (milliseconds != timerInterval_) {
        timerInterval_ = milliseconds;
        platform_.setTimerInterval(milliseconds);
    }
}

void Game::TogglePause() {
    paused_ = !paused_;
}

void Game::FormKeyDown(Key key) {
    if (landed_ || piecesSpawned_ <= 0) {
        return;
    }
    HidePiece();
    switch (key) {
    case Key::Space:
        HardDrop();
        break;
    case Key::Left:
        if (CanMove(-1, 0, 1, 0) && !paused_) {
            ShiftPiece(-1, 0);
            ReduceBonus();
        }
        break;
    case Key::Right:
        if (CanMove(1, 0, cols, 0) && !paused_) {
            ShiftPiece(1, 0);
            ReduceBonus();
        }
        break;
    case Key::Up:
        if (!paused_) {
            RotatePiece();
        }
        ReduceBonus(); // a turn costs a point even when refused or paused
        break;
    case Key::Down:
        setTimerInterval(softDropInterval);
        break;
    case Key::P:
        TogglePause();
        break;
    case Key::Other:
        break;
    }
    ShowPiece(currentKind_);
}

void Game::FormKeyUp(Key key) {
    if (key == Key::Down) {
        setTimerInterval(dropInterval_);
    }
}

// The question is asked with the game paused, and any answer but Yes leaves it
// paused, even when it was running before.
void Game::tombol_resetClick() {
    if (timerEnabled_) {
        paused_ = true;
        if (platform_.confirm("restart current game?")) {
            NewGame(); // which runs unpaused
        }
    } else {
        NewGame();
    }
    setTimerInterval(dropInterval_);
}

void Game::Pause1Click() {
    if (timerEnabled_) {
        TogglePause();
    }
}

bool Game::Game1Click() const {
    return timerEnabled_;
}

void Game::tombol_high_scoreClick() {
    ShowHighScores();
}

void Game::ApplicationEvents1Minimize() {
    if (piecesSpawned_ > 0 && !paused_) {
        TogglePause();
    }
}

} // namespace zelk
