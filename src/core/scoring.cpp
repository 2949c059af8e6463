/*
 * Gives the points for a lock's cleared rows, and the level and drop interval a running score has
 * reached, from fixed tables.
 */
#include "scoring.h"

#include <array>
#include <cassert>
#include <cstddef>

namespace zelk {
namespace {

struct Threshold {
    int above;
    LevelStep step;
};

// Note the jump from 15000 to 30000 for level 5.
constexpr std::array<Threshold, 10> thresholds = {{
    {5000, {2, 800}},
    {10000, {3, 700}},
    {15000, {4, 600}},
    {30000, {5, 500}},
    {35000, {6, 400}},
    {40000, {7, 300}},
    {45000, {8, 200}},
    {50000, {9, 100}},
    {55000, {10, 80}},
    {60000, {11, 32}},
}};

constexpr std::array<int, 5> pointsForRows = {0, 100, 200, 400, 800};

} // namespace

int rowPoints(int rowsCleared) {
    assert(rowsCleared >= 0 && rowsCleared <= 4);
    return pointsForRows[static_cast<std::size_t>(rowsCleared)];
}

// Thresholds ascend and each one passed overwrites the last, so the highest passed wins: 15000
// passes only 5000 and 10000, giving level 3 at 700, while 30001 gives level 5 at 500.
LevelLookup levelForScore(int score) {
    LevelLookup result{false, {1, firstLevelInterval}};
    for (const Threshold& t : thresholds) {
        if (score > t.above) {
            result = {true, t.step};
        }
    }
    return result;
}

} // namespace zelk
