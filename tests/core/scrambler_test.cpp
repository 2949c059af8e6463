/*
 * Tests Scramble against worked cases: each case encodes plain with its key and compares the
 * result, then decodes the encoded text and compares it with decodedBack. decodedBack can differ
 * from plain, since some codes do not survive the round trip; for example "x[" encodes to "x0" and
 * decodes to "x/". One more test checks that scrambleKey is four small letters.
 */
#include "scrambler.h"

#include <gtest/gtest.h>

namespace zelk::test {
namespace {

struct ScrambleCase {
    const char* what;
    std::string key;
    std::string plain;
    std::string encoded;
    // Kept apart from plain because decoding gives back the original only for some byte ranges.
    std::string decodedBack;
};

class ScrambleCases : public ::testing::TestWithParam<ScrambleCase> {};

TEST_P(ScrambleCases, EncodeAndDecode) {
    const ScrambleCase& c = GetParam();
    EXPECT_EQ(Scramble(c.plain, c.key, ScrambleMode::Encode), c.encoded) << c.what;
    EXPECT_EQ(Scramble(c.encoded, c.key, ScrambleMode::Decode), c.decodedBack) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedArithmetic, ScrambleCases,
    ::testing::Values(
        ScrambleCase{"91 with shift 1 -> 48 -> 47", "aaaa", "x[", "x0", "x/"},
        ScrambleCase{"92 with shift 0 -> 48 -> 48", "aaaa", "\\", "0", "0"},
        ScrambleCase{"91 first keeps shift 0", "aaaa", "[", "[", "["},
        ScrambleCase{"126 comes back as 98", "aaaa", "~x~", "byc", "bxb"},
        ScrambleCase{"125 not first comes back as 97", "aaaa", "x}", "xb", "xa"},
        ScrambleCase{"96 is the last of the middle row", "aaaa", "x`", "x5", "x4"},
        ScrambleCase{"97 is the first of the top row", "zzzz", "xa", "x{", "xa"},
        ScrambleCase{"spaces keep their place and take no key position", "bbbb", " a a", " a c",
                     " a a"},
        ScrambleCase{"only the first three key letters cycle", "abcz", "aaaaaaa", "abcdbcd",
                     "aaaaaaa"},
        ScrambleCase{"codes below 48 stay but use a position", "aaaa", "-\t-a", "-\t-b", "-\t-a"},
        ScrambleCase{"capital key letters count like small ones", "ABCZ", "aaaa", "abcd", "aaaa"},
        ScrambleCase{"digits wrap at 91", "zzzz", "0Z", "0H", "0Z"},
        ScrambleCase{"high bytes stay within 0..255", "zzzz", "a\xff", "a\xfd", "a\xe3"}));

// Only the key's length and letter range are checked, never its value.
TEST(Scramble, GameKeyIsFourSmallLetters) {
    ASSERT_EQ(scrambleKey.size(), 4U);
    for (const char ch : scrambleKey) {
        EXPECT_TRUE(ch >= 'a' && ch <= 'z');
    }
}

} // namespace
} // namespace zelk::test
