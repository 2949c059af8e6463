// Turning the falling piece by the rotation table; no wall kicks.
#include "game.h"

namespace zelk {

// Accepts the cells only when all four lie on the board, and leaves the piece unchanged otherwise.
// Settled cells are not checked here.
bool Game::PlacePiece(const PieceCells& cells) {
    for (const CellPos& p : cells) {
        if (!pos_.board.contains(p.col, p.row)) {
            return false;
        }
    }
    pos_.piece = cells;
    return true;
}

void Game::RotatePiece() {
    const int oldRotation = pos_.rotation;
    pos_.rotation = pos_.rotation == 4 ? 1 : pos_.rotation + 1;
    const PieceCells oldCells = pos_.piece;

    const auto step = rotationStep(pos_.currentKind, pos_.rotation);
    if (!step) {
        return; // the square never turns
    }
    // The pivot is read from the current cells before they change. A pivot at (6,2) with offsets
    // (0,-1),(0,0),(0,1),(1,1) gives (6,1),(6,2),(6,3),(7,3).
    const CellPos pivot = pos_.piece[static_cast<size_t>(step->pivot)];
    PieceCells proposed{};
    for (size_t i = 0; i < proposed.size(); ++i) {
        proposed[i] = {pivot.col + step->offsets[i].col, pivot.row + step->offsets[i].row};
    }
    if (!PlacePiece(proposed)) {
        pos_.rotation = oldRotation;
        return;
    }
    // Overlap is checked only after placing, so a collision must put back both the saved cells and
    // the saved state.
    for (const CellPos& p : pos_.piece) {
        if (pos_.board.isSettled(p.col, p.row)) {
            PlacePiece(oldCells);
            pos_.rotation = oldRotation;
            return;
        }
    }
}

} // namespace zelk
