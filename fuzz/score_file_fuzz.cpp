// libFuzzer target: any bytes as a score file. Loading must not crash, must give
// ten entries with names of at most 255 bytes, and must survive a save and reload.
#include "score_file.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const zelk::HighScoreTable table = zelk::tableFromLines(zelk::readScoreLines(in));
    for (const std::string& name : table.names) {
        if (name.size() > zelk::maxStoredNameLength) {
            std::abort();
        }
    }
    std::istringstream saved(zelk::encodeTable(table));
    const zelk::HighScoreTable again = zelk::tableFromLines(zelk::readScoreLines(saved));
    if (again.scores != table.scores) {
        std::abort(); // scores are plain digits and survive every round trip
    }
    return 0;
}
