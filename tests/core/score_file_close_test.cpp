// A close() that fails after the bytes were written, as on a network file
// system or a full disk quota. This program is linked with close() wrapped
// (see CMakeLists.txt), so the failure can be switched on around one save.
#include "score_file.h"
#include "temp_dir.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>

extern "C" int __real_close(int fd); // NOLINT: the linker's name

namespace {
bool closeFails = false;
} // namespace

extern "C" int __wrap_close(int fd) { // NOLINT: the linker's name
    const int result = __real_close(fd);
    if (closeFails && result == 0) {
        errno = EIO;
        return -1;
    }
    return result;
}

namespace zelk::test {
namespace {

struct CloseCase {
    const char* how;
    std::string fileName;

    friend void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.how; }
};

class FailingClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(FailingClose, IsReportedAsAFailedSave) {
    const CloseCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.file(c.fileName);
    HighScoreTable before = HighScoreTable::defaults();
    before.names[0] = "kept";
    dir.write(c.fileName, encodeTable(before));

    closeFails = true;
    const SaveResult result = SaveHighScores(path, HighScoreTable::defaults());
    closeFails = false;

    EXPECT_FALSE(result.ok) << c.how;
    EXPECT_NE(result.error.find("the disk reported an error"), std::string::npos) << result.error;
    EXPECT_EQ(LoadHighScores(path), before);
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++files;
    }
    EXPECT_EQ(files, 1U) << "no temporary file left beside it";
}

INSTANTIATE_TEST_SUITE_P(Saves, FailingClose,
                         ::testing::Values(CloseCase{"through a new file renamed over it",
                                                     "zelk.dat"},
                                           // No room in the name for a temporary's suffix: the save
                                           // falls back to rewriting the file where it stands, and
                                           // puts the old bytes back.
                                           CloseCase{"in place", std::string(250, 'z')}));

} // namespace
} // namespace zelk::test
