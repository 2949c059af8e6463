/*
 * Builds and edits the ten-place table. defaults() puts the placeholder name in every place and
 * leaves every score at zero. A new result overwrites the tenth place, and sort() then moves it
 * up.
 */
#include "high_score_table.h"

#include <utility>

namespace zelk {

HighScoreTable HighScoreTable::defaults() {
    HighScoreTable table;
    table.names.fill(std::string(defaultName));
    return table;
}

void HighScoreTable::enterLast(std::string name, std::int32_t score) {
    if (name.size() > maxEnteredNameLength) {
        name.resize(maxEnteredNameLength);
    }
    names.back() = std::move(name);
    scores.back() = score;
}

void HighScoreTable::cleanLastName() {
    for (char& ch : names.back()) {
        // A bar is the file's name/score separator, and control bytes include CR and LF, which end
        // a stored line. The unsigned cast keeps bytes from 128 upward.
        if (ch == '|' || static_cast<unsigned char>(ch) < 32) {
            ch = ' ';
        }
    }
}

void HighScoreTable::sort() {
    for (int pass = 0; pass < highScoreCount - 1; ++pass) {
        for (size_t j = 0; j + 1 < highScoreCount; ++j) {
            if (scores[j + 1] > scores[j]) {
                std::swap(scores[j], scores[j + 1]);
                std::swap(names[j], names[j + 1]);
            }
        }
    }
}

} // namespace zelk
