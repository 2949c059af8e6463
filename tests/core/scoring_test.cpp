/*
 * Tests the scoring rules through GameFixture, which starts games, fills board rows, presses keys,
 * and records the timer interval and timer restarts on a fake platform. The cases cover points
 * from steps, hard-drop distance and cleared rows; the per-piece bonus that Up costs; the level
 * table keyed by score thresholds; the doubling of row points; and how soft drop, key release and
 * locks set the drop interval.
 */
#include "game_fixture.h"
#include "scoring.h"

namespace zelk::test {
namespace {

// The score is the sum 8 + 15 + 200: 15 is the dropCount checked just above, and 200 is rowPoints
// for two full rows (100 doubled).
TEST_F(GameFixture, TwoStepsAHardDropOfFifteenAndTwoRowsAdd223) {
    startGame(5, 2);
    fillRow(17, {3, 4});
    fillRow(18, {3, 4});
    fillRow(19, {10});
    press(Key::Left, 2);
    ASSERT_EQ(pieceCells(), (CellSet{{3, 2}, {4, 2}, {3, 3}, {4, 3}}));
    dropAndLock();
    EXPECT_EQ(game->dropCount(), 15);
    EXPECT_EQ(game->score(), 8 + 15 + 200);
    EXPECT_EQ(game->score(), 223);
}

// A single Up lowers pieceBonus to 9 even while paused, yet rotation stays at 1; Left and Right
// change neither the bonus nor the piece cells.
TEST_F(GameFixture, UpCostsAPointEvenWhilePausedButSidewaysDoesNot) {
    startGame(2, 2);
    game->Pause1Click();
    press(Key::Up);
    EXPECT_EQ(game->pieceBonus(), 9);
    EXPECT_EQ(game->rotation(), 1) << "no turn while paused";
    press(Key::Left);
    press(Key::Right);
    EXPECT_EQ(game->pieceBonus(), 9);
    EXPECT_EQ(toSet(game->pieceCells()), toSet(entryCells(2)));
}

struct LevelCase {
    int score;
    int level;
    int interval;
};

class LevelTable : public ::testing::TestWithParam<LevelCase> {};

// passedAny is false only for level 1, and then step is not checked because no threshold has been
// passed.
TEST_P(LevelTable, ScoreStrictlyAboveEachThreshold) {
    const auto [score, level, interval] = GetParam();
    const LevelLookup found = levelForScore(score);
    EXPECT_EQ(found.passedAny, level > 1);
    if (level > 1) {
        EXPECT_EQ(found.step.level, level);
        EXPECT_EQ(found.step.dropInterval, interval);
    }
}

// A row on either side of every threshold: a level needs a score strictly above it.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, LevelTable,
    ::testing::Values(LevelCase{0, 1, 900}, LevelCase{5000, 1, 900}, LevelCase{5001, 2, 800},
                      LevelCase{10000, 2, 800}, LevelCase{10001, 3, 700}, LevelCase{15000, 3, 700},
                      LevelCase{15001, 4, 600}, LevelCase{30000, 4, 600}, LevelCase{30001, 5, 500},
                      LevelCase{35000, 5, 500}, LevelCase{35001, 6, 400}, LevelCase{40000, 6, 400},
                      LevelCase{40001, 7, 300}, LevelCase{45000, 7, 300}, LevelCase{45001, 8, 200},
                      LevelCase{50000, 8, 200}, LevelCase{50001, 9, 100}, LevelCase{55000, 9, 100},
                      LevelCase{55001, 10, 80}, LevelCase{60000, 10, 80}, LevelCase{60001, 11, 32},
                      LevelCase{2000000000, 11, 32}));

// Each extra row doubles the points: 1 row is 100, 3 rows 400, 4 rows 800, and 0 rows gives 0.
TEST(RowPoints, DoubleUpToEightHundred) {
    EXPECT_EQ(rowPoints(0), 0);
    EXPECT_EQ(rowPoints(1), 100);
    EXPECT_EQ(rowPoints(3), 400);
    EXPECT_EQ(rowPoints(4), 800);
}

// Holding Down assigns 32 again on every repeat, so timerRestarts must not move; releasing Down
// restores level 1's 900.
TEST_F(GameFixture, SoftDropSetsThirtyTwoAndReleaseRestoresTheLevelInterval) {
    startGame(5, 2);
    EXPECT_EQ(platform.interval, 900);
    press(Key::Down);
    EXPECT_EQ(platform.interval, 32);
    const int restarts = platform.timerRestarts;
    press(Key::Down, 5); // auto-repeat assigns the same value: no restart
    EXPECT_EQ(platform.timerRestarts, restarts);
    game->FormKeyUp(Key::Down);
    EXPECT_EQ(platform.interval, 900);
}

// The lock puts back the level interval even though Down was never released.
TEST_F(GameFixture, LockSetsTheLevelIntervalAgainDuringASoftDrop) {
    startGame(5, 2);
    press(Key::Down);
    dropAndLock();
    EXPECT_EQ(platform.interval, 900);
}

// Every lock here is made with Down held; the one that passes 5,000 points
// brings level 2 and its interval at once.
TEST_F(GameFixture, ALockPassingFiveThousandDuringASoftDropSetsLevelTwo) {
    // Stopping first above 4850 and at or below 5000 means the next scoring lock is the one that
    // crosses 5000.
    startGame(7, 7);
    clearRowsUntilScoreAbove(4850);
    ASSERT_LE(game->score(), 5000) << "one more lock must cross the threshold";
    ASSERT_EQ(game->level(), 1);
    EXPECT_EQ(platform.interval, 900);
    clearRowsUntilScoreAbove(5000);
    EXPECT_EQ(game->level(), 2);
    EXPECT_EQ(platform.interval, 800);
    EXPECT_EQ(game->levelCaption(), "LEVEL 2");
}

} // namespace
} // namespace zelk::test
