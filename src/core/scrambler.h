#pragma once

#include <string>
#include <string_view>

namespace zelk {

// The key every line of the score file is scrambled with. Changing it makes
// existing score files unreadable.
inline constexpr std::string_view scrambleKey = "rtqm";

enum class ScrambleMode { Encode, Decode };

// Texts are bytes. Spaces keep their place and take no key position; the result
// has the text's length.
std::string Scramble(std::string_view text, std::string_view key, ScrambleMode mode);

} // namespace zelk
