// Every file kept in score_file_corpus (seeds, and any input the fuzzer ever
// found failing) keeps the property the fuzzer checks.
#include "score_file_property.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace zelk::test {
namespace {

TEST(ScoreFileCorpus, EveryKeptInputKeepsTheScoreFileProperty) {
    const std::filesystem::path corpus = ZELK_SCORE_FILE_CORPUS;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        EXPECT_EQ(scoreFileProperty(bytes), "") << entry.path().filename();
        ++files;
    }
    EXPECT_GT(files, 0);
}

} // namespace
} // namespace zelk::test
