#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zelk {

inline constexpr int kindCount = 7;

struct CellPos {
    int col;
    int row;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

// Four cells of a piece, cell 1 at index 0. Rotation pivots on a numbered cell,
// so the order is part of the data.
using PieceCells = std::array<CellPos, 4>;

// One turn of a kind into a rotation state: the pivot (an index into the
// current cells) and each new cell's offset from the pivot's position.
struct RotationStep {
    int pivot;
    PieceCells offsets;
};

// kind 1..7
std::string_view colourWord(int kind);
const PieceCells& entryCells(int kind);
const PieceCells& previewCells(int kind);
// newState 1..4; kind 5 never turns and has no step.
std::optional<RotationStep> rotationStep(int kind, int newState);

} // namespace zelk
