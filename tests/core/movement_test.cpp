/*
 * Tests sideways steps: walls and settled blocks directly beside the piece refuse a step. Each
 * step taken lowers the piece bonus by one, down to a floor of 4, and a refused step costs
 * nothing. Keys other than the movement keys redraw the piece where it is.
 */
#include "game_fixture.h"

namespace zelk::test {
namespace {

TEST_F(GameFixture, SidewaysStepsStopAtBothWallsWithoutCostingBonus) {
    startGame(7, 1); // columns 4..7
    // Three steps take the bar from columns 4-7 to 1-4, lowering the bonus from 10 to 7; the
    // fourth press meets the wall and costs nothing.
    press(Key::Left, 3);
    EXPECT_EQ(pieceCells(), (CellSet{{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(game->pieceBonus(), 7);
    press(Key::Left);
    EXPECT_EQ(pieceCells(), (CellSet{{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(game->pieceBonus(), 7);

    // Six steps reach columns 7-10, which would take the bonus to 1, but it stops at 4.
    press(Key::Right, 6);
    EXPECT_EQ(pieceCells(), (CellSet{{7, 2}, {8, 2}, {9, 2}, {10, 2}}));
    EXPECT_EQ(game->pieceBonus(), 4) << "the bonus stops at its floor";
    press(Key::Right);
    EXPECT_EQ(pieceCells(), (CellSet{{7, 2}, {8, 2}, {9, 2}, {10, 2}}));
}

struct SideStep {
    const char* what;
    Key key;
    CellPos block;
    CellSet after; // kind 1 enters at (5,2) (6,2) (7,2) (5,3)
};

// Lets test output name each case by its description instead of its bytes.
void PrintTo(const SideStep& c, std::ostream* os) {
    *os << c.what;
}

class SideSteps : public GameFixture, public ::testing::WithParamInterface<SideStep> {};

// Only a block right beside a cell of the piece refuses a step; one
// diagonally below it does not.
TEST_P(SideSteps, AreRefusedOnlyByABlockBeside) {
    const SideStep& c = GetParam();
    startGame(1, 1);
    game->placeSettledBlock(c.block.col, c.block.row, 2);
    press(c.key);
    EXPECT_EQ(pieceCells(), c.after);
    // A moved piece has spent one point of its starting bonus of 10.
    const bool moved = c.after != CellSet{{5, 2}, {6, 2}, {7, 2}, {5, 3}};
    EXPECT_EQ(game->pieceBonus(), moved ? 9 : 10);
}

// The kind-1 piece at its entry place; leftOne and rightOne are the same cells shifted one column
// either way.
const CellSet stays{{5, 2}, {6, 2}, {7, 2}, {5, 3}};
const CellSet leftOne{{4, 2}, {5, 2}, {6, 2}, {4, 3}};
const CellSet rightOne{{6, 2}, {7, 2}, {8, 2}, {6, 3}};

INSTANTIATE_TEST_SUITE_P(
    BothWays, SideSteps,
    ::testing::Values(SideStep{"left, beside the lower cell", Key::Left, {4, 3}, stays},
                      SideStep{"left, beside the upper row", Key::Left, {4, 2}, stays},
                      SideStep{"left, diagonally below", Key::Left, {4, 4}, leftOne},
                      SideStep{"right, beside the upper row", Key::Right, {8, 2}, stays},
                      SideStep{"right, beside the lower cell", Key::Right, {6, 3}, stays},
                      SideStep{"right, diagonally below", Key::Right, {8, 3}, rightOne}));

// Turned upright, the long piece reaches the top row; only the walls and
// settled blocks stop a sideways step, not the top edge.
TEST_F(GameFixture, APieceInTheTopRowStillStepsSideways) {
    // Turned, the bar stands in column 6, rows 1 to 4, with its top cell in row 1.
    startGame(7, 1);
    press(Key::Up);
    ASSERT_EQ(pieceCells(), (CellSet{{6, 1}, {6, 2}, {6, 3}, {6, 4}}));
    press(Key::Left);
    EXPECT_EQ(pieceCells(), (CellSet{{5, 1}, {5, 2}, {5, 3}, {5, 4}}));
    press(Key::Right, 2);
    EXPECT_EQ(pieceCells(), (CellSet{{7, 1}, {7, 2}, {7, 3}, {7, 4}}));
}

// Key::Other must leave the board identical and the bonus at 10.
TEST_F(GameFixture, OtherKeysRedrawThePieceInPlace) {
    startGame(2, 1);
    const Grid before = game->board();
    press(Key::Other);
    EXPECT_EQ(game->board(), before);
    EXPECT_EQ(game->pieceBonus(), 10);
}

} // namespace
} // namespace zelk::test
