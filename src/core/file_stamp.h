#pragma once

#include <cstdint>
#include <string>

struct stat;

namespace zelk {

// What tells one version of a file from another: which file it is, its size and
// its times. Two games in one folder replace or rewrite it; either changes this.
struct FileStamp {
    enum class Kind {
        Unknown, // never read, or its state could not be had: matches nothing
        Missing,
        Present,
    };
    Kind kind = Kind::Unknown;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    static FileStamp missing() { return {Kind::Missing}; }
    static FileStamp of(const struct stat& st);

    // Both known and the same version; an unknown stamp is never the same.
    [[nodiscard]] bool sameVersion(const FileStamp& other) const;
};

} // namespace zelk
