/*
 * Shifts each non-space byte by a per-position value drawn from the key, wrapping within a middle
 * and an upper range of byte codes; bytes below 48 pass unchanged, and decoding subtracts the same
 * shifts.
 */
#include "scrambler.h"

#include <vector>

namespace zelk {
namespace {

// Codes of 97 and up lose 96, codes 65..96 lose 64, lower ones stay: 'b' (98) and 'B' (66) both
// give 2.
std::vector<int> keyValues(std::string_view key) {
    std::vector<int> values;
    values.reserve(key.size());
    for (const char ch : key) {
        const int code = static_cast<unsigned char>(ch);
        if (code >= 97) {
            values.push_back(code - 96);
        } else if (code >= 65) {
            values.push_back(code - 64);
        } else {
            values.push_back(code);
        }
    }
    return values;
}

// Example: 90 shifted by 5 makes 95, past 91, so 51 comes out; 122 shifted by 5 makes 127, past
// 125, so 99 comes out.
int encodeChar(int c, int s) {
    if (c < 48) {
        return c;
    }
    if (c <= 96) {
        const int e = c + s;
        return e > 91 ? e - 44 : e;
    }
    const int e = c + s;
    return e > 125 ? e - 28 : e;
}

// The middle range wraps at 47, not 48, so decoding does not undo every encoding.
int decodeChar(int c, int s) {
    if (c < 48) {
        return c;
    }
    if (c <= 96) {
        const int d = c - s;
        return d < 47 ? d + 44 : d;
    }
    const int d = c - s;
    return d < 97 ? d + 28 : d;
}

} // namespace

std::string Scramble(std::string_view text, std::string_view key, ScrambleMode mode) {
    const std::vector<int> k = keyValues(key);
    std::string result(text);
    size_t p = 0;
    for (char& ch : result) {
        if (ch == ' ') {
            continue;
        }
        // Position 0 is used once; after that only key letters 1..size-1 cycle.
        if (p >= k.size()) {
            p = 1;
        }
        const int shift = (p == 0 || k.empty()) ? 0 : k[p - 1];
        const int code = static_cast<unsigned char>(ch);
        const int out =
            mode == ScrambleMode::Decode ? decodeChar(code, shift) : encodeChar(code, shift);
        ch = static_cast<char>(static_cast<unsigned char>(out));
        ++p;
    }
    return result;
}

} // namespace zelk
