#pragma once

#include "grid.h"
#include "high_score_table.h"
#include "keys.h"
#include "piece_tables.h"
#include "shared_score_file.h"

#include <array>
#include <cstdint>
#include <string>

namespace zelk {

class Platform;
class RandomSource;

enum class GameState { Idle, Running, Paused, Over };

// The whole game: board, falling piece, counters, control state and high-score
// table. The shell forwards its events to the handlers below and draws the state.
//
// Names in PascalCase (Timer1Timer, tombol_resetClick, SpawnPiece ...) are the
// game's designed names and keep their spelling, odd as some look; the game's
// own helpers are camelCase.
class Game {
public:
    // Runs the start-up steps: board and preview built, score file read or
    // created, the game Idle (paused, timer off).
    Game(Platform& platform, RandomSource& random, std::string scoreFilePath);

    // --- events from the window, and what each does in each state ---
    // Running: the piece falls a row, or locks, clears rows, scores and the next
    // enters (Over when it cannot). Idle, Paused, Over: nothing.
    void Timer1Timer();
    // Running: Left/Right/Up/Space/Down move, turn, drop or speed the piece, P
    // pauses. Paused: Up costs a point without turning, Down speeds, P resumes.
    // Idle, Over, and after a hard drop until the lock: nothing.
    void FormKeyDown(Key key);
    // Releasing Down restores the level's interval, in every state.
    void FormKeyUp(Key key);
    // Idle, Over: a new game at once. Running, Paused: pauses and asks "restart
    // current game?"; Yes starts a new game, any other answer leaves it paused.
    void tombol_resetClick();
    // Running <-> Paused. Idle, Over: nothing (the item is disabled then).
    void Pause1Click();
    // Whether the Pause item is enabled (Running, Paused), asked as the Game menu opens.
    [[nodiscard]] bool Game1Click() const;
    // Shows the table in every state; a running game goes on under it.
    void tombol_high_scoreClick();
    // Running: pauses. Over: covers the final board until the next game.
    // Idle, Paused: nothing.
    void ApplicationEvents1Minimize();

    // --- state for drawing and tests ---
    [[nodiscard]] const Grid& board() const { return board_; }
    [[nodiscard]] const Grid& preview() const { return preview_; }
    [[nodiscard]] const HighScoreTable& highScores() const { return highScores_; }
    [[nodiscard]] const std::string& levelCaption() const { return levelCaption_; }
    [[nodiscard]] const std::string& scoreCaption() const { return scoreCaption_; }
    // Panel_pause follows the pause, except before the first game, which starts
    // paused with the board uncovered.
    [[nodiscard]] bool pauseCoverShown() const { return paused_ && piecesSpawned_ > 0; }
    [[nodiscard]] GameState state() const;

    [[nodiscard]] const PieceCells& pieceCells() const { return piece_; }
    [[nodiscard]] int rotation() const { return rotation_; }
    [[nodiscard]] int currentKind() const { return currentKind_; }
    [[nodiscard]] int nextKind() const { return nextKind_; }
    [[nodiscard]] bool landed() const { return landed_; }
    [[nodiscard]] bool gameOver() const { return gameOver_; }
    [[nodiscard]] bool paused() const { return paused_; }
    [[nodiscard]] int score() const { return score_; }
    [[nodiscard]] int pieceBonus() const { return pieceBonus_; }
    [[nodiscard]] int level() const { return level_; }
    [[nodiscard]] int dropInterval() const { return dropInterval_; }
    [[nodiscard]] int dropCount() const { return dropCount_; }
    // Timer1 as the rules drive it: on while a game runs or is paused.
    [[nodiscard]] bool timerEnabled() const { return timerEnabled_; }
    [[nodiscard]] int timerInterval() const { return timerInterval_; }
    [[nodiscard]] int piecesSpawned() const { return piecesSpawned_; }

    static constexpr int cols = 10;
    static constexpr int rows = 20;
    static constexpr int previewCols = 4;
    static constexpr int previewRows = 3;

    // Test hook: lays out a position the way play would reach it.
    void placeSettledBlock(int c, int r, int kind);

private:
    // falling piece
    void HidePiece();
    void ShowPiece(int kind);
    void ShiftPiece(int dx, int dy);
    [[nodiscard]] bool CanMove(int dx, int dy, int edgeColumn, int edgeRow) const;
    int SpawnPiece();
    int drawKind();

    // rotation
    void RotatePiece();
    // Takes the cells when all lie on the board; says whether it did.
    bool PlacePiece(const PieceCells& cells);

    // gravity
    [[nodiscard]] bool restsOnSomething() const;
    void lockPiece();
    void ClearFullRows();
    void HardDrop();
    void refreshDisplays();

    // scoring
    void ReduceBonus();
    void UpdateLevel();

    // control
    // Timer1: a different value is passed on and restarts the countdown; the
    // same value changes nothing.
    void setTimerEnabled(bool on);
    void setTimerInterval(int milliseconds);
    void NewGame();
    void TogglePause();

    // game over
    void GameOverSequence();
    void ShowHighScores();

    Platform& platform_;
    RandomSource& random_;
    SharedScoreFile scoreFile_;

    Grid board_{cols, rows};
    Grid preview_{previewCols, previewRows};

    PieceCells piece_{};     // pieceX / pieceY
    PieceCells nextCells_{}; // nextX / nextY
    int rotation_ = 0;
    bool landed_ = false;
    int currentKind_ = 0;
    bool gameOver_ = false;
    int nextKind_ = 0;
    int dropCount_ = 0;

    int score_ = 0;
    int pieceBonus_ = 0;
    int level_ = 0;
    int dropInterval_ = 0;

    bool paused_ = false;
    int piecesSpawned_ = 0;
    bool timerEnabled_ = false;
    int timerInterval_ = 0;

    HighScoreTable highScores_;

    // Panel3 and Panel4 as the last tick that ran wrote them.
    std::string levelCaption_ = "LEVEL 1";
    std::string scoreCaption_ = "0";
};

} // namespace zelk
