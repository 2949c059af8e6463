#include "game_fixture.h"

namespace zelk::test {
namespace {

class SpawnTest : public GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SpawnTest, PieceEntersAtItsCellsAndPreviewShowsTheNextKind) {
    const int kind = GetParam();
    const int next = kind % 7 + 1;
    startGame(kind, next);

    EXPECT_EQ(game->currentKind(), kind);
    EXPECT_EQ(game->nextKind(), next);
    EXPECT_EQ(game->rotation(), 1);
    EXPECT_EQ(pieceCells(), toSet(entryCells(kind)));
    EXPECT_EQ(shownCells(game->board()), toSet(entryCells(kind)));
    for (const CellPos& p : entryCells(kind)) {
        const Cell& cell = game->board().at(p.col, p.row);
        EXPECT_EQ(cell.active, 1);
        EXPECT_EQ(cell.colour, kind);
        EXPECT_EQ(cell.picture, kind);
    }
    EXPECT_EQ(shownCells(game->preview()), toSet(previewCells(next)));
    for (const CellPos& p : previewCells(next)) {
        EXPECT_EQ(game->preview().at(p.col, p.row).picture, next);
        EXPECT_EQ(game->preview().at(p.col, p.row).colour, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, SpawnTest, ::testing::Range(1, 8));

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
    game->tombol_resetClick();
    EXPECT_EQ(game->currentKind(), 2);
    EXPECT_EQ(game->nextKind(), 6);
    EXPECT_EQ(shownCells(game->preview()), toSet(previewCells(6)));
}

TEST_F(GameFixture, SettledBlockInOneEntryCellEndsTheGameButRowOneDoesNot) {
    startGame(5, 5);
    game->placeSettledBlock(5, 1, 2);
    game->placeSettledBlock(6, 1, 2);
    game->placeSettledBlock(4, 3, 2);
    dropAndLock();
    EXPECT_FALSE(game->gameOver()) << "cells around the entry do not count";

    press(Key::Right, 3); // out of the way, so one entry cell can be taken
    game->placeSettledBlock(6, 3, 2);
    dropAndLock();
    EXPECT_TRUE(game->gameOver());
    EXPECT_EQ(game->state(), GameState::Over);
    EXPECT_FALSE(platform.enabled);
}

TEST_F(GameFixture, FailedSpawnLeavesTheNewPieceUndrawnAndThePreviewUpdated) {
    startGame(5, 7);
    fillRow(4, {1});
    queueNext(2);
    const CellSet before = shownCells(game->board());
    game->Timer1Timer(); // the square rests on row 4 and locks in its entry cells
    ASSERT_TRUE(game->gameOver());
    EXPECT_EQ(shownCells(game->board()), before) << "the kind-7 piece is not shown";
    EXPECT_EQ(shownCells(game->preview()), toSet(previewCells(2)));
    EXPECT_TRUE(game->landed());
    EXPECT_EQ(toSet(game->pieceCells()), toSet(entryCells(7)));
    EXPECT_EQ(game->piecesSpawned(), 1);
}

} // namespace
} // namespace zelk::test
