// The gravity tick: falling, landing, locking, row clearing and the hard drop,
// with the scoring that happens along the way.
#include "game.h"

#include "platform.h"
#include "scoring.h"

#include <string>

namespace zelk {

void Game::Timer1Timer() {
    if (gameOver_ || paused_) {
        return;
    }
    if (restsOnSomething()) {
        landed_ = true; // never cleared here: a hard drop's landing stands
    }
    if (!landed_) {
        HidePiece();
        ShiftPiece(0, 1);
        ShowPiece(currentKind_);
    } else {
        lockPiece();
    }
    refreshDisplays();
}

bool Game::restsOnSomething() const {
    for (const CellPos& p : piece_) {
        if (p.row >= rows || board_.isSettled(p.col, p.row + 1)) {
            return true;
        }
    }
    return false;
}

void Game::lockPiece() {
    for (const CellPos& p : piece_) {
        board_.at(p.col, p.row).active = 0;
    }
    ClearFullRows();
    score_ += pieceBonus_;
    UpdateLevel();
    currentKind_ = SpawnPiece();
}

// One pass from the top: a removal only moves rows above the current one, so
// every full row below is still intact when its turn comes.
void Game::ClearFullRows() {
    int count = 0;
    for (int r = 1; r <= rows; ++r) {
        bool full = true;
        for (int c = 1; c <= cols && full; ++c) {
            full = board_.at(c, r).shown;
        }
        if (!full) {
            continue;
        }
        for (int c = 1; c <= cols; ++c) {
            for (int y = r; y >= 2; --y) {
                const Cell above = board_.at(c, y - 1);
                Cell& cell = board_.at(c, y);
                cell.shown = above.shown;
                cell.SetColour(above.colour);
                board_.at(c, y - 1).shown = false;
            }
        }
        ++count;
    }
    pieceBonus_ += rowPoints(count);
}

void Game::HardDrop() {
    if (paused_) {
        return;
    }
    dropCount_ = 0;
    while (CanMove(0, 1, 0, rows)) {
        ShiftPiece(0, 1);
        landed_ = true;
        ++dropCount_;
    }
    pieceBonus_ += dropCount_;
}

void Game::refreshDisplays() {
    levelCaption_ = "LEVEL " + std::to_string(level_);
    scoreCaption_ = std::to_string(score_);
}

void Game::ReduceBonus() {
    if (pieceBonus_ > bonusFloor) {
        --pieceBonus_;
    }
}

void Game::UpdateLevel() {
    const LevelLookup found = levelForScore(score_);
    if (found.passedAny) {
        level_ = found.step.level;
        dropInterval_ = found.step.dropInterval;
    }
    setTimerInterval(dropInterval_);
}

} // namespace zelk
