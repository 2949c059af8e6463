#pragma once

// What must hold for any bytes read as a score file, checked alike by the
// fuzzer and by the test that replays its kept inputs.
#include "score_file.h"

#include <sstream>
#include <string>

namespace zelk::test {

// Empty when the bytes load into ten entries whose names fit in 255 bytes and
// whose scores survive a save and a second load; otherwise what broke.
inline std::string scoreFileProperty(const std::string& bytes) {
    std::istringstream in(bytes);
    const HighScoreTable table = tableFromLines(readScoreLines(in));
    for (const std::string& name : table.names) {
        if (name.size() > maxStoredNameLength) {
            return "a name of " + std::to_string(name.size()) + " bytes";
        }
    }
    std::istringstream saved(encodeTable(table));
    if (tableFromLines(readScoreLines(saved)).scores != table.scores) {
        return "the scores changed through a save and a load";
    }
    return {};
}

} // namespace zelk::test
