// The game's real source of pieces, measured over many spawns.
#include "clock_random.h"
#include "fakes.h"
#include "game.h"
#include "temp_dir.h"

#include <array>
#include <chrono>
#include <gtest/gtest.h>
#include <vector>

namespace zelk::test {
namespace {

// Many draws from one seed: every value from 0 to 7 about equally often.
TEST(ClockRandom, DrawsZeroToSevenEvenly) {
    ClockRandom random;
    random.reseed();
    constexpr int draws = 80000;
    std::array<int, 8> seen{};
    for (int i = 0; i < draws; ++i) {
        const int k = random.draw();
        ASSERT_TRUE(k >= 0 && k <= 7) << k;
        ++seen[static_cast<size_t>(k)];
    }
    for (size_t k = 0; k < seen.size(); ++k) {
        // About four standard deviations.
        EXPECT_NEAR(seen[k], draws / 8, 400) << "draw " << k;
    }
}

// The draws become kinds with kind 1 taking both 0 and 1: a double share.
TEST(ClockRandom, DrawsBecomeKindsWithADoubleShareForKindOne) {
    TempDir dir;
    FakePlatform platform;
    platform.confirmAnswer = true;
    ScriptedRandom random;
    Game game(platform, random, dir.file("zelk.dat"));
    const std::array<int, 8> kindOfDraw = {1, 1, 2, 3, 4, 5, 6, 7};
    for (int draw = 0; draw < 8; ++draw) {
        random.script = {draw, 5}; // the preview's draw, then the first piece's
        game.tombol_resetClick();
        EXPECT_EQ(game.nextKind(), kindOfDraw[static_cast<size_t>(draw)]) << "draw " << draw;
    }
}

std::vector<int> drawsAfterReseed(ClockRandom& random) {
    random.reseed();
    std::vector<int> draws;
    for (int i = 0; i < 32; ++i) {
        draws.push_back(random.draw());
    }
    return draws;
}

// Two launches reseed at two moments and must not replay each other.
TEST(ClockRandom, ReseedsFromTheClock) {
    ClockRandom first;
    ClockRandom second;
    const std::vector<int> a = drawsAfterReseed(first);
    const auto then = std::chrono::high_resolution_clock::now();
    while (std::chrono::high_resolution_clock::now() == then) {
    }
    const std::vector<int> b = drawsAfterReseed(second);
    EXPECT_NE(a, b);
}

} // namespace
} // namespace zelk::test
