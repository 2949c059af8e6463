#pragma once

#include "high_score_table.h"

#include <istream>
#include <optional>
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

// Reads the table from the file at path (links followed); a missing file is
// created with the default table at once. Never fails and never blocks: anything
// but a readable regular file gives the defaults and is left alone.
HighScoreTable LoadHighScores(const std::string& path);

// The table in the regular file at path, or nothing when it is not one or
// cannot be read. Opens without blocking, so a pipe or a device cannot stall it.
std::optional<HighScoreTable> readTableFile(const std::string& path);

struct SaveResult {
    bool ok = true;
    std::string error; // a sentence for the player when !ok
    // The file holds the new table, though !ok says it may not survive a
    // crash (the folder could not be synced after the rename).
    bool tableInFile = true;
};

// Writes the table where the player means it to go. A symbolic link is followed
// and stays a link. The file is replaced atomically by a temporary file beside
// it, and the folder synced; when the folder takes no new file but the file
// itself is writable, it is rewritten in place, its old bytes written back if
// the rewrite fails half-way. Interrupted calls and short writes are continued. An existing file
// keeps its mode (and owner and group where allowed); a new one gets 0666 less the umask. A file
// the player cannot write, or anything but a regular file, is never touched: the save fails.
SaveResult SaveHighScores(const std::string& path, const HighScoreTable& table);

// The one message a failed save gives the player: the file and the reason.
SaveResult failedSave(const std::string& path, const std::string& reason);

// The file a save of path writes: symbolic links in the last part of the path
// followed, a dangling link giving the file it would create. Empty, with err set
// (ELOOP for a loop), when the links cannot be followed.
std::string followLinks(const std::string& path, int& err);

} // namespace zelk
