// Kills a process in the middle of repeated saves and checks that the file is
// always one whole table, never empty or cut.
#include "score_file.h"
#include "temp_dir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace zelk::test {
namespace {

// Every slot gets the same name and score, so the two tables differ in all of their entries.
HighScoreTable tableWith(const std::string& name, int score) {
    HighScoreTable table = HighScoreTable::defaults();
    table.names.fill(name);
    table.scores.fill(score);
    return table;
}

TEST(CrashSafeSave, KilledSaverLeavesTheOldOrTheNewTableWhole) {
    TempDir dir;
    const std::string path = dir.file("zelk.dat");
    const HighScoreTable a = tableWith("first player", 1234567);
    const HighScoreTable b = tableWith("someone else entirely", 42);
    ASSERT_TRUE(SaveHighScores(path, a).ok);
    const std::string bytesA = encodeTable(a);
    const std::string bytesB = encodeTable(b);

    // A fixed seed makes the kill moments repeat from run to run.
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child saves b and a alternately, forever, until it is killed.
        if (child == 0) {
            for (int i = 0;; ++i) {
                SaveHighScores(path, i % 2 == 0 ? b : a);
            }
        }
        ::usleep(std::uniform_int_distribution<unsigned>(0, 4000)(rng));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = dir.read("zelk.dat");
        // The file must match one whole encoded table byte for byte; anything else, including an
        // empty file, fails.
        ASSERT_TRUE(now == bytesA || now == bytesB)
            << "round " << round << ": " << now.size() << " bytes";
    }
}

} // namespace
} // namespace zelk::test
