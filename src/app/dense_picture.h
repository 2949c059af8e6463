#pragma once

#include <QPixmap>
#include <QString>

#include <vector>

namespace zelk {

// A built-in picture together with the denser versions built beside it
// (":/tiles/MERAH.bmp", ":/tiles/MERAH@2x.bmp" ...). A screen scaled by some
// ratio gets the version made for it, so that it shows detail instead of
// enlarged pixels; at ratio 1 it is the plain picture. Nothing is read before
// a version is first asked for, so pictures not shown cost the start nothing.
class DensePicture {
public:
    DensePicture() = default;
    explicit DensePicture(const QString& resource);

    // The least dense version with at least `ratio` pixels per design pixel
    // (the densest there is past that), its device-pixel ratio set to match.
    [[nodiscard]] const QPixmap& forRatio(qreal ratio) const;

private:
    void findVersions() const;

    QString resource_;
    struct Version {
        int density;
        QString path;
        mutable QPixmap pixmap;
    };
    mutable std::vector<Version> versions_; // by rising density, once looked up
};

} // namespace zelk
