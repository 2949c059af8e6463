#include "screen_centring.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace zelk {

ScreenCentring::ScreenCentring(QWidget* window, const QWidget* screenOwner)
    : QObject(window), window_(window), screenOwner_(screenOwner) {
    window_->installEventFilter(this);
}

QMargins ScreenCentring::frameMargins() const {
    const QRect frame = window_->frameGeometry();
    const QRect client = window_->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void ScreenCentring::centre() {
    const QScreen* screen = (screenOwner_ != nullptr ? screenOwner_ : window_)->screen();
    if (screen == nullptr) {
        return;
    }
    centredWith_ = frameMargins();
    QRect frame(QPoint(), window_->size().grownBy(centredWith_));
    frame.moveCenter(screen->geometry().center());
    window_->move(frame.topLeft()); // a window's position is its frame's
}

bool ScreenCentring::eventFilter(QObject* watched, QEvent* event) {
    const bool placed = event->type() == QEvent::Show || event->type() == QEvent::Move;
    if (watched == window_ && placed && window_->isVisible() && frameMargins() != centredWith_) {
        centre();
    }
    return false;
}

} // namespace zelk
