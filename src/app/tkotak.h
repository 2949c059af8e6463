#pragma once

#include <QWidget>

namespace zelk {

struct Cell;
class TilePictures;

// A picture cell of the board or the preview: shown with a tile stretched to its
// size, or hidden so the black panel shows through.
class Tkotak : public QWidget {
    Q_OBJECT
public:
    Tkotak(const TilePictures& pictures, QWidget* parent);

    // Mirrors a cell of the rules: shown or hidden, and the picture it holds.
    void showCell(const Cell& cell);

    [[nodiscard]] int pictureKind() const { return pictureKind_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TilePictures& pictures_;
    int pictureKind_ = 0;
};

} // namespace zelk
