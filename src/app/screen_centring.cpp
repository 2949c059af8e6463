#include "screen_centring.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace zelk {
namespace {

QMargins marginsOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

bool negative(QMargins m) {
    return m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0;
}

} // namespace

ScreenCentring::ScreenCentring(QWidget* window, const QWidget* screenOwner)
    : QObject(window), window_(window), screenOwner_(screenOwner) {
    window_->installEventFilter(this);
}

const QWidget* ScreenCentring::owner() const {
    return screenOwner_ != nullptr ? screenOwner_ : window_;
}

// The margins of a frame the window manager has finished, or nothing. Just
// after mapping, X11 reports the frame it is still building (as small as
// 1x1, so negative margins), or no frame at all while the owner has one.
std::optional<QMargins> ScreenCentring::framedMargins(const QWidget* window) const {
    if (!window->isVisible()) {
        return std::nullopt;
    }
    const QMargins margins = marginsOf(window);
    if (negative(margins)) {
        return std::nullopt;
    }
    if (margins.isNull() && window != owner()) {
        if (const auto ownerMargins = framedMargins(owner());
            ownerMargins && !ownerMargins->isNull()) {
            return std::nullopt;
        }
    }
    return margins;
}

void ScreenCentring::centre() {
    QMargins guess;
    if (known_) {
        guess = *known_;
    } else if (const auto ownerMargins = framedMargins(owner())) {
        guess = *ownerMargins;
    }
    mayCorrect_ = true;
    place(guess);
}

void ScreenCentring::place(QMargins margins) {
    const QScreen* screen = owner()->screen();
    if (screen == nullptr) {
        return;
    }
    centredWith_ = margins;
    QRect frame(QPoint(), window_->size().grownBy(margins));
    frame.moveCenter(screen->geometry().center());
    placedAt_ = frame.topLeft();
    window_->move(placedAt_); // a window's position is its frame's
}

bool ScreenCentring::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (watched != window_ ||
        (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)) {
        return false;
    }
    const auto margins = framedMargins(window_);
    if (!margins) {
        return false;
    }
    known_ = margins;
    if (mayCorrect_ && *margins != centredWith_) {
        mayCorrect_ = false;
        // The frame's corner stays where it was asked for unless the player
        // dragged it.
        if (window_->pos() == placedAt_) {
            place(*margins);
        }
    }
    return false;
}

} // namespace zelk
