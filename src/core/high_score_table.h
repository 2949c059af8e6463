#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelk {

inline constexpr int highScoreCount = 10;
inline constexpr size_t maxStoredNameLength = 255;
inline constexpr size_t maxEnteredNameLength = 32;
inline constexpr int maxPromptLength = 255;

// Ten results, rank 1 (index 0) the best. Names are 8-bit texts.
struct HighScoreTable {
    std::array<std::string, highScoreCount> names;
    std::array<std::int32_t, highScoreCount> scores{};

    static HighScoreTable defaults();

    // Whether a final score earns a place: strictly above the tenth.
    [[nodiscard]] bool qualifies(std::int32_t score) const { return score > scores.back(); }

    // Replaces the tenth entry with a typed name, cut to 32 characters.
    void enterLast(std::string name, std::int32_t score);

    // Makes the tenth name safe for the file: bars and control characters become spaces.
    void cleanLastName();

    // Nine bubble passes with strict comparison: equal scores keep their order.
    void sort();

    friend bool operator==(const HighScoreTable&, const HighScoreTable&) = default;
};

inline constexpr std::string_view defaultName = "----";

} // namespace zelk
