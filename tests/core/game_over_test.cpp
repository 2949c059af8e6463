/*
 * Tests the end of a game played through the fixture's stacked-squares game, which always scores
 * 171. The tests check when a name is asked for, where the result lands among the ten ranks, how
 * typed names are cleaned and cut, and what the player and the file see when the save fails.
 * storeTable writes a table to zelk.dat and restarts the program so the game starts from it.
 * savedTable reads the file back, so each test can compare the game's table in memory with the one
 * on disk.
 */
#include "game_fixture.h"
#include "score_file.h"

#include <filesystem>

namespace zelk::test {
namespace {

class GameOver : public GameFixture {
protected:
    // Overwrites the first rows of the default table in the order given, without sorting, so a
    // test can store an out-of-order file; the restart lets the game load it as it would at
    // start-up.
    void storeTable(const std::vector<std::pair<std::string, int>>& entries) {
        HighScoreTable table = HighScoreTable::defaults();
        for (size_t i = 0; i < entries.size(); ++i) {
            table.names[i] = entries[i].first;
            table.scores[i] = entries[i].second;
        }
        ASSERT_TRUE(SaveHighScores(dir.file("zelk.dat"), table).ok);
        restartProgram();
    }
    [[nodiscard]] HighScoreTable savedTable() const { return LoadHighScores(dir.file("zelk.dat")); }
};

// The stored tenth score is 171, equal to the game's, and a tie with the last rank does not
// qualify, so no prompt is shown and the table is unchanged.
TEST_F(GameOver, ScoreEqualToTheTenthAsksNoNameButStillSaves) {
    storeTable({{"a", 900},
                {"b", 800},
                {"c", 700},
                {"d", 600},
                {"e", 500},
                {"f", 400},
                {"g", 300},
                {"h", 200},
                {"i", 180},
                {"j", 171}});
    const HighScoreTable before = game->highScores();
    // With the file gone, only the game-over save can bring it back, so the later comparison
    // proves a fresh write rather than the stored copy.
    std::filesystem::remove(dir.path() / "zelk.dat");
    playStackedSquaresToGameOver();
    EXPECT_TRUE(platform.prompts.empty());
    EXPECT_EQ(game->highScores(), before);
    EXPECT_EQ(savedTable(), before) << "the file is rewritten at every game over";
    EXPECT_EQ(platform.shownTables.size(), 1U);
}

// Scores 500, 400, 171: the new 171 goes to index 3, below the older equal score at index 2,
// pushing "d" down one rank and "j" (40) off the end.
TEST_F(GameOver, TieWithRankThreeLandsBelowIt) {
    platform.nameToType = "New";
    storeTable({{"a", 500},
                {"b", 400},
                {"c", 171},
                {"d", 100},
                {"e", 90},
                {"f", 80},
                {"g", 70},
                {"h", 60},
                {"i", 50},
                {"j", 40}});
    playStackedSquaresToGameOver();
    // Exactly one prompt is expected, since 171 beats everything from the fourth rank down.
    ASSERT_EQ(platform.prompts, std::vector<std::string>{"Selamat/Enter your name/255"});
    const HighScoreTable& t = game->highScores();
    EXPECT_EQ(t.names[2], "c");
    EXPECT_EQ(t.names[3], "New");
    EXPECT_EQ(t.scores[3], 171);
    EXPECT_EQ(t.names[4], "d");
    EXPECT_EQ(t.names[9], "i") << "the former tenth left the table";
    EXPECT_EQ(savedTable(), t);
}

// `what` labels a failure, `typed` is what the platform types at the prompt, and `entered` is the
// name expected in the table.
struct NameCase {
    const char* what;
    std::string typed;
    std::string entered;
};

class TypedNames : public GameOver, public ::testing::WithParamInterface<NameCase> {};

// In a fresh folder 171 takes the top row, so index 0 holds the cleaned name both in memory and in
// the file.
TEST_P(TypedNames, EnterTheTableCleanedAndCut) {
    platform.nameToType = GetParam().typed;
    playStackedSquaresToGameOver();
    EXPECT_EQ(game->highScores().names[0], GetParam().entered) << GetParam().what;
    EXPECT_EQ(game->highScores().scores[0], 171);
    EXPECT_EQ(savedTable().names[0], GetParam().entered);
}

// The NUL case builds its string with an explicit length of 3, because a plain literal would end
// at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Names, TypedNames,
    ::testing::Values(NameCase{"cancel gives the empty name", "", ""},
                      NameCase{"40 characters are cut to 32", std::string(40, 'x'),
                               std::string(32, 'x')},
                      NameCase{"bars become spaces", "a|b|", "a b "},
                      NameCase{"control characters become spaces", "a\r\nb\tc", "a  b c"},
                      NameCase{"NUL becomes a space", std::string("a\0b", 3), "a b"}));

// Even the lowest stored score, 200, beats 171, so no name is asked for, yet the save still writes
// the sorted order: 1100 first and 200 last.
TEST_F(GameOver, OutOfOrderFileIsSortedAndSavedAtTheNextGameOver) {
    storeTable({{"low", 200},
                {"top", 1100},
                {"mid", 600},
                {"x", 300},
                {"y", 900},
                {"z", 400},
                {"q", 1000},
                {"r", 500},
                {"s", 800},
                {"t", 700}});
    playStackedSquaresToGameOver();
    EXPECT_TRUE(platform.prompts.empty());
    const HighScoreTable saved = savedTable();
    EXPECT_EQ(saved.names[0], "top");
    EXPECT_EQ(saved.names[9], "low");
    for (size_t i = 0; i + 1 < 10; ++i) {
        EXPECT_GE(saved.scores[i], saved.scores[i + 1]);
    }
}

// A folder standing at the file's name makes the save fail; the player sees GAME OVER and then one
// message naming zelk.dat, while memory and the shown table still hold Kim.
TEST_F(GameOver, FailedSaveKeepsTheTableAndTellsThePlayerOnce) {
    platform.nameToType = "Kim";
    std::filesystem::remove(dir.path() / "zelk.dat");
    std::filesystem::create_directory(dir.path() / "zelk.dat");
    playStackedSquaresToGameOver();
    ASSERT_EQ(platform.messages.size(), 2U);
    EXPECT_EQ(platform.messages[0], "GAME OVER");
    EXPECT_NE(platform.messages[1].find("zelk.dat"), std::string::npos);
    EXPECT_EQ(game->highScores().names[0], "Kim");
    ASSERT_EQ(platform.shownTables.size(), 1U);
    EXPECT_EQ(platform.shownTables[0].names[0], "Kim");

    platform.messages.clear();
    // Scripts the random source for the new game's pieces, so that reset can start a game after
    // the failed save.
    random.script = {5, 5};
    game->tombol_resetClick();
    EXPECT_EQ(game->state(), GameState::Running) << "the game goes on";
}

// The scrambler does not bring back every character; the table in memory is
// the one that counts until the program starts again.
TEST_F(GameOver, NamesShowAsTypedUntilTheProgramStartsAgain) {
    // The first game's name carries "~" (code 126), which the file cannot bring back unchanged.
    platform.nameToType = "Ann~";
    playStackedSquaresToGameOver();
    platform.nameToType = "Bob";
    playStackedSquaresToGameOver();
    EXPECT_EQ(platform.shownTables.back().names[0], "Ann~");
    EXPECT_EQ(platform.shownTables.back().names[1], "Bob");
    // After the restart the table comes from the file, so the changed character shows up.
    restartProgram();
    EXPECT_EQ(game->highScores().names[0], "Annb") << "code 126 comes back as 98";
}

TEST_F(GameOver, SequenceStopsTheTimerBeforeTheMessage) {
    platform.nameToType = "";
    bool timerOffAtMessage = false;
    // Runs when a message is shown; it records whether the timer was already off at the first
    // message.
    platform.onMessage = [&] {
        timerOffAtMessage = !platform.enabled && platform.messages.size() == 1;
    };
    playStackedSquaresToGameOver();
    EXPECT_TRUE(timerOffAtMessage);
    EXPECT_EQ(platform.messages.front(), "GAME OVER");
}

} // namespace
} // namespace zelk::test
