#include "game_fixture.h"

namespace zelk::test {
namespace {

// Squares dropped one on another in columns 5-6: the k-th falls 17 - 2(k - 1)
// rows, the ninth rests in rows 3-4 and the tenth cannot enter.
TEST_F(GameFixture, StackedSquaresPlayToGameOverWithTheHandComputedScore) {
    platform.nameToType = "Ada";
    startGame(5, 5);
    int expected = 0;
    for (int k = 1; k <= 9; ++k) {
        ASSERT_FALSE(game->gameOver()) << "piece " << k;
        dropAndLock();
        expected += 10 + 17 - 2 * (k - 1);
    }
    EXPECT_EQ(expected, 171);
    EXPECT_TRUE(game->gameOver());
    EXPECT_EQ(game->score(), 171);
    EXPECT_EQ(game->scoreCaption(), "171");
    EXPECT_EQ(game->piecesSpawned(), 9);
    EXPECT_EQ(platform.messages, std::vector<std::string>{"GAME OVER"});
    ASSERT_EQ(platform.shownTables.size(), 1U);
    EXPECT_EQ(platform.shownTables[0].names[0], "Ada");
    EXPECT_EQ(platform.shownTables[0].scores[0], 171);

    // Nothing moves any more: keys and ticks are ignored.
    const Grid board = game->board();
    press(Key::Left);
    press(Key::P);
    ticks(3);
    EXPECT_EQ(game->board(), board);
    EXPECT_FALSE(game->paused());
}

} // namespace
} // namespace zelk::test
