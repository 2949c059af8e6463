#include "key_place.h"

#include <QChar>
#include <QKeyEvent>

#include <array>
#include <string_view>

namespace zelk {
namespace {

// The letter rows of a US keyboard by the window system's key codes (Linux
// input codes plus 8, as X11 and Wayland number them).
struct LetterRow {
    quint32 firstCode;
    std::string_view letters;
};
constexpr std::array<LetterRow, 3> letterRows = {{
    {24, "QWERTYUIOP"},
    {38, "ASDFGHJKL"},
    {52, "ZXCVBNM"},
}};

} // namespace

int latinKey(const QKeyEvent& event) {
    const int key = event.key();
    // By the letter's script, not its code: a Latin letter above U+00FF (the
    // Latvian č, the Polish ł) keeps its own meaning.
    const bool otherScript = key > 0xff && key <= 0xffff && QChar(key).isLetter() &&
                             QChar(key).script() != QChar::Script_Latin;
    if (!otherScript) {
        return key;
    }
    const quint32 code = event.nativeScanCode();
    for (const LetterRow& row : letterRows) {
        if (code >= row.firstCode && code < row.firstCode + row.letters.size()) {
            return row.letters[code - row.firstCode]; // Qt::Key_A.. are the letters themselves
        }
    }
    return key;
}

} // namespace zelk
