// The gravity tick: falling, landing, locking, row clearing and the hard drop,
// with the scoring that happens along the way.
#include "game.h"

#include "platform.h"
#include "scoring.h"

#include <string>

namespace zelk {

void Game::Timer1Timer() {
    if (pos_.gameOver || pos_.paused) {
        return;
    }
    if (restsOnSomething()) {
        pos_.landed = true; // never cleared here: a hard drop's landing stands
    }
    if (!pos_.landed) {
        HidePiece();
        ShiftPiece(0, 1);
        ShowPiece(pos_.currentKind);
    } else {
        lockPiece();
    }
    refreshDisplays();
}

bool Game::restsOnSomething() const {
    for (const CellPos& p : pos_.piece) {
        if (p.row >= rows || pos_.board.isSettled(p.col, p.row + 1)) {
            return true;
        }
    }
    return false;
}

void Game::lockPiece() {
    for (const CellPos& p : pos_.piece) {
        pos_.board.at(p.col, p.row).active = 0;
    }
    ClearFullRows();
    pos_.score += pos_.pieceBonus;
    UpdateLevel();
    pos_.currentKind = SpawnPiece();
}

// One pass from the top: a removal only moves rows above the current one, so
// every full row below is still intact when its turn comes.
void Game::ClearFullRows() {
    int count = 0;
    for (int r = 1; r <= rows; ++r) {
        bool full = true;
        for (int c = 1; c <= cols && full; ++c) {
            full = pos_.board.at(c, r).shown;
        }
        if (!full) {
            continue;
        }
        for (int c = 1; c <= cols; ++c) {
            for (int y = r; y >= 2; --y) {
                const Cell above = pos_.board.at(c, y - 1);
                Cell& cell = pos_.board.at(c, y);
                cell.shown = above.shown;
                cell.SetColour(above.colour);
                pos_.board.at(c, y - 1).shown = false;
            }
        }
        ++count;
    }
    pos_.pieceBonus += rowPoints(count);
}

void Game::HardDrop() {
    if (pos_.paused) {
        return;
    }
    pos_.dropCount = 0;
    while (CanMove(0, 1, 0, rows)) {
        ShiftPiece(0, 1);
        pos_.landed = true;
        ++pos_.dropCount;
    }
    pos_.pieceBonus += pos_.dropCount;
}

void Game::refreshDisplays() {
    pos_.levelCaption = "LEVEL " + std::to_string(pos_.level);
    pos_.scoreCaption = std::to_string(pos_.score);
}

void Game::ReduceBonus() {
    if (pos_.pieceBonus > bonusFloor) {
        --pos_.pieceBonus;
    }
}

void Game::UpdateLevel() {
    const LevelLookup found = levelForScore(pos_.score);
    if (found.passedAny) {
        pos_.level = found.step.level;
        pos_.dropInterval = found.step.dropInterval;
    }
    setTimerInterval(pos_.dropInterval);
}

} // namespace zelk
