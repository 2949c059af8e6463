#include "dense_picture.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace zelk {

DensePicture::DensePicture(const QString& resource) : resource_(resource) {}

void DensePicture::findVersions() const {
    versions_.push_back({1, resource_, {}});
    const QFileInfo file(resource_);
    const QString stem = file.completeBaseName();
    const QString suffix = file.suffix();
    const QRegularExpression dense(
        QStringLiteral("^%1@(\\d+)x\\.%2$")
            .arg(QRegularExpression::escape(stem), QRegularExpression::escape(suffix)));
    for (const QString& name : file.dir().entryList({stem + QStringLiteral("@*x.") + suffix})) {
        const QRegularExpressionMatch match = dense.match(name);
        if (match.hasMatch()) {
            versions_.push_back({match.captured(1).toInt(), file.dir().filePath(name), {}});
        }
    }
    std::sort(versions_.begin(), versions_.end(),
              [](const Version& a, const Version& b) { return a.density < b.density; });
}

const QPixmap& DensePicture::forRatio(qreal ratio) const {
    if (versions_.empty()) {
        findVersions();
    }
    const auto fits = std::find_if(versions_.begin(), versions_.end(),
                                   [ratio](const Version& v) { return v.density >= ratio; });
    // Past the densest version the last one is used: at ratio 3, with versions 1 and 2, the @2x
    // picture is chosen.
    const Version& chosen = fits != versions_.end() ? *fits : versions_.back();
    if (chosen.pixmap.isNull()) {
        chosen.pixmap = QPixmap(chosen.path);
        // The pixmap's ratio is set to its density, so a @2x picture draws at the plain picture's
        // design size.
        chosen.pixmap.setDevicePixelRatio(chosen.density);
    }
    return chosen.pixmap;
}

} // namespace zelk
