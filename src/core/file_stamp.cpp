/*
 * Turns a stat result into a stamp and compares two stamps field by field; two Missing stamps
 * match each other, and Unknown matches nothing, not even itself.
 */
#include "file_stamp.h"

#include <sys/stat.h>

namespace zelk {
namespace {

std::int64_t nanoseconds(const timespec& t) {
    // Seconds and nanoseconds folded into one count, so 2 s and 5 ns give 2'000'000'005.
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

} // namespace

FileStamp FileStamp::of(const struct stat& st) {
    return {Kind::Present,
            static_cast<std::uint64_t>(st.st_dev),
            static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size),
            nanoseconds(st.st_mtim),
            nanoseconds(st.st_ctim)};
}

bool FileStamp::sameVersion(const FileStamp& other) const {
    if (kind == Kind::Unknown || other.kind != kind) {
        return false;
    }
    return kind == Kind::Missing ||
           (device == other.device && inode == other.inode && size == other.size &&
            modifiedNs == other.modifiedNs && changedNs == other.changedNs);
}

} // namespace zelk
