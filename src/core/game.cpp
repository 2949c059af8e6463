/*
 * Sets up a game and restores saved positions. The constructor reads the score table, primes the
 * preview and tells the platform the starting timer values once; after that the timer hears only
 * through the change-only setters.
 */
#include "game.h"

#include "platform.h"
#include "random_source.h"
#include "scoring.h"

#include <utility>

namespace zelk {

Game::Game(Platform& platform, RandomSource& random, std::string scoreFilePath)
    : platform_(platform), random_(random), scoreFile_(std::move(scoreFilePath)) {
    pos_.dropInterval = firstLevelInterval;
    highScores_ = scoreFile_.load();
    for (int r = 1; r <= pos_.preview.rows(); ++r) {
        for (int c = 1; c <= pos_.preview.cols(); ++c) {
            pos_.preview.at(c, r).picture = 1; // preview cells start holding the red tile
        }
    }
    // Every entry points at preview cell (1,1), so the first spawn's hiding step clears just that
    // cell.
    pos_.nextCells.fill({1, 1});
    pos_.paused = true;
    pos_.timerInterval = pos_.dropInterval;
    platform_.setTimerInterval(pos_.timerInterval); // the starting values, told once
    platform_.setTimerEnabled(pos_.timerEnabled);
}

GameState Game::state() const {
    if (pos_.gameOver) {
        return GameState::Over;
    }
    if (!pos_.timerEnabled) {
        return GameState::Idle;
    }
    return pos_.paused ? GameState::Paused : GameState::Running;
}

void Game::restore(const Position& position) {
    // The old timer values are kept so the setters below compare against what the platform last
    // heard and pass on only a change.
    const bool timerEnabled = pos_.timerEnabled;
    const int timerInterval = pos_.timerInterval;
    pos_ = position;
    pos_.timerEnabled = timerEnabled;
    pos_.timerInterval = timerInterval;
    setTimerInterval(position.timerInterval);
    setTimerEnabled(position.timerEnabled);
}

void Game::placeSettledBlock(int c, int r, int kind) {
    Cell& cell = pos_.board.at(c, r);
    cell.shown = true;
    cell.active = 0;
    cell.SetColour(kind);
}

} // namespace zelk
