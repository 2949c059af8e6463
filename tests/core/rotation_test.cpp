/*
 * Tests Up turns: for each kind, the rotation state and cells after each of four turns, with
 * states cycling 2, 3, 4, 1. The square never moves. A turn blocked by a wall, the floor or a
 * settled block leaves both the cells and the state as they were. A turn costs a point of the
 * piece bonus even when it is refused.
 */
#include "game_fixture.h"

namespace zelk::test {
namespace {

// Each turn pairs the expected rotation state with the expected cells, listed in the order of
// successive Up presses.
struct TurnCase {
    int kind;
    std::array<std::pair<int, CellSet>, 4> turns; // the state and the cells after each Up
};

class RotationTable : public GameFixture, public ::testing::WithParamInterface<TurnCase> {};

// Four turns from the entry place moved four rows down, each compared with the
// cells the rotation table gives, written out.
TEST_P(RotationTable, EachTurnPlacesTheCellsTheTableGives) {
    const TurnCase& c = GetParam();
    startGame(c.kind, 1);
    // Four rows down, every turn has room above the entry rows, so no case is refused by the top
    // edge.
    ticks(4);
    for (const auto& [state, cells] : c.turns) {
        press(Key::Up);
        EXPECT_EQ(game->rotation(), state) << "kind " << c.kind;
        EXPECT_EQ(pieceCells(), cells) << "kind " << c.kind << ", state " << state;
        // The board must show exactly the piece's cells, so no cell of an earlier state is left
        // drawn.
        EXPECT_EQ(shownCells(game->board()), cells);
    }
}

// Kind 5 is the square, tested separately; kinds 3, 4 and 7 have only two layouts, so states 2 and
// 4 match, as do states 3 and 1.
INSTANTIATE_TEST_SUITE_P(KindsAndStates, RotationTable,
                         ::testing::Values(TurnCase{1,
                                                    {{{2, {{6, 5}, {6, 6}, {6, 7}, {7, 7}}},
                                                      {3, {{5, 6}, {6, 6}, {7, 5}, {7, 6}}},
                                                      {4, {{5, 5}, {6, 5}, {6, 6}, {6, 7}}},
                                                      {1, {{5, 6}, {5, 7}, {6, 6}, {7, 6}}}}}},
                                           TurnCase{2,
                                                    {{{2, {{6, 5}, {6, 6}, {6, 7}, {7, 6}}},
                                                      {3, {{5, 6}, {6, 5}, {6, 6}, {7, 6}}},
                                                      {4, {{5, 6}, {6, 5}, {6, 6}, {6, 7}}},
                                                      {1, {{5, 6}, {6, 6}, {6, 7}, {7, 6}}}}}},
                                           TurnCase{3,
                                                    {{{2, {{6, 6}, {6, 7}, {7, 7}, {7, 8}}},
                                                      {3, {{5, 7}, {6, 6}, {6, 7}, {7, 6}}},
                                                      {4, {{6, 6}, {6, 7}, {7, 7}, {7, 8}}},
                                                      {1, {{5, 7}, {6, 6}, {6, 7}, {7, 6}}}}}},
                                           TurnCase{4,
                                                    {{{2, {{5, 7}, {5, 8}, {6, 6}, {6, 7}}},
                                                      {3, {{5, 6}, {6, 6}, {6, 7}, {7, 7}}},
                                                      {4, {{5, 7}, {5, 8}, {6, 6}, {6, 7}}},
                                                      {1, {{5, 6}, {6, 6}, {6, 7}, {7, 7}}}}}},
                                           TurnCase{6,
                                                    {{{2, {{6, 5}, {6, 6}, {6, 7}, {7, 5}}},
                                                      {3, {{5, 5}, {5, 6}, {6, 6}, {7, 6}}},
                                                      {4, {{5, 7}, {6, 5}, {6, 6}, {6, 7}}},
                                                      {1, {{5, 6}, {6, 6}, {7, 6}, {7, 7}}}}}},
                                           TurnCase{7,
                                                    {{{2, {{6, 5}, {6, 6}, {6, 7}, {6, 8}}},
                                                      {3, {{4, 6}, {5, 6}, {6, 6}, {7, 6}}},
                                                      {4, {{6, 5}, {6, 6}, {6, 7}, {6, 8}}},
                                                      {1, {{4, 6}, {5, 6}, {6, 6}, {7, 6}}}}}}));

TEST_F(GameFixture, FirstTurnOfKindOneFollowsTheTable) {
    // The turn to state 2 puts the cells at (6,1) (6,2) (6,3) (7,3), around the pivot at (6,2).
    startGame(1, 1); // (5,2) (6,2) (7,2) (5,3), pivot cell 2 at (6,2)
    press(Key::Up);
    EXPECT_EQ(game->rotation(), 2);
    const PieceCells expected{{{6, 1}, {6, 2}, {6, 3}, {7, 3}}};
    EXPECT_EQ(game->pieceCells(), expected);
}

TEST_F(GameFixture, SquareNeverMoves) {
    startGame(5, 1);
    const PieceCells home = game->pieceCells();
    // Five presses go past a full cycle; the cells must never change.
    press(Key::Up, 5);
    EXPECT_EQ(game->pieceCells(), home);
}

// A vertical bar in column c turns back to horizontal only for c in 3..9.
TEST_F(GameFixture, BarTurnsRefusedAtTheWallsWithStateRestored) {
    // Horizontal again, the bar takes columns c-2 to c+1, so it fits only while c-2 >= 1 and c+1
    // <= 10, which gives c from 3 to 9.
    startGame(7, 1);
    ticks(2); // rows 4: vertical layout reaches row 3..6
    press(Key::Up);
    ASSERT_EQ(game->rotation(), 2);
    // Five steps take the vertical bar from column 6 to column 1.
    press(Key::Left, 5); // column 1
    const PieceCells atWall = game->pieceCells();
    press(Key::Up);
    EXPECT_EQ(game->pieceCells(), atWall);
    EXPECT_EQ(game->rotation(), 2);
    press(Key::Right);
    press(Key::Up); // column 2 still too close
    EXPECT_EQ(game->rotation(), 2);
    press(Key::Right);
    press(Key::Up); // column 3: fits
    EXPECT_EQ(game->rotation(), 3);

    press(Key::Up);
    // From column 3, nine presses are more than needed; the wall stops the bar at column 10, where
    // c+1 = 11 is out.
    press(Key::Right, 9); // vertical at column 10
    const PieceCells right = game->pieceCells();
    press(Key::Up);
    EXPECT_EQ(game->pieceCells(), right);
    EXPECT_EQ(game->rotation(), 4);
    press(Key::Left);
    press(Key::Up); // column 9 fits, and the state after 4 is 1
    EXPECT_EQ(game->rotation(), 1);
}

TEST_F(GameFixture, HorizontalBarNearTheFloorCannotTurn) {
    startGame(7, 1);
    // At row 19 the vertical layout would span rows 18 to 21, past the floor at row 20, so the
    // turn is refused.
    ticks(17); // row 19: the vertical layout would reach row 21
    ASSERT_EQ(pieceCells(), (CellSet{{4, 19}, {5, 19}, {6, 19}, {7, 19}}));
    press(Key::Up);
    EXPECT_EQ(game->rotation(), 1);
    EXPECT_EQ(pieceCells(), (CellSet{{4, 19}, {5, 19}, {6, 19}, {7, 19}}));
}

TEST_F(GameFixture, TurnOntoASettledBlockIsUndoneAndSucceedsOnceTheWayIsClear) {
    startGame(1, 1); // turn to state 2 needs (6,1) (6,3) (7,3)
    // The settled block takes (7,3), one of the cells state 2 needs.
    game->placeSettledBlock(7, 3, 4);
    const PieceCells home = game->pieceCells();
    press(Key::Up);
    EXPECT_EQ(game->pieceCells(), home);
    EXPECT_EQ(game->rotation(), 1);
    EXPECT_EQ(game->pieceBonus(), 9) << "a refused turn still costs a point";

    // One step left (bonus down to 8) moves the needed cells to (5,1) (5,3) (6,3), all empty, so
    // the turn now succeeds.
    press(Key::Left);
    press(Key::Up);
    EXPECT_EQ(game->rotation(), 2);
    const PieceCells expected{{{5, 1}, {5, 2}, {5, 3}, {6, 3}}};
    EXPECT_EQ(game->pieceCells(), expected);
}

} // namespace
} // namespace zelk::test
