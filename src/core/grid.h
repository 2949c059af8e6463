/*
 * Stores a fixed board in one row-major vector, addressed by 1-based column and row. Every cell
 * access goes through at(), which asserts the position with contains() and converts it with
 * index(). Callers that may go off the board test contains() first, since the assertion is gone in
 * builds with NDEBUG.
 */
#pragma once

#include "cell.h"

#include <cassert>
#include <cstddef>
#include <vector>

namespace zelk {

// A fixed grid of cells addressed [column][row] from 1, row 1 at the top.
class Grid {
public:
    Grid(int cols, int rows)
        : cols_(cols), rows_(rows), cells_(static_cast<std::size_t>(cols * rows)) {}

    [[nodiscard]] int cols() const { return cols_; }
    [[nodiscard]] int rows() const { return rows_; }

    [[nodiscard]] bool contains(int c, int r) const {
        return c >= 1 && c <= cols_ && r >= 1 && r <= rows_;
    }

    Cell& at(int c, int r) {
        assert(contains(c, r));
        return cells_[index(c, r)];
    }
    [[nodiscard]] const Cell& at(int c, int r) const {
        assert(contains(c, r));
        return cells_[index(c, r)];
    }

    [[nodiscard]] bool isSettled(int c, int r) const { return at(c, r).isSettled(); }

    friend bool operator==(const Grid&, const Grid&) = default;

private:
    // Example: with 10 columns, column 3 of row 2 maps to (2-1)*10 + (3-1) = 12.
    [[nodiscard]] std::size_t index(int c, int r) const {
        return static_cast<std::size_t>((r - 1) * cols_ + (c - 1));
    }

    int cols_;
    int rows_;
    std::vector<Cell> cells_;
};

} // namespace zelk
