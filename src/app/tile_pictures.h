#pragma once

#include "dense_picture.h"

#include <array>

namespace zelk {

// The seven built-in tile pictures, looked up by piece kind through the colour
// word, each with its versions for dense screens.
class TilePictures {
public:
    TilePictures();
    // kind 1..7, for a screen of the given device-pixel ratio
    [[nodiscard]] const QPixmap& forKind(int kind, qreal ratio = 1) const;

private:
    std::array<DensePicture, 7> pictures_;
};

} // namespace zelk
