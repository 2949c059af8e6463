#pragma once

#include "random_source.h"

#include <random>

namespace zelk {

// The game's own source: reseeded from the high-resolution clock at every spawn.
class ClockRandom final : public RandomSource {
public:
    void reseed() override;
    int draw() override;

private:
    std::minstd_rand engine_;
};

// A reproducible source for benchmarks and soak runs.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    void reseed() override {}
    int draw() override;

private:
    std::mt19937 engine_;
};

} // namespace zelk
