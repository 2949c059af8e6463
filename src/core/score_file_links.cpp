// Following the player's links to the score file the way the kernel follows
// them for an ordinary open(), shared folders included.
#include "posix_io.h"
#include "score_file.h"

#include <array>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace zelk {
namespace {

// Linux's own limit on links followed in one look-up.
constexpr int maxLinkHops = 40;

// A folder every user may write, whose sticky bit keeps each user's names
// their own: /tmp, or a lab's shared games folder.
bool isShared(const struct stat& folder) {
    return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
}

// Whether a name in `folderPath` that belongs to `owner` was put there by
// someone other than the player or the folder's owner, in a shared folder.
// 0 when it was not, 1 when it was, or -1 with errno set when the folder
// cannot be looked at.
int plantedByAnother(const std::string& folderPath, uid_t owner) {
    struct stat folder {};
    if (io::uninterrupted([&] { return ::stat(folderPath.c_str(), &folder); }) != 0) {
        return -1;
    }
    return isShared(folder) && owner != ::geteuid() && owner != folder.st_uid ? 1 : 0;
}

std::optional<std::string> linkText(const std::string& link, int& err) {
    std::array<char, 4096> buffer{};
    const ssize_t n =
        io::uninterrupted([&] { return ::readlink(link.c_str(), buffer.data(), buffer.size()); });
    if (n < 0 || static_cast<size_t>(n) == buffer.size()) {
        err = n < 0 ? errno : ENAMETOOLONG;
        return std::nullopt;
    }
    return std::string(buffer.data(), static_cast<size_t>(n));
}

} // namespace

ResolvedPath followLinks(const std::string& path) {
    std::filesystem::path current = path;
    for (int hop = 0; hop <= maxLinkHops; ++hop) {
        struct stat st {};
        if (io::uninterrupted([&] { return ::lstat(current.c_str(), &st); }) != 0) {
            if (errno == ENOENT) {
                return {current.string()}; // where the save will create it
            }
            return {{}, errno};
        }
        if (!S_ISLNK(st.st_mode)) {
            return {current.string()};
        }
        const int planted = plantedByAnother(io::folderOf(current.string()), st.st_uid);
        if (planted != 0) {
            return {{}, planted < 0 ? errno : EACCES, planted > 0};
        }
        int err = 0;
        const std::optional<std::string> to = linkText(current.string(), err);
        if (!to) {
            return {{}, err};
        }
        const std::filesystem::path next = *to;
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return {{}, ELOOP};
}

bool ownedByAnotherInSharedFolder(const std::string& target, const struct stat& file) {
    // A folder that cannot be looked at fails the save's own calls later.
    return plantedByAnother(io::folderOf(target), file.st_uid) > 0;
}

} // namespace zelk
