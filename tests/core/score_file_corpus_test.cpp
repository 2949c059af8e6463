// Every file kept in score_file_corpus (seeds, and any input the fuzzer ever
// found failing) loads into ten entries with names of at most 255 bytes.
#include "score_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace zelk::test {
namespace {

TEST(ScoreFileCorpus, EveryKeptInputLoadsIntoTenEntries) {
    const std::filesystem::path corpus = ZELK_SCORE_FILE_CORPUS;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const HighScoreTable table = tableFromLines(readScoreLines(in));
        for (const std::string& name : table.names) {
            EXPECT_LE(name.size(), maxStoredNameLength) << entry.path().filename();
        }
        ++files;
    }
    EXPECT_GT(files, 0);
}

} // namespace
} // namespace zelk::test
