#pragma once

#include <QIcon>

namespace zelk {

// The program icon from every size built in (":/icons/zelk-64.png" ...), each
// picture read only when a size near it is first asked for: QIcon::addFile()
// would decode them all while the window is being built.
QIcon builtInIcon();

} // namespace zelk
