#pragma once

#include "fakes.h"
#include "game.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace zelk {

// A failing comparison of positions prints the board as rows of '.' and '#'
// (a falling piece's cells as 'o') and the counters.
inline void PrintTo(const Position& p, std::ostream* os) {
    *os << "\n";
    for (int r = 1; r <= Position::rows; ++r) {
        for (int c = 1; c <= Position::cols; ++c) {
            const Cell& cell = p.board.at(c, r);
            *os << (!cell.shown ? '.' : cell.active == 1 ? 'o' : '#');
        }
        *os << "\n";
    }
    *os << "kind " << p.currentKind << " next " << p.nextKind << " rotation " << p.rotation
        << " score " << p.score << " bonus " << p.pieceBonus << " level " << p.level << " paused "
        << p.paused << " landed " << p.landed << " over " << p.gameOver << " timer "
        << p.timerEnabled << "/" << p.timerInterval;
}

} // namespace zelk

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

// One running program: a game on its own fake platform, typing `name` at
// every name prompt.
struct Player {
    Player(const std::string& path, std::string name) : game(platform, random, path) {
        platform.nameToType = std::move(name);
    }
    void playToGameOver() { playStackedSquaresToGameOver(game, random); }

    FakePlatform platform;
    ScriptedRandom random;
    Game game;
};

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
    // Settles blocks where the picture has '#' ('.' is empty), its last row
    // lying on the floor: the board as a player would draw it.
    void settle(std::initializer_list<std::string_view> rows) {
        int r = Game::rows - static_cast<int>(rows.size()) + 1;
        for (const std::string_view row : rows) {
            for (int c = 1; c <= Game::cols; ++c) {
                if (row[static_cast<size_t>(c - 1)] == '#') {
                    game->placeSettledBlock(c, r, 3);
                }
            }
            ++r;
        }
    }
    // The lowest `count` rows as such a picture, one line a row: a failing
    // comparison prints the board.
    [[nodiscard]] std::string bottomRows(int count) const {
        std::string picture;
        for (int r = Game::rows - count + 1; r <= Game::rows; ++r) {
            for (int c = 1; c <= Game::cols; ++c) {
                picture += game->board().at(c, r).shown ? '#' : '.';
            }
            picture += '\n';
        }
        return picture;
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

    TempDir dir;
    FakePlatform platform;
    ScriptedRandom random;
    std::unique_ptr<Game> game;
};

} // namespace zelk::test
