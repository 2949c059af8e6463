#include "game_fixture.h"

namespace zelk::test {
namespace {

TEST_F(GameFixture, SidewaysStepsStopAtBothWallsWithoutCostingBonus) {
    startGame(7, 1); // columns 4..7
    press(Key::Left, 3);
    EXPECT_EQ(pieceCells(), (CellSet{{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(game->pieceBonus(), 7);
    press(Key::Left);
    EXPECT_EQ(pieceCells(), (CellSet{{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(game->pieceBonus(), 7);

    press(Key::Right, 6);
    EXPECT_EQ(pieceCells(), (CellSet{{7, 2}, {8, 2}, {9, 2}, {10, 2}}));
    EXPECT_EQ(game->pieceBonus(), 4) << "the bonus stops at its floor";
    press(Key::Right);
    EXPECT_EQ(pieceCells(), (CellSet{{7, 2}, {8, 2}, {9, 2}, {10, 2}}));
}

TEST_F(GameFixture, ASingleSettledBlockBesideOneCellRefusesTheStep) {
    startGame(1, 1); // (5,2) (6,2) (7,2) (5,3)
    game->placeSettledBlock(4, 3, 2);
    press(Key::Left);
    EXPECT_EQ(toSet(game->pieceCells()), toSet(entryCells(1)));
    EXPECT_EQ(game->pieceBonus(), 10);
    press(Key::Right);
    EXPECT_EQ(pieceCells(), (CellSet{{6, 2}, {7, 2}, {8, 2}, {6, 3}}));
    EXPECT_EQ(game->pieceBonus(), 9);
}

TEST_F(GameFixture, OtherKeysRedrawThePieceInPlace) {
    startGame(2, 1);
    const Grid before = game->board();
    press(Key::Other);
    EXPECT_EQ(game->board(), before);
    EXPECT_EQ(game->pieceBonus(), 10);
}

} // namespace
} // namespace zelk::test
