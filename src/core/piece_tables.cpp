/*
 * Holds the constant data for the seven piece kinds and hands it out by kind number 1 to 7. For
 * each kind it gives a colour word, the four board cells a piece enters on, its four cells in the
 * preview grid, and one rotation step per target state. Every accessor turns the kind into an
 * array index through kindIndex, which asserts the range. cell2 and cell3 build the steps with a
 * fixed pivot index.
 */
#include "piece_tables.h"

#include "colour_words.h"

#include <cassert>
#include <cstddef>

namespace zelk {
namespace {

static_assert(colourWords.size() == kindCount, "one colour word for each kind");

// Column and row on the 10-by-20 board. The cells are in the order the rotation pivots rely on.
constexpr std::array<PieceCells, kindCount> entryTable = {{
    {{{5, 2}, {6, 2}, {7, 2}, {5, 3}}},
    {{{5, 2}, {6, 2}, {7, 2}, {6, 3}}},
    {{{5, 3}, {6, 3}, {6, 2}, {7, 2}}},
    {{{5, 2}, {6, 2}, {6, 3}, {7, 3}}},
    {{{5, 2}, {6, 2}, {5, 3}, {6, 3}}},
    {{{5, 2}, {6, 2}, {7, 2}, {7, 3}}},
    {{{4, 2}, {5, 2}, {6, 2}, {7, 2}}},
}};

// Every cell lies within the 4-by-3 preview grid: columns 1 to 4, rows 1 to 3.
constexpr std::array<PieceCells, kindCount> previewTable = {{
    {{{2, 2}, {3, 2}, {4, 2}, {2, 3}}},
    {{{2, 2}, {3, 2}, {4, 2}, {3, 3}}},
    {{{2, 2}, {3, 2}, {3, 1}, {4, 1}}},
    {{{2, 1}, {3, 1}, {3, 2}, {4, 2}}},
    {{{2, 1}, {3, 1}, {2, 2}, {3, 2}}},
    {{{2, 2}, {3, 2}, {4, 2}, {4, 3}}},
    {{{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
}};

// [kind - 1][newState - 1]; pivot is the cell index (cell number - 1).
// Kind 5 has no entries; kinds 3, 4 and 7 repeat states 1/3 and 2/4.
constexpr RotationStep cell2(PieceCells offsets) {
    return {1, offsets};
}
constexpr RotationStep cell3(PieceCells offsets) {
    return {2, offsets};
}

constexpr PieceCells k3a = {{{-1, 0}, {0, 0}, {0, -1}, {1, -1}}};
constexpr PieceCells k3b = {{{1, 1}, {1, 0}, {0, 0}, {0, -1}}};
constexpr PieceCells k4a = {{{-1, -1}, {0, -1}, {0, 0}, {1, 0}}};
constexpr PieceCells k4b = {{{-1, 1}, {-1, 0}, {0, 0}, {0, -1}}};
constexpr PieceCells k7a = {{{-2, 0}, {-1, 0}, {0, 0}, {1, 0}}};
constexpr PieceCells k7b = {{{0, 2}, {0, 1}, {0, 0}, {0, -1}}};

// Every step holds a (0,0) offset, so the pivot square stays where it was. For kind 3, k3a puts
// that square at index 1 and k3b puts it at index 2. This is why its states alternate between
// cell3 and cell2.
constexpr std::array<std::array<std::optional<RotationStep>, 4>, kindCount> rotationTable = {{
    {cell2({{{1, 0}, {0, 0}, {-1, 0}, {-1, 1}}}), cell2({{{0, -1}, {0, 0}, {0, 1}, {1, 1}}}),
     cell2({{{-1, 0}, {0, 0}, {1, 0}, {1, -1}}}), cell2({{{0, 1}, {0, 0}, {0, -1}, {-1, -1}}})},
    {cell2({{{-1, 0}, {0, 0}, {1, 0}, {0, 1}}}), cell2({{{0, 1}, {0, 0}, {0, -1}, {1, 0}}}),
     cell2({{{1, 0}, {0, 0}, {-1, 0}, {0, -1}}}), cell2({{{0, -1}, {0, 0}, {0, 1}, {-1, 0}}})},
    {cell3(k3a), cell2(k3b), cell3(k3a), cell2(k3b)},
    {cell3(k4a), cell3(k4b), cell3(k4a), cell3(k4b)},
    {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {cell2({{{-1, 0}, {0, 0}, {1, 0}, {1, 1}}}), cell2({{{0, 1}, {0, 0}, {0, -1}, {1, -1}}}),
     cell2({{{1, 0}, {0, 0}, {-1, 0}, {-1, -1}}}), cell2({{{0, -1}, {0, 0}, {0, 1}, {-1, 1}}})},
    {cell3(k7a), cell3(k7b), cell3(k7a), cell3(k7b)},
}};

std::size_t kindIndex(int kind) {
    assert(kind >= 1 && kind <= kindCount);
    return static_cast<std::size_t>(kind - 1);
}

} // namespace

std::string_view colourWord(int kind) {
    return colourWords[kindIndex(kind)];
}

const PieceCells& entryCells(int kind) {
    return entryTable[kindIndex(kind)];
}

const PieceCells& previewCells(int kind) {
    return previewTable[kindIndex(kind)];
}

// Example: kind 1 turning into state 2 reads rotationTable[0][1], a step that pivots on index 1.
std::optional<RotationStep> rotationStep(int kind, int newState) {
    assert(newState >= 1 && newState <= 4);
    return rotationTable[kindIndex(kind)][static_cast<std::size_t>(newState - 1)];
}

} // namespace zelk
