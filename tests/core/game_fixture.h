#pragma once

#include "fakes.h"
#include "game.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <utility>

namespace zelk::test {

using CellSet = std::set<std::pair<int, int>>;

inline CellSet toSet(const PieceCells& cells) {
    CellSet set;
    for (const CellPos& p : cells) {
        set.insert({p.col, p.row});
    }
    return set;
}

// Squares stacked in columns 5-6: the tenth cannot enter, and the game ends
// with 9 x 10 + (17 + 15 + ... + 1) = 171 points.
inline void playStackedSquaresToGameOver(Game& game, ScriptedRandom& random) {
    random.script = {5, 5};
    game.tombol_resetClick();
    while (!game.gameOver()) {
        game.FormKeyDown(Key::Space);
        game.Timer1Timer();
    }
}

// A game on a fake platform with scripted pieces and its own score file.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() : game(std::make_unique<Game>(platform, random, dir.file("zelk.dat"))) {}

    // Starts the program again on the same score file, as a fresh run would.
    void restartProgram() { game = std::make_unique<Game>(platform, random, dir.file("zelk.dat")); }

    void playStackedSquaresToGameOver() { test::playStackedSquaresToGameOver(*game, random); }

    // Starts a game whose first piece is `first` and whose preview shows `next`.
    void startGame(int first, int next) {
        random.script = {next, first};
        game->tombol_resetClick();
    }
    // The kind the spawn after the next lock puts into the preview.
    void queueNext(int kind) { random.script.push_back(kind); }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            game->Timer1Timer();
        }
    }
    void press(Key key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            game->FormKeyDown(key);
        }
    }
    // Hard drop and the tick that locks the piece.
    void dropAndLock() {
        press(Key::Space);
        game->Timer1Timer();
    }
    // Clears row 20 with a flat long piece, lock after lock, each lock made with
    // Down held, until the score passes `score`; about 130 points a lock.
    void clearRowsUntilScoreAbove(int score) {
        while (game->score() <= score) {
            fillRow(20, {4, 5, 6, 7});
            queueNext(7);
            press(Key::Down);
            dropAndLock();
        }
    }
    void fillRow(int row, const std::set<int>& gaps = {}) {
        for (int c = 1; c <= Game::cols; ++c) {
            if (!gaps.contains(c)) {
                game->placeSettledBlock(c, row, 3);
            }
        }
    }

    [[nodiscard]] CellSet pieceCells() const { return toSet(game->pieceCells()); }
    [[nodiscard]] CellSet shownCells(const Grid& grid) const {
        CellSet cells;
        for (int r = 1; r <= grid.rows(); ++r) {
            for (int c = 1; c <= grid.cols(); ++c) {
                if (grid.at(c, r).shown) {
                    cells.insert({c, r});
                }
            }
        }
        return cells;
    }
    [[nodiscard]] bool rowShown(int row) const {
        for (int c = 1; c <= Game::cols; ++c) {
            if (!game->board().at(c, row).shown) {
                return false;
            }
        }
        return true;
    }

    TempDir dir;
    FakePlatform platform;
    ScriptedRandom random;
    std::unique_ptr<Game> game;
};

} // namespace zelk::test
