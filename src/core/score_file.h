#pragma once

#include "high_score_table.h"

#include <istream>
#include <string>
#include <vector>

namespace zelk {

inline constexpr std::string_view scoreFileName = "zelk.dat";

// A real score file is under 3 KiB; reading stops here so that a huge or
// endless file can neither stall the start nor fill memory.
inline constexpr size_t maxScoreFileRead = size_t{1} << 20;

// The first ten lines of a stored file. A line ends at CR LF, a lone LF or a lone
// CR; a NUL byte ends the text; a last line without a break counts.
std::vector<std::string> readScoreLines(std::istream& in);

// Decodes stored lines into a table. A missing line, or one without a bar, gives
// the default entry; a score that is not a 32-bit decimal number gives 0.
HighScoreTable tableFromLines(const std::vector<std::string>& lines);

// The bytes of a saved file: ten scrambled lines, each ending with CR LF.
std::string encodeTable(const HighScoreTable& table);

// Reads the table from the file at path; a missing file is created with the
// default table at once. Never fails: unreadable files give the defaults.
HighScoreTable LoadHighScores(const std::string& path);

struct SaveResult {
    bool ok = true;
    std::string error; // a sentence for the player when !ok
};

// Replaces the file atomically: the old file stays whole if anything goes wrong.
SaveResult SaveHighScores(const std::string& path, const HighScoreTable& table);

} // namespace zelk
