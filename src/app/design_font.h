#pragma once

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace zelk {

// The designed faces are rarely installed here. A missing face is not requested
// at all: asking the font system to substitute it costs milliseconds per font at
// start-up, and the application's own sans-serif is the similar face we want.
// The face is looked up in the list of installed families as it stands:
// QFontDatabase::hasFamily() would first resolve it as an alias through
// fontconfig, which costs more than the whole rest of the window's start.
inline QFont designFont(const QString& family, int pixelHeight, bool bold = false) {
    QFont font = QApplication::font();
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive)) {
        font.setFamily(family);
    }
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

inline QFont sansSerif(int pixelHeight, bool bold = false) {
    return designFont(QStringLiteral("MS Sans Serif"), pixelHeight, bold);
}

} // namespace zelk
