#pragma once

#include "keys.h"

#include <QObject>
#include <QTimer>

#include <functional>

class QKeyEvent;

namespace zelk {

// Turns the window's key events into game keys; a letter of a layout without
// Latin letters counts as the letter of its place (see key_place.h).
// Auto-repeat presses count as presses. On X11 a held key also produces
// release events between repeats; releases flagged as auto-repeat are dropped,
// and a plain release of Down is held back briefly so that a press following
// at once (a repeat whose flag was lost) cancels it. Otherwise every repeat
// would restart the soft-drop countdown.
class KeyRelay : public QObject {
public:
    using Handler = std::function<void(Key)>;

    KeyRelay(Handler onPress, Handler onRelease, QObject* parent = nullptr);

    void press(const QKeyEvent& event);
    void release(const QKeyEvent& event);

    static Key gameKey(int qtKey);
    static constexpr int heldReleaseMs = 25;

private:
    Handler onPress_;
    Handler onRelease_;
    QTimer pendingDownRelease_;
};

} // namespace zelk
