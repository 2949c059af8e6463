/*
 * Checks how a piece comes onto the board: the cells each of the seven kinds takes on entry and in
 * the preview, how a draw of 0 is treated, that the random source is reseeded at every spawn, how
 * a new game draws its pieces, and which settled cells stop a piece from entering. Each test
 * starts a game through the fixture with a given current and next kind. It then drives the game
 * with drops, key presses and timer ticks, and reads back the board, the preview and the game
 * state.
 */
#include "game_fixture.h"

namespace zelk::test {
namespace {

struct SpawnCase {
    int kind;
    CellSet entry;   // on the board
    CellSet preview; // when it is the next kind
};

// Runs once for each SpawnCase listed below, each time on a fresh fixture.
class SpawnTest : public GameFixture, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(SpawnTest, PieceEntersAtItsCellsAndPreviewShowsTheNextKind) {
    const SpawnCase& c = GetParam();
    // Current and next are the same kind, so one case checks both where that kind enters the board
    // and how it looks in the preview.
    startGame(c.kind, c.kind);

    EXPECT_EQ(game->currentKind(), c.kind);
    EXPECT_EQ(game->nextKind(), c.kind);
    EXPECT_EQ(game->rotation(), 1);
    EXPECT_EQ(pieceCells(), c.entry);
    EXPECT_EQ(shownCells(game->board()), c.entry);
    for (const auto& [col, row] : c.entry) {
        const Cell& cell = game->board().at(col, row);
        EXPECT_EQ(cell.active, 1);
        EXPECT_EQ(cell.colour, c.kind);
        EXPECT_EQ(cell.picture, c.kind);
    }
    EXPECT_EQ(shownCells(game->preview()), c.preview);
    // Preview cells carry the kind's picture but colour 0, while board cells also take the kind as
    // their colour.
    for (const auto& [col, row] : c.preview) {
        EXPECT_EQ(game->preview().at(col, row).picture, c.kind);
        EXPECT_EQ(game->preview().at(col, row).colour, 0);
    }
}

// The designed entry and preview cells, written out.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, SpawnTest,
    ::testing::Values(
        SpawnCase{1, {{5, 2}, {6, 2}, {7, 2}, {5, 3}}, {{2, 2}, {3, 2}, {4, 2}, {2, 3}}},
        SpawnCase{2, {{5, 2}, {6, 2}, {7, 2}, {6, 3}}, {{2, 2}, {3, 2}, {4, 2}, {3, 3}}},
        SpawnCase{3, {{5, 3}, {6, 3}, {6, 2}, {7, 2}}, {{2, 2}, {3, 2}, {3, 1}, {4, 1}}},
        SpawnCase{4, {{5, 2}, {6, 2}, {6, 3}, {7, 3}}, {{2, 1}, {3, 1}, {3, 2}, {4, 2}}},
        SpawnCase{5, {{5, 2}, {6, 2}, {5, 3}, {6, 3}}, {{2, 1}, {3, 1}, {2, 2}, {3, 2}}},
        SpawnCase{6, {{5, 2}, {6, 2}, {7, 2}, {7, 3}}, {{2, 2}, {3, 2}, {4, 2}, {4, 3}}},
        SpawnCase{7, {{4, 2}, {5, 2}, {6, 2}, {7, 2}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}}));

TEST(PieceTables, EntryAndPreviewMatchTheDesign) {
    const PieceCells kind7{{{4, 2}, {5, 2}, {6, 2}, {7, 2}}};
    EXPECT_EQ(entryCells(7), kind7);
    const PieceCells kind3Preview{{{2, 2}, {3, 2}, {3, 1}, {4, 1}}};
    EXPECT_EQ(previewCells(3), kind3Preview);
    EXPECT_EQ(colourWord(1), "merah");
    EXPECT_EQ(colourWord(7), "abuabu");
}

TEST_F(GameFixture, DrawOfZeroCountsAsKindOneAndEverySpawnReseeds) {
    startGame(0, 0);
    EXPECT_EQ(game->currentKind(), 1);
    EXPECT_EQ(game->nextKind(), 1);
    EXPECT_EQ(random.reseeds, 1);
    queueNext(4);
    dropAndLock();
    EXPECT_EQ(random.reseeds, 2);
    EXPECT_EQ(game->currentKind(), 1) << "the old preview comes in once the score is above 0";
    EXPECT_EQ(game->nextKind(), 4);
}

TEST_F(GameFixture, FirstPieceOfANewGameIsDrawnAfreshNotTakenFromThePreview) {
    startGame(7, 3);
    dropAndLock(); // score is now above 0
    platform.confirmAnswer = true;
    random.script = {6, 2}; // next, then first piece
    // The scripted answer confirms the reset; the first draw goes to the preview and the second to
    // the piece, so the old preview (3) is not used.
    game->tombol_resetClick();
    EXPECT_EQ(game->currentKind(), 2);
    EXPECT_EQ(game->nextKind(), 6);
    EXPECT_EQ(shownCells(game->preview()), toSet(previewCells(6)));
}

TEST_F(GameFixture, SettledBlockInOneEntryCellEndsTheGameButRowOneDoesNot) {
    platform.nameToType = "";
    startGame(5, 5);
    // These are row 1 above the square's entry cells (5,2), (6,2), (5,3), (6,3) and column 4
    // beside them, none of them an entry cell.
    game->placeSettledBlock(5, 1, 2);
    game->placeSettledBlock(6, 1, 2);
    game->placeSettledBlock(4, 3, 2);
    dropAndLock();
    EXPECT_FALSE(game->gameOver()) << "cells around the entry do not count";

    press(Key::Right, 3); // out of the way, so one entry cell can be taken
    // (6, 3) is one of the kind-5 entry cells, so the next square cannot come in.
    game->placeSettledBlock(6, 3, 2);
    dropAndLock();
    EXPECT_TRUE(game->gameOver());
    EXPECT_EQ(game->state(), GameState::Over);
    EXPECT_FALSE(platform.enabled);
}

TEST_F(GameFixture, FailedSpawnLeavesTheNewPieceUndrawnAndThePreviewUpdated) {
    platform.nameToType = "";
    startGame(5, 7);
    // With row 4 filled under it, the square locks where it enters, and kind 7's entry row 2
    // overlaps the square's cells (5,2) and (6,2).
    fillRow(4, {1});
    queueNext(2);
    const CellSet before = shownCells(game->board());
    game->Timer1Timer(); // the square rests on row 4 and locks in its entry cells
    ASSERT_TRUE(game->gameOver());
    EXPECT_EQ(shownCells(game->board()), before) << "the kind-7 piece is not shown";
    EXPECT_EQ(shownCells(game->preview()), toSet(previewCells(2)));
    EXPECT_TRUE(game->landed());
    // The failed piece still holds its entry cells, and the spawn count stays at the first
    // piece's.
    EXPECT_EQ(toSet(game->pieceCells()), toSet(entryCells(7)));
    EXPECT_EQ(game->piecesSpawned(), 1);
}

} // namespace
} // namespace zelk::test
