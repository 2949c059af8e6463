#pragma once

#include <QPixmap>
#include <array>

namespace zelk {

// The seven built-in tile pictures, looked up by piece kind through the colour word.
class TilePictures {
public:
    TilePictures();
    // kind 1..7
    [[nodiscard]] const QPixmap& forKind(int kind) const;

private:
    std::array<QPixmap, 7> pictures_;
};

} // namespace zelk
