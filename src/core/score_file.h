#pragma once

#include "file_stamp.h"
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

// What reading the stored file found.
enum class ReadOutcome {
    Read,       // the table it holds (a damaged line gives the default entry)
    Missing,    // no such file: a save creates it
    NotAFile,   // a pipe, a device or a folder: neither read nor written
    Unreadable, // it is there but could not be read whole: never replaced
};

struct StoredTable {
    ReadOutcome outcome = ReadOutcome::Missing;
    HighScoreTable table = HighScoreTable::defaults(); // the defaults unless Read
    FileStamp stamp;    // the version read (from the descriptor read), or missing()
    std::string reason; // Unreadable: why, in the player's words
};

// The table in the file at path, links followed as a save follows them. Opens
// without blocking, so a pipe or a device cannot stall it; reads at most
// maxScoreFileRead bytes. A read error is never taken for the end of the file.
StoredTable readStoredTable(const std::string& path);

// The start-up load: as readStoredTable, but a missing file is created with
// the default table first (a folder that takes no file only costs the file).
StoredTable loadStoredTable(const std::string& path);

// The table loadStoredTable gives: the defaults for anything but a readable file.
HighScoreTable LoadHighScores(const std::string& path);

// The version of the file at path now: unknown when it cannot be had.
FileStamp stampOf(const std::string& path);

struct SaveResult {
    bool ok = true;
    std::string error; // a sentence for the player when !ok
    // The file holds the new table, though !ok says it may not survive a
    // crash (the folder could not be synced after the rename).
    bool tableInFile = true;
};

// Writes the table where the player means it to go. A symbolic link is followed
// (as followLinks says) and stays a link. The file is replaced atomically by a temporary file
// beside it, and the folder synced where the file system allows it; when the folder takes no new
// file but the file itself is writable, it is rewritten in place, its old bytes written back if the
// rewrite fails half-way. Interrupted calls and short writes are continued. An existing file keeps
// its mode (and owner and group where allowed); a new one gets 0666 less the umask. A file the
// player cannot write, or anything but a regular file, is never touched: the save fails.
SaveResult SaveHighScores(const std::string& path, const HighScoreTable& table);

// The one message a failed save gives the player: the file and the reason.
SaveResult failedSave(const std::string& path, const std::string& reason);

// Where a save of path writes: symbolic links in the last part of the path
// followed, a dangling link giving the file it would create. A link in a shared
// folder (sticky and writable by all) is followed only when it belongs to the
// player or to the folder's owner, as the kernel's protected_symlinks rule has
// it; an empty target, with err set (ELOOP for a loop), when it is not followed.
struct ResolvedPath {
    std::string target;
    int err = 0;
    bool planted = false; // a link another user made in a shared folder
};
ResolvedPath followLinks(const std::string& path);

// A file another user owns in a shared folder that is not theirs either: the
// kernel's protected_regular rule keeps the player from writing it.
bool ownedByAnotherInSharedFolder(const std::string& target, const struct stat& file);

} // namespace zelk
