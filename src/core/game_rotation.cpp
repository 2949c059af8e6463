// Turning the falling piece by the rotation table; no wall kicks.
#include "game.h"

namespace zelk {

bool Game::PlacePiece(const PieceCells& cells) {
    for (const CellPos& p : cells) {
        if (!board_.contains(p.col, p.row)) {
            return false;
        }
    }
    piece_ = cells;
    return true;
}

void Game::RotatePiece() {
    const int oldRotation = rotation_;
    rotation_ = rotation_ == 4 ? 1 : rotation_ + 1;
    const PieceCells oldCells = piece_;

    const auto step = rotationStep(currentKind_, rotation_);
    if (!step) {
        return; // the square never turns
    }
    const CellPos pivot = piece_[static_cast<size_t>(step->pivot)];
    PieceCells proposed{};
    for (size_t i = 0; i < proposed.size(); ++i) {
        proposed[i] = {pivot.col + step->offsets[i].col, pivot.row + step->offsets[i].row};
    }
    if (!PlacePiece(proposed)) {
        rotation_ = oldRotation;
        return;
    }
    for (const CellPos& p : piece_) {
        if (board_.isSettled(p.col, p.row)) {
            PlacePiece(oldCells);
            rotation_ = oldRotation;
            return;
        }
    }
}

} // namespace zelk
