#include "game.h"

#include "platform.h"
#include "random_source.h"
#include "scoring.h"

#include <utility>

namespace zelk {

Game::Game(Platform& platform, RandomSource& random, std::string scoreFilePath)
    : platform_(platform), random_(random), scoreFile_(std::move(scoreFilePath)) {
    dropInterval_ = firstLevelInterval;
    highScores_ = scoreFile_.load();
    for (int r = 1; r <= preview_.rows(); ++r) {
        for (int c = 1; c <= preview_.cols(); ++c) {
            preview_.at(c, r).picture = 1; // preview cells start holding the red tile
        }
    }
    nextCells_.fill({1, 1});
    paused_ = true;
    timerInterval_ = dropInterval_;
    platform_.setTimerInterval(timerInterval_); // the starting values, told once
    platform_.setTimerEnabled(timerEnabled_);
}

GameState Game::state() const {
    if (gameOver_) {
        return GameState::Over;
    }
    if (!timerEnabled_) {
        return GameState::Idle;
    }
    return paused_ ? GameState::Paused : GameState::Running;
}

void Game::placeSettledBlock(int c, int r, int kind) {
    Cell& cell = board_.at(c, r);
    cell.shown = true;
    cell.active = 0;
    cell.SetColour(kind);
}

} // namespace zelk
