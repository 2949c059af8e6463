/*
 * Turns an errno value from a failed read or save into the short clause a player sees, naming the
 * file where the sentence is about it; codes it does not list fall through to the system's own
 * text from strerror.
 */
#include "score_file_reasons.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace zelk {

// Last component only: "/var/games/scores" gives "scores", and a path ending in a slash gives an
// empty name.
std::string fileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

std::string reasonFor(int err, const std::string& path) {
    switch (err) {
    case EACCES:
    case EPERM:
        return "the folder cannot be written";
    case ENOENT:
    case ENOTDIR:
        return "the folder does not exist";
    case ELOOP:
        return fileName(path) + " is a link that leads round in a loop";
    case EROFS:
        return "the disk is read-only";
    case ENOSPC:
        return "the disk is full";
    case EDQUOT:
        return "the disk quota is used up";
    case EIO:
        return "the disk reported an error";
    case EFBIG:
        return "the file is too large";
    case ENAMETOOLONG:
        return "the file's name is too long";
    case ESTALE: // the name was given to another file or a link half-way
        return fileName(path) + " was replaced while it was being saved";
    default:
        return std::strerror(err);
    }
}

std::string plantedLinkReason(const std::string& path) {
    return fileName(path) + " is a link another user made in a shared folder";
}

} // namespace zelk
