#pragma once

#include <QFont>
#include <QString>

namespace zelk {

// The designed faces are rarely installed here; the style hint lets Qt fall back
// to a similar sans-serif at the same pixel height.
inline QFont designFont(const QString& family, int pixelHeight, bool bold = false) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

inline QFont sansSerif(int pixelHeight, bool bold = false) {
    return designFont(QStringLiteral("MS Sans Serif"), pixelHeight, bold);
}

} // namespace zelk
