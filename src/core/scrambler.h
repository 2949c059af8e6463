#pragma once

#include <string>
#include <string_view>

namespace zelk {

// The key every line of the score file is scrambled with. Changing it makes
// existing score files unreadable.
inline constexpr std::string_view scrambleKey = "rtqm";

inline constexpr int scrambleEncode = 0;
inline constexpr int scrambleDecode = 1;

// Texts are bytes. Mode 1 decodes, any other value encodes. Spaces keep their
// place and take no key position; the result has the text's length.
std::string Scramble(std::string_view text, std::string_view key, int mode);

} // namespace zelk
