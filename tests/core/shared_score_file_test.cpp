// Two games started in the same folder share one score file: neither result
// may overwrite the other, whichever ends first.
#include "game_fixture.h"
#include "score_file.h"
#include "shared_score_file.h"

#include <filesystem>
#include <unistd.h>

namespace zelk::test {
namespace {

// In BobWhileAnnTypes, Bob's whole game runs from inside Ann's name prompt, so Bob saves after
// Ann's game ended but before Ann's own save.
enum class Order { AnnThenBob, BobThenAnn, BobWhileAnnTypes };

class ScoreFileSharing : public ::testing::TestWithParam<Order> {};

// Both players score 171, so either name order is accepted, and slot 2 must stay at its default; a
// result lost by overwriting would show up as a missing name.
TEST_P(ScoreFileSharing, TwoGamesInOneFolderKeepBothEntries) {
    TempDir dir;
    Player ann(dir.file("zelk.dat"), "Ann");
    Player bob(dir.file("zelk.dat"), "Bob");
    switch (GetParam()) {
    case Order::AnnThenBob:
        ann.playToGameOver();
        bob.playToGameOver();
        break;
    case Order::BobThenAnn:
        bob.playToGameOver();
        ann.playToGameOver();
        break;
    case Order::BobWhileAnnTypes:
        // onPrompt runs while Ann is being asked for her name.
        ann.platform.onPrompt = [&] { bob.playToGameOver(); };
        ann.playToGameOver();
        break;
    }
    const HighScoreTable saved = LoadHighScores(dir.file("zelk.dat"));
    EXPECT_EQ(saved.scores[0], 171);
    EXPECT_EQ(saved.scores[1], 171);
    EXPECT_TRUE((saved.names[0] == "Ann" && saved.names[1] == "Bob") ||
                (saved.names[0] == "Bob" && saved.names[1] == "Ann"))
        << saved.names[0] << ", " << saved.names[1];
    EXPECT_EQ(saved.names[2], "----");
    EXPECT_EQ(ann.platform.messages, std::vector<std::string>{"GAME OVER"});
    EXPECT_EQ(bob.platform.messages, std::vector<std::string>{"GAME OVER"});
    // In AnnThenBob, Bob ends last; in the other two orders, Ann's save comes after Bob's.
    const Player& last = GetParam() == Order::AnnThenBob ? bob : ann;
    EXPECT_EQ(last.platform.shownTables.back(), saved) << "the last to end shows both";
}

INSTANTIATE_TEST_SUITE_P(Orders, ScoreFileSharing,
                         ::testing::Values(Order::AnnThenBob, Order::BobThenAnn,
                                           Order::BobWhileAnnTypes));

// The table of 1000s is saved after Ann's Player exists; her 171 ranks below all of them, so she
// is not prompted and the file is left as it was.
TEST(ScoreFileSharing, ATableFilledByAnotherGameIsRankedAgainst) {
    TempDir dir;
    Player ann(dir.file("zelk.dat"), "Ann");
    HighScoreTable others = HighScoreTable::defaults();
    others.scores.fill(1000);
    ASSERT_TRUE(SaveHighScores(dir.file("zelk.dat"), others).ok);
    ann.playToGameOver();
    EXPECT_TRUE(ann.platform.prompts.empty()) << "171 no longer earns a place";
    EXPECT_EQ(LoadHighScores(dir.file("zelk.dat")), others);
}

// other takes the lock with no wait and gets it; mine waits 30 ms and reports busy. A save through
// a busy lock fails, names another game, and leaves the file unchanged. Once the block ends both
// locks, a new lock is free again.
TEST(ScoreFileSharing, SaveGivesUpWhileAnotherGameHoldsTheLock) {
    TempDir dir;
    SharedScoreFile file(dir.file("zelk.dat"));
    const HighScoreTable before = file.load();
    HighScoreTable changed = before;
    changed.scores[0] = 99;
    {
        const ScoreFileLock other(dir.file("zelk.dat"), std::chrono::milliseconds(0));
        ASSERT_FALSE(other.busy());
        const ScoreFileLock mine(dir.file("zelk.dat"), std::chrono::milliseconds(30));
        EXPECT_TRUE(mine.busy());
        const SaveResult saved = file.save(changed, mine);
        EXPECT_FALSE(saved.ok);
        EXPECT_NE(saved.error.find("another game"), std::string::npos) << saved.error;
        EXPECT_EQ(LoadHighScores(dir.file("zelk.dat")), before);
    }
    const ScoreFileLock later(dir.file("zelk.dat"), std::chrono::milliseconds(0));
    EXPECT_FALSE(later.busy()) << "the lock goes with its holder";
    EXPECT_TRUE(file.save(changed, later).ok);
}

// Another user's link in a shared folder: the game starts with the empty
// table, writes nothing through the link, and says so once at game over,
// keeping the result.
TEST(ScoreFileSharing, APlantedLinkIsToldOnceAndTheResultKept) {
    // Only root can lchown the link to user 4242.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can plant a link for another user";
    }
    TempDir dir;
    dir.write("notes.txt", "the player's notes\n");
    // 01777 makes the folder writable by all with the sticky bit set.
    std::filesystem::permissions(dir.path(), std::filesystem::perms(01777));
    std::filesystem::create_symlink("notes.txt", dir.path() / "zelk.dat");
    ASSERT_EQ(::lchown(dir.file("zelk.dat").c_str(), 4242, 4242), 0);

    Player ann(dir.file("zelk.dat"), "Ann");
    EXPECT_EQ(ann.game.highScores(), HighScoreTable::defaults());
    ann.playToGameOver();
    // Two messages are expected: GAME OVER, then the notice about the link.
    ASSERT_EQ(ann.platform.messages.size(), 2U);
    EXPECT_NE(ann.platform.messages[1].find(
                  "zelk.dat is a link another user made in a shared folder; the result is "
                  "kept in memory"),
              std::string::npos)
        << ann.platform.messages[1];
    EXPECT_EQ(ann.game.highScores().names[0], "Ann");
    // The file behind the link keeps its text, so nothing was written through it.
    EXPECT_EQ(dir.read("notes.txt"), "the player's notes\n");
}

} // namespace
} // namespace zelk::test
