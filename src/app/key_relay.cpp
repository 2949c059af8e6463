/*
 * Maps window key events to game keys and passes them to the press and release handlers. A release
 * of Down goes through a single-shot timer of heldReleaseMs, and any Down press stops that timer.
 * A release followed within 25 ms by a new Down press therefore never reaches the game.
 */
#include "key_relay.h"

#include "key_place.h"

#include <QKeyEvent>

namespace zelk {

KeyRelay::KeyRelay(Handler onPress, Handler onRelease, QObject* parent)
    : QObject(parent), onPress_(std::move(onPress)), onRelease_(std::move(onRelease)) {
    pendingDownRelease_.setSingleShot(true);
    // 25 ms: a Down press arriving sooner than this after the release cancels it.
    pendingDownRelease_.setInterval(heldReleaseMs);
    connect(&pendingDownRelease_, &QTimer::timeout, this, [this] { onRelease_(Key::Down); });
}

Key KeyRelay::gameKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_Space:
        return Key::Space;
    case Qt::Key_P:
        return Key::P;
    default:
        return Key::Other;
    }
}

void KeyRelay::press(const QKeyEvent& event) {
    const Key key = gameKey(latinKey(event));
    if (key == Key::Down) {
        // Stopping a pending release means the game sees one long hold instead of a release and a
        // new press.
        pendingDownRelease_.stop();
    }
    onPress_(key);
}

void KeyRelay::release(const QKeyEvent& event) {
    // Flagged auto-repeat releases are dropped for every key, not only Down.
    if (event.isAutoRepeat()) {
        return;
    }
    const Key key = gameKey(latinKey(event));
    if (key == Key::Down) {
        // Restarting the timer on each release keeps only the latest Down release pending.
        pendingDownRelease_.start();
        return;
    }
    onRelease_(key);
}

} // namespace zelk
