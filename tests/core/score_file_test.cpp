/*
 * Tests saving and loading of the ten-entry high-score table, which is stored as scrambled
 * "name|score" lines each ended by CR LF. Saving writes one line per entry. Loading reads at most
 * ten lines through readScoreLines, splits each line on its last bar, and uses "----"/0 for any
 * entry that is absent or damaged. The StoredFiles cases write raw bytes, load them, and check
 * both the table and that the existing file was left byte for byte as it was. A missing file, by
 * contrast, is created with ten default lines; other tests cover the read cap, an unreadable file
 * and a save into a folder that does not exist.
 */
#include "score_file.h"
#include "scrambler.h"
#include "temp_dir.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace zelk::test {
namespace {

// A source that never ends and never breaks a line, like a device.
class EndlessBytes : public std::streambuf {
protected:
    // Each refill hands the whole 4096-byte buffer back as the get area, so a reader never reaches
    // end of file; returning 'a' matches the first byte now available.
    int_type underflow() override {
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        return traits_type::to_int_type('a');
    }

private:
    // Filled once with 'a' by a lambda that runs at construction, so no line break ever appears in
    // the stream.
    std::array<char, 4096> buffer_ = [] {
        std::array<char, 4096> bytes{};
        bytes.fill('a');
        return bytes;
    }();
};

const std::string defaultLine = "----rD\r\n"; // "----|0" with the game's key, by hand

// Gives the on-disk form of one line's text so cases can be written in plain "name|score"; no line
// break is added, so each case adds its own.
std::string stored(const std::string& plain) {
    return Scramble(plain, scrambleKey, ScrambleMode::Encode);
}

// Entry 2 has an empty name and a negative score, so the round trip also covers "|-3"; entries 3
// to 9 keep their defaults and must be saved as defaultLine.
TEST(ScoreFile, SavedBytesMatchAHandScrambledTable) {
    TempDir dir;
    HighScoreTable table = HighScoreTable::defaults();
    table.names[0] = "Ada";
    table.scores[0] = 171;
    table.names[1] = "Jo Li";
    table.scores[1] = 5;
    table.names[2] = "";
    table.scores[2] = -3;
    ASSERT_TRUE(SaveHighScores(dir.file("zelk.dat"), table).ok);

    // Key "rtqm": shifts 0, 18, 20, 17, 18, 20, 17 ... on every non-space byte.
    std::string expected = "AvuqCKB\r\n" // A d+18 a+20 |+17 1+18 7+20 1+17
                           "Je 4zrI\r\n" // J o+18 ' ' L+20 i+17 |+18 5+20
                           "|-G\r\n";    // | - 3+20
    for (int i = 3; i < 10; ++i) {
        expected += defaultLine;
    }
    EXPECT_EQ(dir.read("zelk.dat"), expected);
    // Loading the saved bytes must give back the exact table, including the empty name, so saving
    // and loading agree on the format.
    EXPECT_EQ(LoadHighScores(dir.file("zelk.dat")), table);
}

// Loading a missing file both returns the defaults and writes them out, as ten copies of
// defaultLine.
TEST(ScoreFile, MissingFileIsCreatedWithTenDefaultLines) {
    TempDir dir;
    const HighScoreTable table = LoadHighScores(dir.file("zelk.dat"));
    EXPECT_EQ(table, HighScoreTable::defaults());
    std::string expected;
    for (int i = 0; i < 10; ++i) {
        expected += defaultLine;
    }
    EXPECT_EQ(dir.read("zelk.dat"), expected);
}

// what labels the case in failure output, bytes is the exact file content, and firstEntries lists
// the entries expected at the top of the table.
struct FileCase {
    const char* what;
    std::string bytes;
    std::vector<std::pair<std::string, int>> firstEntries; // the rest are "----" / 0
};

class StoredFiles : public ::testing::TestWithParam<FileCase> {};

// The expected table is the defaults with firstEntries laid over the first slots, so every entry
// past the listed ones must load as "----"/0.
TEST_P(StoredFiles, LoadIntoTenEntries) {
    const FileCase& c = GetParam();
    TempDir dir;
    dir.write("zelk.dat", c.bytes);
    const HighScoreTable table = LoadHighScores(dir.file("zelk.dat"));
    HighScoreTable expected = HighScoreTable::defaults();
    for (size_t i = 0; i < c.firstEntries.size(); ++i) {
        expected.names[i] = c.firstEntries[i].first;
        expected.scores[i] = c.firstEntries[i].second;
    }
    EXPECT_EQ(table, expected) << c.what;
    EXPECT_EQ(dir.read("zelk.dat"), c.bytes) << "loading never rewrites an existing file";
}

// 300 characters, longer than the 255 kept, so the "long name" case shows that the first 255
// survive.
const std::string longName(300, 'n');

// LF, CR and CR LF each end one line, but CR LF followed by LF gives an empty line in between. A
// NUL ends the text. The name is everything before the last bar, so "a|b|7" loads as name "a|b"
// with score 7.
INSTANTIATE_TEST_SUITE_P(
    LineRules, StoredFiles,
    ::testing::Values(
        FileCase{"empty file", "", {}},
        FileCase{"lone LF, lone CR and CR LF",
                 stored("Ann|3") + "\n" + stored("Bob|2") + "\r" + stored("Cy|1") + "\r\n",
                 {{"Ann", 3}, {"Bob", 2}, {"Cy", 1}}},
        FileCase{"last line without a break", stored("Ann|3"), {{"Ann", 3}}},
        FileCase{"empty line counts as a line",
                 "\r\n" + stored("Bob|2") + "\r\n",
                 {{"----", 0}, {"Bob", 2}}},
        FileCase{"a lone LF first is an empty first line",
                 "\n" + stored("Bob|2") + "\r\n",
                 {{"----", 0}, {"Bob", 2}}},
        FileCase{"CR LF then LF leaves an empty line between",
                 stored("Ann|3") + "\r\n\n" + stored("Bob|2") + "\r\n",
                 {{"Ann", 3}, {"----", 0}, {"Bob", 2}}},
        FileCase{"NUL ends the text",
                 stored("Ann|3") + "\r\n" + std::string(1, '\0') + stored("Bob|2") + "\r\n",
                 {{"Ann", 3}}},
        FileCase{"last bar splits", stored("a|b|7") + "\r\n", {{"a|b", 7}}},
        FileCase{"empty name", stored("|9") + "\r\n", {{"", 9}}},
        FileCase{"long name cut to 255",
                 stored(longName + "|4") + "\r\n",
                 {{longName.substr(0, 255), 4}}},
        FileCase{"negative score", stored("Neg|-12") + "\r\n", {{"Neg", -12}}}));

// A line without a bar gives the default entry in its own slot. A score that is not all digits,
// does not fit 32 bits, or is empty keeps the name and scores 0; for example "Ann|12x" loads as
// Ann with 0, not 12.
INSTANTIATE_TEST_SUITE_P(
    DamagedFiles, StoredFiles,
    ::testing::Values(FileCase{"no bar gives the default entry",
                               stored("Ann|3") + "\r\n" + stored("nobar") + "\r\n",
                               {{"Ann", 3}, {"----", 0}}},
                      FileCase{"junk score", stored("Ann|12x") + "\r\n", {{"Ann", 0}}},
                      FileCase{
                          "score beyond 32 bits", stored("Ann|99999999999") + "\r\n", {{"Ann", 0}}},
                      FileCase{"empty score", stored("Ann|") + "\r\n", {{"Ann", 0}}},
                      FileCase{"scrambled junk without bars", "\x01\x7f\xfe\xee\r\n\xff\xff", {}}));

// Lines run from P12|120 down to P1|10, so the ten kept are P12 to P3 and scores[9] is 30; the
// following save writes encodeTable(table), which holds no P2 line.
TEST(ScoreFile, OnlyTheFirstTenOfTwelveLinesCountAndASaveDropsTheRest) {
    TempDir dir;
    std::string bytes;
    for (int i = 12; i >= 1; --i) {
        bytes += stored("P" + std::to_string(i) + "|" + std::to_string(i * 10)) + "\r\n";
    }
    dir.write("zelk.dat", bytes);
    const HighScoreTable table = LoadHighScores(dir.file("zelk.dat"));
    EXPECT_EQ(table.names[0], "P12");
    EXPECT_EQ(table.scores[9], 30);
    ASSERT_TRUE(SaveHighScores(dir.file("zelk.dat"), table).ok);
    EXPECT_EQ(dir.read("zelk.dat"), encodeTable(table));
    EXPECT_EQ(encodeTable(table).find(stored("P2|20")), std::string::npos);
}

// The 100000 lines come to far more than 8192 bytes, so a position below 8192 shows that reading
// stopped at the tenth line and did not consume the stream.
TEST(ScoreFile, ReadingStopsAfterTenLinesOrTheCap) {
    std::string manyLines;
    for (int i = 0; i < 100000; ++i) {
        manyLines += stored("x|1") + "\r\n";
    }
    std::istringstream lines(manyLines);
    EXPECT_EQ(readScoreLines(lines).size(), 10U);
    EXPECT_LT(lines.tellg(), std::streampos(8192)) << "stops reading at the tenth line";

    // EndlessBytes never gives a line break or an end, so only the cap can stop the read: one line
    // of exactly maxScoreFileRead bytes.
    EndlessBytes endless;
    std::istream neverEnds(&endless);
    const auto read = readScoreLines(neverEnds);
    ASSERT_EQ(read.size(), 1U);
    EXPECT_EQ(read[0].size(), maxScoreFileRead);
}

// With permissions set to none, the open fails and the defaults are returned; root is skipped
// because its opens ignore permission bits.
TEST(ScoreFile, UnreadableFileGivesDefaults) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root";
    }
    TempDir dir;
    dir.write("zelk.dat", stored("Ann|3") + "\r\n");
    std::filesystem::permissions(dir.path() / "zelk.dat", std::filesystem::perms::none);
    EXPECT_EQ(LoadHighScores(dir.file("zelk.dat")), HighScoreTable::defaults());
}

// The folder "gone" is never created, so the save must fail and its error must give that reason.
TEST(ScoreFile, SaveIntoAMissingDirectoryFailsWithTheReason) {
    TempDir dir;
    const SaveResult saved =
        SaveHighScores((dir.path() / "gone" / "zelk.dat").string(), HighScoreTable::defaults());
    EXPECT_FALSE(saved.ok);
    EXPECT_NE(saved.error.find("the folder does not exist"), std::string::npos) << saved.error;
}

} // namespace
} // namespace zelk::test
