/*
 * Both sources draw through one helper, so each yields 0 to 7 inclusive, evenly spread; only the
 * clock source reseeds.
 */
#include "clock_random.h"

#include <chrono>
#include <cstdint>

namespace zelk {
namespace {

int drawZeroToSeven(auto& engine) {
    return std::uniform_int_distribution<int>(0, 7)(engine);
}

} // namespace

void ClockRandom::reseed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The cast keeps only the low 32 bits of the tick count as the seed.
    engine_.seed(static_cast<std::uint32_t>(ticks));
}

int ClockRandom::draw() {
    return drawZeroToSeven(engine_);
}

int SeededRandom::draw() {
    return drawZeroToSeven(engine_);
}

} // namespace zelk
