/*
 * Tests how timer ticks move the falling piece: each Timer1Timer call lowers it one row, and the
 * piece locks one tick after it comes to rest. The locking tick settles its cells, clears full
 * rows, scores the lock and spawns the next piece. The fixture's helpers lay out settled rows
 * (settle, fillRow), drive ticks and keys, and render the bottom rows as text with '#' for filled
 * cells. Scores in these tests add up as the piece bonus, plus one point per row dropped, plus 200
 * for two cleared rows or 800 for four.
 */
#include "game_fixture.h"

namespace zelk::test {
namespace {

TEST_F(GameFixture, PieceReachingTheFloorIsLockedByTheFollowingTick) {
    startGame(5, 2); // rows 2-3
    // The square starts in rows 2-3, so 17 ticks bring it to rows 19-20, on the floor but not yet
    // locked.
    ticks(17);
    EXPECT_EQ(pieceCells(), (CellSet{{5, 19}, {6, 19}, {5, 20}, {6, 20}}));
    EXPECT_EQ(game->board().at(5, 20).active, 1) << "still falling for one more interval";
    EXPECT_EQ(game->piecesSpawned(), 1);

    // This is the locking tick: the cells become settled, the second piece (kind 2) spawns, and
    // the square's untouched bonus of 10 is scored.
    game->Timer1Timer();
    EXPECT_EQ(game->board().at(5, 20).active, 0);
    EXPECT_TRUE(game->board().isSettled(6, 19));
    EXPECT_EQ(game->piecesSpawned(), 2);
    EXPECT_EQ(game->currentKind(), 2);
    EXPECT_EQ(game->score(), 10);
    EXPECT_EQ(game->scoreCaption(), "10");
    EXPECT_EQ(game->levelCaption(), "LEVEL 1");
}

TEST_F(GameFixture, PieceMovedOffItsRestFallsOnInsteadOfLocking) {
    startGame(5, 2);
    // Row 10 is filled except for columns 1 and 2, so the square rests on the row after six ticks.
    fillRow(10, {1, 2});
    ticks(6);            // rows 8-9, resting on row 10
    // Four steps move the square from columns 5-6 to 1-2; with nothing under it now, the next tick
    // lowers it instead of locking it.
    press(Key::Left, 4); // over the gap
    game->Timer1Timer();
    EXPECT_EQ(pieceCells(), (CellSet{{1, 9}, {2, 9}, {1, 10}, {2, 10}}));
    EXPECT_EQ(game->piecesSpawned(), 1);
}

TEST_F(GameFixture, LockFillingRowsNineteenAndTwentyClearsBoth) {
    startGame(5, 2);
    settle({"#.........",   // 18
            "####..####",   // 19
            "####..####"}); // 20
    dropAndLock();
    EXPECT_EQ(bottomRows(3), "..........\n"
                             "..........\n"
                             "#.........\n")
        << "row 18 moved down two rows";
    // 10 for the untouched square, 17 for the rows dropped from rows 2-3 to rows 19-20, and 200
    // for the two cleared rows.
    EXPECT_EQ(game->score(), 10 + 17 + 200);
    // Row 1 must hold no settled cell, showing the clear brought nothing down into the top row.
    for (int c = 1; c <= Game::cols; ++c) {
        EXPECT_FALSE(game->board().at(c, 1).shown && game->board().at(c, 1).active == 0);
    }
}

TEST_F(GameFixture, RowsEighteenAndTwentyClearWhileRowNineteenDropsToTheBottom) {
    startGame(7, 2);
    settle({"#####.####",   // 18
            "#####..###",   // 19
            "#####.####"}); // 20
    // The bar fills column 6 of rows 18 to 20; rows 18 and 20 become full, but row 19 keeps its
    // gap at column 7.
    press(Key::Up);         // vertical in column 6, rows 1..4
    dropAndLock();          // rows 17..20
    // 9 is the bonus after one turn, 16 is the drop from rows 1-4 to rows 17-20, and 200 is for
    // the two cleared rows.
    EXPECT_EQ(game->score(), 9 + 16 + 200);
    // Old row 19, its gap at 6 filled by the bar, is now row 20; the bar's top
    // cell from row 17 is now row 19.
    EXPECT_EQ(bottomRows(4), "..........\n"
                             "..........\n"
                             ".....#....\n"
                             "######.###\n");
    // Cells keep their colour as they move down: the bar's cell is 7 and the settled block's is 3.
    EXPECT_EQ(game->board().at(6, 20).colour, 7);
    EXPECT_EQ(game->board().at(1, 20).colour, 3);
}

TEST_F(GameFixture, FourRowClearScoresEightHundredAndEmptiesRowOne) {
    startGame(7, 2);
    for (int r = 17; r <= 20; ++r) {
        fillRow(r, {6});
    }
    press(Key::Up);
    dropAndLock();
    EXPECT_EQ(game->score(), 9 + 16 + 800);
    // All four rows 17 to 20 clear, so nothing but the next spawned piece is shown.
    EXPECT_EQ(shownCells(game->board()), toSet(entryCells(2))) << "only the new piece is left";
}

// The bar falls from row 2 to row 20, 18 rows, making its bonus 10 + 18 = 28; the score is only
// added on the next tick.
TEST_F(GameFixture, HardDropOfTheBarMovesEighteenRows) {
    startGame(7, 2);
    press(Key::Space);
    EXPECT_EQ(game->dropCount(), 18);
    EXPECT_EQ(game->pieceBonus(), 28);
    EXPECT_TRUE(game->landed());
    EXPECT_EQ(pieceCells(), (CellSet{{4, 20}, {5, 20}, {6, 20}, {7, 20}}));
    press(Key::Left); // ignored once landed
    EXPECT_EQ(pieceCells(), (CellSet{{4, 20}, {5, 20}, {6, 20}, {7, 20}}));
    game->Timer1Timer();
    EXPECT_EQ(game->score(), 28);
}

// While the game is paused, ticks and the drop key leave the piece where it was.
TEST_F(GameFixture, TicksAndADropWhilePausedChangeNothing) {
    startGame(5, 2);
    game->Timer1Timer();
    game->Pause1Click();
    const Position paused = game->position();
    ticks(30);
    press(Key::Space);
    EXPECT_EQ(game->position(), paused);
}

TEST_F(GameFixture, TicksAfterTheGameEndedChangeNothing) {
    platform.nameToType = "";
    playStackedSquaresToGameOver();
    const Position over = game->position();
    ticks(30);
    EXPECT_EQ(game->position(), over);
}

} // namespace
} // namespace zelk::test
