#pragma once

#include "grid.h"
#include "piece_tables.h"

#include <string>

namespace zelk {

// Everything of a game in play as a plain value: the board and the preview, the
// falling piece, the counters, the control state, the timer as the rules
// drive it, and the two displays. Two positions compare equal when a player
// could not tell them apart, so tests compare whole positions, and copies
// share nothing.
struct Position {
    static constexpr int cols = 10;
    static constexpr int rows = 20;
    static constexpr int previewCols = 4;
    static constexpr int previewRows = 3;

    Grid board{cols, rows};
    Grid preview{previewCols, previewRows};

    PieceCells piece{};     // pieceX / pieceY
    PieceCells nextCells{}; // nextX / nextY
    int rotation = 0;
    bool landed = false;
    int currentKind = 0;
    bool gameOver = false;
    int nextKind = 0;
    int dropCount = 0;

    int score = 0;
    int pieceBonus = 0;
    int level = 0;
    int dropInterval = 0;

    bool paused = false;
    int piecesSpawned = 0;
    bool timerEnabled = false;
    int timerInterval = 0;

    // Panel3 and Panel4 as the last tick that ran wrote them.
    std::string levelCaption = "LEVEL 1";
    std::string scoreCaption = "0";

    friend bool operator==(const Position&, const Position&) = default;
};

} // namespace zelk
