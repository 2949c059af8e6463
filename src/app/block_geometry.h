#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zelk {

// Where everything of the main window goes for a block size of 20, 25 or 30.
struct BlockGeometry {
    int size;

    [[nodiscard]] QSize boardPanel() const { return {10 * size - 8, 20 * size - 40}; }
    [[nodiscard]] int columnLeft() const { return 10 * size + 11; }
    // Below the menu bar; the designed margins right of the column and below the board.
    [[nodiscard]] QSize clientArea() const { return {10 * size + 117, 20 * size - 24}; }
    // Board cells overlap by one pixel; row 1 starts above the panel's top edge.
    [[nodiscard]] QRect boardCell(int col, int row) const {
        return {(col - 1) * (size - 1), -20 + (row - 1) * (size - 1), size, size};
    }
    [[nodiscard]] static QRect previewCell(int col, int row) {
        return {10 + 19 * (col - 1), 10 + 19 * (row - 1), 20, 20};
    }
};

inline constexpr QPoint boardPanelPos{8, 6};
inline constexpr int startBlockSize = 25;

} // namespace zelk
