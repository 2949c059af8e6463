// The falling piece: showing, hiding, moving, testing and spawning it.
#include "game.h"

#include "random_source.h"
#include "scoring.h"

namespace zelk {

void Game::HidePiece() {
    for (const CellPos& p : piece_) {
        Cell& cell = board_.at(p.col, p.row);
        cell.shown = false;
        cell.colour = 0;
        cell.active = 0;
    }
}

void Game::ShowPiece(int kind) {
    for (const CellPos& p : piece_) {
        Cell& cell = board_.at(p.col, p.row);
        cell.shown = true;
        cell.SetColour(kind);
        cell.active = 1;
    }
}

void Game::ShiftPiece(int dx, int dy) {
    for (CellPos& p : piece_) {
        p.col += dx;
        p.row += dy;
    }
}

// The edge tests come first so that no cell outside the board is ever read.
bool Game::CanMove(int dx, int dy, int edgeColumn, int edgeRow) const {
    for (const CellPos& p : piece_) {
        if (p.col == edgeColumn || p.row == edgeRow || board_.isSettled(p.col + dx, p.row + dy)) {
            return false;
        }
    }
    return true;
}

// A draw of 0 counts as kind 1, so kind 1 comes twice as often as the others.
int Game::drawKind() {
    const int k = random_.draw();
    return k == 0 ? 1 : k;
}

int Game::SpawnPiece() {
    int kind = nextKind_;
    random_.reseed();
    nextKind_ = drawKind();
    if (score_ == 0) {
        kind = drawKind(); // a game's first piece never takes an old preview
    }
    rotation_ = 1;
    piece_ = entryCells(kind);

    for (const CellPos& p : nextCells_) {
        preview_.at(p.col, p.row).shown = false;
    }
    nextCells_ = previewCells(nextKind_);
    for (const CellPos& p : nextCells_) {
        Cell& cell = preview_.at(p.col, p.row);
        cell.shown = true;
        cell.picture = nextKind_; // loaded directly: the preview's colour stays 0
    }

    for (const CellPos& p : piece_) {
        if (board_.isSettled(p.col, p.row)) {
            gameOver_ = true;
        }
    }
    if (gameOver_) {
        GameOverSequence();
        return kind;
    }
    ShowPiece(kind);
    landed_ = false;
    ++piecesSpawned_;
    pieceBonus_ = startingBonus;
    return kind;
}

} // namespace zelk
