#pragma once

namespace zelk {

// The keys the game reacts to; the shell maps its own key codes onto these.
enum class Key { Left, Right, Up, Down, Space, P, Other };

} // namespace zelk
