#pragma once

#include <cstdint>

namespace zelk {

// One position of the board or the preview. A cell is empty while hidden, a cell
// of the falling piece while shown with active = 1, and a settled block while
// shown with active = 0.
struct Cell {
    bool shown = false;
    std::uint8_t active = 0;
    int colour = 0;  // piece kind 1..7 the cell stands for; 0 = none
    int picture = 0; // kind whose tile picture the cell holds; survives hiding

    // Kind 0 keeps the picture and only clears the colour index.
    void SetColour(int kind) {
        if (kind != 0) {
            picture = kind;
        }
        colour = kind;
    }

    [[nodiscard]] bool isSettled() const { return shown && active == 0; }

    friend bool operator==(const Cell&, const Cell&) = default;
};

} // namespace zelk
