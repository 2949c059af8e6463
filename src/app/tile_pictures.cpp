/*
 * Builds each tile picture once, from a resource named after the kind's colour word in capitals,
 * and hands out the version for a given device-pixel ratio.
 */
#include "tile_pictures.h"

#include "piece_tables.h"

#include <QString>

namespace zelk {

TilePictures::TilePictures() {
    for (int kind = 1; kind <= kindCount; ++kind) {
        const QString word = QString::fromLatin1(colourWord(kind).data(),
                                                 static_cast<qsizetype>(colourWord(kind).size()));
        pictures_[static_cast<size_t>(kind - 1)] =
            DensePicture(QStringLiteral(":/tiles/%1.bmp").arg(word.toUpper()));
    }
}

// Kind k sits at index k - 1.
const QPixmap& TilePictures::forKind(int kind, qreal ratio) const {
    return pictures_[static_cast<size_t>(kind - 1)].forRatio(ratio);
}

} // namespace zelk
