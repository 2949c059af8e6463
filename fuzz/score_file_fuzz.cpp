// libFuzzer target: any bytes as a score file must keep the score-file property
// (which the corpus test checks again for every input kept).
#include "score_file_property.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (!zelk::test::scoreFileProperty(bytes).empty()) {
        std::abort();
    }
    return 0;
}
