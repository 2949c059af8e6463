#pragma once

namespace zelk {

// Where the piece kinds come from. The game reseeds before every spawn and then
// draws; tests and benchmarks inject scripted or seeded sources.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    // A uniform integer from 0 to 7.
    virtual int draw() = 0;
};

} // namespace zelk
