#pragma once

#include "grid.h"
#include "high_score_table.h"
#include "keys.h"
#include "piece_tables.h"
#include "position.h"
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
    // A copy would share the platform, the random source and the score file:
    // copy the position instead, and restore() it into another game.
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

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
    [[nodiscard]] const Grid& board() const { return pos_.board; }
    [[nodiscard]] const Grid& preview() const { return pos_.preview; }
    [[nodiscard]] const HighScoreTable& highScores() const { return highScores_; }
    [[nodiscard]] const std::string& levelCaption() const { return pos_.levelCaption; }
    [[nodiscard]] const std::string& scoreCaption() const { return pos_.scoreCaption; }
    // Panel_pause follows the pause, except before the first game, which starts
    // paused with the board uncovered.
    [[nodiscard]] bool pauseCoverShown() const { return pos_.paused && pos_.piecesSpawned > 0; }
    [[nodiscard]] GameState state() const;

    [[nodiscard]] const PieceCells& pieceCells() const { return pos_.piece; }
    [[nodiscard]] int rotation() const { return pos_.rotation; }
    [[nodiscard]] int currentKind() const { return pos_.currentKind; }
    [[nodiscard]] int nextKind() const { return pos_.nextKind; }
    [[nodiscard]] bool landed() const { return pos_.landed; }
    [[nodiscard]] bool gameOver() const { return pos_.gameOver; }
    [[nodiscard]] bool paused() const { return pos_.paused; }
    [[nodiscard]] int score() const { return pos_.score; }
    [[nodiscard]] int pieceBonus() const { return pos_.pieceBonus; }
    [[nodiscard]] int level() const { return pos_.level; }
    [[nodiscard]] int dropInterval() const { return pos_.dropInterval; }
    [[nodiscard]] int dropCount() const { return pos_.dropCount; }
    // Timer1 as the rules drive it: on while a game runs or is paused.
    [[nodiscard]] bool timerEnabled() const { return pos_.timerEnabled; }
    [[nodiscard]] int timerInterval() const { return pos_.timerInterval; }
    [[nodiscard]] int piecesSpawned() const { return pos_.piecesSpawned; }

    static constexpr int cols = Position::cols;
    static constexpr int rows = Position::rows;
    static constexpr int previewCols = Position::previewCols;
    static constexpr int previewRows = Position::previewRows;

    // The whole position, for comparing and copying.
    [[nodiscard]] const Position& position() const { return pos_; }
    // Goes on from a position taken from this or another game; the platform's
    // timer is told of the restored state as it is of any other change.
    void restore(const Position& position);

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

    Position pos_;

    HighScoreTable highScores_;
};

} // namespace zelk
