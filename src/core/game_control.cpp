// Keys, new games, pausing and minimising.
#include "game.h"

#include "platform.h"
#include "scoring.h"

namespace zelk {

// Only shown and active are cleared; colour and picture stay, so each cell keeps its tile for the
// next time it is shown.
void Game::NewGame() {
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            Cell& cell = pos_.board.at(c, r);
            cell.shown = false;
            cell.active = 0;
        }
    }
    pos_.gameOver = false;
    pos_.paused = false;
    pos_.piecesSpawned = 0;
    pos_.score = 0;
    pos_.pieceBonus = 0;
    pos_.level = 1;
    pos_.dropInterval = firstLevelInterval;
    // With the score just reset to 0, SpawnPiece draws this first piece anew instead of taking the
    // old preview.
    pos_.currentKind = SpawnPiece();
    // Turning the timer on is what moves state() from Idle to Running.
    setTimerEnabled(true);
}

void Game::setTimerEnabled(bool on) {
    if (on != pos_.timerEnabled) {
        pos_.timerEnabled = on;
        platform_.setTimerEnabled(on);
    }
}

void Game::setTimerInterval(int milliseconds) {
    if (milliseconds != pos_.timerInterval) {
        pos_.timerInterval = milliseconds;
        platform_.setTimerInterval(milliseconds);
    }
}

void Game::TogglePause() {
    pos_.paused = !pos_.paused;
}

void Game::FormKeyDown(Key key) {
    // Keys do nothing before the first spawn or while landed is set.
    if (pos_.landed || pos_.piecesSpawned <= 0) {
        return;
    }
    HidePiece();
    switch (key) {
    case Key::Space:
        HardDrop();
        break;
    case Key::Left:
        // The edge column is passed so a piece already in column 1 is refused before column 0 is
        // read.
        if (CanMove(-1, 0, 1, 0) && !pos_.paused) {
            ShiftPiece(-1, 0);
            ReduceBonus();
        }
        break;
    case Key::Right:
        if (CanMove(1, 0, cols, 0) && !pos_.paused) {
            ShiftPiece(1, 0);
            ReduceBonus();
        }
        break;
    case Key::Up:
        if (!pos_.paused) {
            RotatePiece();
        }
        ReduceBonus(); // a turn costs a point even when refused or paused
        break;
    case Key::Down:
        // Holding Down keeps the soft-drop interval until FormKeyUp restores the level's.
        setTimerInterval(softDropInterval);
        break;
    case Key::P:
        TogglePause();
        break;
    case Key::Other:
        break;
    }
    ShowPiece(pos_.currentKind);
}

void Game::FormKeyUp(Key key) {
    if (key == Key::Down) {
        setTimerInterval(pos_.dropInterval);
    }
}

// The question is asked with the game paused, and any answer but Yes leaves it
// paused, even when it was running before.
void Game::tombol_resetClick() {
    if (pos_.timerEnabled) {
        pos_.paused = true;
        if (platform_.confirm("restart current game?")) {
            NewGame(); // which runs unpaused
        }
    } else {
        NewGame();
    }
    // Runs after every answer, so even after No the interval returns to the level's, undoing a
    // held Down.
    setTimerInterval(pos_.dropInterval);
}

void Game::Pause1Click() {
    if (pos_.timerEnabled) {
        TogglePause();
    }
}

bool Game::Game1Click() const {
    return pos_.timerEnabled;
}

void Game::tombol_high_scoreClick() {
    ShowHighScores();
}

void Game::ApplicationEvents1Minimize() {
    // The pause check keeps a second minimise from toggling a paused game back to running.
    if (pos_.piecesSpawned > 0 && !pos_.paused) {
        TogglePause();
    }
}

} // namespace zelk
