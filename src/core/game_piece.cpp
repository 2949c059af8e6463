// The falling piece: showing, hiding, moving, testing and spawning it.
#include "game.h"

#include "random_source.h"
#include "scoring.h"

namespace zelk {

void Game::HidePiece() {
    for (const CellPos& p : pos_.piece) {
        Cell& cell = pos_.board.at(p.col, p.row);
        cell.shown = false;
        cell.colour = 0;
        cell.active = 0;
    }
}

void Game::ShowPiece(int kind) {
    for (const CellPos& p : pos_.piece) {
        Cell& cell = pos_.board.at(p.col, p.row);
        cell.shown = true;
        cell.SetColour(kind);
        cell.active = 1;
    }
}

void Game::ShiftPiece(int dx, int dy) {
    for (CellPos& p : pos_.piece) {
        p.col += dx;
        p.row += dy;
    }
}

// The edge tests come first so that no cell outside the board is ever read.
bool Game::CanMove(int dx, int dy, int edgeColumn, int edgeRow) const {
    for (const CellPos& p : pos_.piece) {
        if (p.col == edgeColumn || p.row == edgeRow ||
            pos_.board.isSettled(p.col + dx, p.row + dy)) {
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
    int kind = pos_.nextKind;
    random_.reseed();
    pos_.nextKind = drawKind();
    if (pos_.score == 0) {
        kind = drawKind(); // a game's first piece never takes an old preview
    }
    pos_.rotation = 1;
    pos_.piece = entryCells(kind);

    for (const CellPos& p : pos_.nextCells) {
        pos_.preview.at(p.col, p.row).shown = false;
    }
    pos_.nextCells = previewCells(pos_.nextKind);
    for (const CellPos& p : pos_.nextCells) {
        Cell& cell = pos_.preview.at(p.col, p.row);
        cell.shown = true;
        cell.picture = pos_.nextKind; // loaded directly: the preview's colour stays 0
    }

    for (const CellPos& p : pos_.piece) {
        if (pos_.board.isSettled(p.col, p.row)) {
            pos_.gameOver = true;
        }
    }
    if (pos_.gameOver) {
        GameOverSequence();
        return kind;
    }
    ShowPiece(kind);
    pos_.landed = false;
    ++pos_.piecesSpawned;
    pos_.pieceBonus = startingBonus;
    return kind;
}

} // namespace zelk
