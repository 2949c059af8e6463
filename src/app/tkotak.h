#pragma once

#include <QWidget>

#include <cstdint>

namespace zelk {

struct Cell;
class TilePictures;

// A picture cell of the board or the preview: shown with a tile stretched to its
// size, or hidden so the black panel shows through.
class Tkotak : public QWidget {
public:
    Tkotak(const TilePictures& pictures, QWidget* parent);

    std::uint8_t active = 0;
    int colour = 0;

    // Kind 1..7 loads that picture; 0 keeps the picture. Either way colour := kind.
    void SetColour(int kind);
    // Mirrors a cell of the rules: visibility, picture, colour and active flag.
    void showCell(const Cell& cell);

    [[nodiscard]] int pictureKind() const { return pictureKind_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TilePictures& pictures_;
    int pictureKind_ = 0;
};

} // namespace zelk
