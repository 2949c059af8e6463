// Letter keys by their place on the keyboard where the layout has no Latin
// letters, and by their marking where it has.
#include "key_place.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace zelk::test {
namespace {

struct KeyCase {
    const char* layout;
    int key;      // what the layout gives
    quint32 code; // the key's place (X11 key code)
    int expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.layout;
}

class LatinKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(LatinKeys, FollowTheLayoutOrThePlace) {
    const KeyCase& c = GetParam();
    const QKeyEvent event(QEvent::KeyPress, c.key, Qt::NoModifier, c.code, 0, 0);
    EXPECT_EQ(latinKey(event), c.expected);
}

constexpr quint32 placeOfP = 33;
constexpr quint32 placeOfQ = 24;
constexpr quint32 placeOfM = 58;

INSTANTIATE_TEST_SUITE_P(
    Layouts, LatinKeys,
    ::testing::Values(KeyCase{"Russian P key", 0x0417, placeOfP, Qt::Key_P}, // З
                      KeyCase{"Greek P key", 0x03A0, placeOfP, Qt::Key_P},   // Π
                      KeyCase{"Russian first letter", 0x0419, placeOfQ, Qt::Key_Q},
                      KeyCase{"Russian last letter row", 0x042C, placeOfM, Qt::Key_M},
                      KeyCase{"Dvorak: the P key marked L", Qt::Key_L, placeOfP, Qt::Key_L},
                      // Latvian ergonomic layout: a Latin letter past U+00FF on P's key.
                      KeyCase{"Latvian C with caron on the P key", 0x010C, placeOfP, 0x010C},
                      KeyCase{"US P", Qt::Key_P, placeOfP, Qt::Key_P},
                      KeyCase{"an arrow", Qt::Key_Left, 113, Qt::Key_Left},
                      KeyCase{"no place known", 0x0417, 0, 0x0417}));

} // namespace
} // namespace zelk::test
