#include "game_fixture.h"

namespace zelk::test {
namespace {

struct TurnCase {
    int kind;
    int turnsHome;
};

class RotationTurns : public GameFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotationTurns, FullCycleReturnsHomeAndKeepsThePivot) {
    const auto [kind, turnsHome] = GetParam();
    startGame(kind, 1);
    for (int i = 0; i < 4; ++i) {
        game->Timer1Timer(); // room to turn
    }
    const CellSet home = pieceCells();
    for (int i = 1; i <= turnsHome; ++i) {
        press(Key::Up);
        if (i < turnsHome) {
            EXPECT_NE(pieceCells(), home) << "turn " << i;
        }
    }
    EXPECT_EQ(pieceCells(), home);
    EXPECT_EQ(shownCells(game->board()), home);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RotationTurns,
                         ::testing::Values(TurnCase{1, 4}, TurnCase{2, 4}, TurnCase{6, 4},
                                           TurnCase{3, 2}, TurnCase{4, 2}, TurnCase{7, 2},
                                           TurnCase{5, 1}));

TEST_F(GameFixture, FirstTurnOfKindOneFollowsTheTable) {
    startGame(1, 1); // (5,2) (6,2) (7,2) (5,3), pivot cell 2 at (6,2)
    press(Key::Up);
    EXPECT_EQ(game->rotation(), 2);
    const PieceCells expected{{{6, 1}, {6, 2}, {6, 3}, {7, 3}}};
    EXPECT_EQ(game->pieceCells(), expected);
}

TEST_F(GameFixture, SquareNeverMoves) {
    startGame(5, 1);
    const PieceCells home = game->pieceCells();
    press(Key::Up, 5);
    EXPECT_EQ(game->pieceCells(), home);
}

// A vertical bar in column c turns back to horizontal only for c in 3..9.
TEST_F(GameFixture, BarTurnsRefusedAtTheWallsWithStateRestored) {
    startGame(7, 1);
    ticks(2); // rows 4: vertical layout reaches row 3..6
    press(Key::Up);
    ASSERT_EQ(game->rotation(), 2);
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
    ticks(17); // row 19: the vertical layout would reach row 21
    ASSERT_EQ(pieceCells(), (CellSet{{4, 19}, {5, 19}, {6, 19}, {7, 19}}));
    press(Key::Up);
    EXPECT_EQ(game->rotation(), 1);
    EXPECT_EQ(pieceCells(), (CellSet{{4, 19}, {5, 19}, {6, 19}, {7, 19}}));
}

TEST_F(GameFixture, TurnOntoASettledBlockIsUndoneAndSucceedsOnceTheWayIsClear) {
    startGame(1, 1); // turn to state 2 needs (6,1) (6,3) (7,3)
    game->placeSettledBlock(7, 3, 4);
    const PieceCells home = game->pieceCells();
    press(Key::Up);
    EXPECT_EQ(game->pieceCells(), home);
    EXPECT_EQ(game->rotation(), 1);
    EXPECT_EQ(game->pieceBonus(), 9) << "a refused turn still costs a point";

    press(Key::Left);
    press(Key::Up);
    EXPECT_EQ(game->rotation(), 2);
    const PieceCells expected{{{5, 1}, {5, 2}, {5, 3}, {6, 3}}};
    EXPECT_EQ(game->pieceCells(), expected);
}

} // namespace
} // namespace zelk::test
