// A scripted player plays whole games with random moves, turns, drops, pauses and
// restarts, and the game's invariants are checked after every event.
// ZELK_SOAK_GAMES sets the number of games (200 by default), ZELK_SOAK_SEED the
// seed; a failure names the seed, game and step that replay it.
#include "clock_random.h"
#include "fakes.h"
#include "game.h"
#include "scoring.h"
#include "temp_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace zelk::test {
namespace {

// atoi turns a non-numeric value into 0, which plays no games.
int gamesToPlay() {
    const char* env = std::getenv("ZELK_SOAK_GAMES");
    return env != nullptr ? std::atoi(env) : 200;
}

unsigned soakSeed() {
    const char* env = std::getenv("ZELK_SOAK_SEED");
    return env != nullptr ? static_cast<unsigned>(std::strtoul(env, nullptr, 10)) : 20261215U;
}

class Soak {
public:
    // pieces_ and moves_ are seeded with seed and seed + 1, so the piece sequence and the player's
    // choices are separate streams that one seed replays. game_ is declared after dir_, platform_
    // and pieces_, so those are built before it.
    explicit Soak(unsigned seed)
        : seed_(seed), pieces_(seed), moves_(seed + 1),
          game_(platform_, pieces_, dir_.file("zelk.dat")) {}

    // steps counts from the start of the run across all games, and HasFailure stops the run at the
    // first failed check so the reported seed, game and step point to it.
    void playGames(int games) {
        platform_.nameToType = "soak";
        newGame();
        for (long steps = 1; gamesDone_ < games; ++steps) {
            step();
            check();
            if (::testing::Test::HasFailure()) {
                ADD_FAILURE() << "replay with ZELK_SOAK_SEED=" << seed_ << ": game "
                              << gamesDone_ + 1 << ", step " << steps;
                return;
            }
        }
    }

private:
    // Returns a value from 0 to n - 1, both ends included.
    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(moves_); }

    // Setting confirmAnswer makes reset's question answered yes; lastScore_ goes back to 0 so the
    // new game's lower score does not trip the "never falls" check.
    void newGame() {
        platform_.confirmAnswer = true;
        game_.tombol_resetClick();
        lastScore_ = 0;
    }

    // A finished game is counted, one time in four followed by a minimise, and then a new game
    // starts.
    void step() {
        if (game_.gameOver()) {
            ++gamesDone_;
            if (roll(4) == 0) {
                game_.ApplicationEvents1Minimize();
            }
            newGame();
            return;
        }
        const int scoreBefore = game_.score();
        // Out of 20 rolls: Left and Right take 3 each, Up takes 2, cases 8 to 13 take 1 each, and
        // the timer takes the remaining 6.
        switch (roll(20)) {
        case 0:
        case 1:
        case 2:
            game_.FormKeyDown(Key::Left);
            break;
        case 3:
        case 4:
        case 5:
            game_.FormKeyDown(Key::Right);
            break;
        case 6:
        case 7:
            game_.FormKeyDown(Key::Up);
            break;
        case 8:
            game_.FormKeyDown(Key::Space);
            break;
        case 9:
            game_.FormKeyDown(Key::Down);
            break;
        case 10:
            game_.FormKeyUp(Key::Down);
            break;
        case 11:
            game_.FormKeyDown(roll(2) == 0 ? Key::P : Key::Other);
            break;
        case 12:
            game_.Pause1Click();
            break;
        case 13:
            // A reset is tried on 1 in 1000 steps, and half the time it is declined; an accepted
            // reset returns early, skipping the row check below.
            if (roll(50) == 0) {
                platform_.confirmAnswer = roll(2) == 0;
                game_.tombol_resetClick();
                if (platform_.confirmAnswer) {
                    lastScore_ = 0;
                    return;
                }
            }
            break;
        default:
            game_.Timer1Timer();
            // The caption is compared only while the game runs.
            if (!game_.paused() && !game_.gameOver()) {
                EXPECT_EQ(game_.scoreCaption(), std::to_string(game_.score()));
            }
            break;
        }
        // A lock that cleared rows leaves row 1 free of settled blocks.
        if (game_.score() - scoreBefore >= 100) {
            for (int c = 1; c <= Game::cols; ++c) {
                EXPECT_FALSE(game_.board().isSettled(c, 1)) << "column " << c;
            }
        }
    }

    // Level and interval must match levelForScore at every step, falling back to 1 and 900 while
    // no threshold is passed.
    void check() {
        EXPECT_GE(game_.score(), lastScore_) << "the score never falls";
        lastScore_ = game_.score();
        const LevelLookup expected = levelForScore(game_.score());
        EXPECT_EQ(game_.level(), expected.passedAny ? expected.step.level : 1);
        EXPECT_EQ(game_.dropInterval(), expected.passedAny ? expected.step.dropInterval : 900);
        EXPECT_GE(game_.piecesSpawned(), 1);
        EXPECT_EQ(game_.pauseCoverShown(), game_.paused());

        // Counts active cells over the board and checks that each shown cell has a colour from 1
        // to 7.
        int active = 0;
        for (int r = 1; r <= Game::rows; ++r) {
            for (int c = 1; c <= Game::cols; ++c) {
                const Cell& cell = game_.board().at(c, r);
                active += cell.active;
                if (cell.active == 1) {
                    EXPECT_TRUE(cell.shown);
                }
                if (cell.shown) {
                    EXPECT_GE(cell.colour, 1);
                    EXPECT_LE(cell.colour, 7);
                }
            }
        }
        // At game over no cell may stay active and the platform must be disabled.
        if (game_.gameOver()) {
            EXPECT_EQ(active, 0);
            EXPECT_FALSE(platform_.enabled);
            return;
        }
        EXPECT_TRUE(platform_.enabled);
        EXPECT_EQ(active, 4) << "only the falling piece is active";
        // The falling piece's four cells must be shown, active, and coloured with its kind.
        EXPECT_GE(game_.pieceBonus(), bonusFloor);
        for (const CellPos& p : game_.pieceCells()) {
            const Cell& cell = game_.board().at(p.col, p.row);
            EXPECT_TRUE(cell.shown);
            EXPECT_EQ(cell.active, 1);
            EXPECT_EQ(cell.colour, game_.currentKind());
        }
    }

    unsigned seed_;
    TempDir dir_;
    FakePlatform platform_;
    SeededRandom pieces_;
    std::mt19937 moves_;
    Game game_;
    int gamesDone_ = 0;
    int lastScore_ = 0;
};

TEST(Soak, ScriptedPlayerKeepsEveryInvariant) {
    Soak soak(soakSeed());
    soak.playGames(gamesToPlay());
}

} // namespace
} // namespace zelk::test
