#pragma once

// The words a player is given when the score file cannot be read or written.

#include <string>

namespace zelk {

// The reasons a player can act on, in their words; the system's text otherwise.
std::string reasonFor(int err, const std::string& path);

// The file's own name, for sentences about it.
std::string fileName(const std::string& path);

// Why a link was not followed: another user made it in a shared folder.
std::string plantedLinkReason(const std::string& path);

} // namespace zelk
