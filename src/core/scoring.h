#pragma once

#include <cstdint>

namespace zelk {

inline constexpr int startingBonus = 10;
inline constexpr int bonusFloor = 4;
inline constexpr int softDropInterval = 32;
inline constexpr int firstLevelInterval = 900;

// Points for the rows one lock clears (0..4).
int rowPoints(int rowsCleared);

struct LevelStep {
    std::uint8_t level;
    int dropInterval;
};

// The level a score reaches, or nothing when it passes no threshold (5000 or less);
// a game then keeps the level 1 its start set.
struct LevelLookup {
    bool passedAny;
    LevelStep step;
};
LevelLookup levelForScore(int score);

} // namespace zelk
