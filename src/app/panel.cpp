/*
 * Implements a QLabel-based panel with plain centred text, no focus, a filled background and a
 * chosen bevel, and a click panel that emits clicked when a left press is released inside it.
 */
#include "panel.h"

#include <QMouseEvent>

namespace zelk {

Panel::Panel(const QString& caption, QWidget* parent, Bevel bevel) : QLabel(caption, parent) {
    // Plain text, so a caption is never read as rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
    // Filling the background is what makes the palette's Window colour from setColours visible.
    setAutoFillBackground(true);
    switch (bevel) {
    case Bevel::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Bevel::Raised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
        break;
    case Bevel::DoubleRaised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        // DoubleRaised differs from Raised only in its two-pixel line width.
        setLineWidth(2);
        break;
    }
}

void Panel::setColours(const QColor& background, const QColor& text) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    // An invalid colour, the default, leaves the text colour as it was.
    if (text.isValid()) {
        pal.setColor(QPalette::WindowText, text);
    }
    setPalette(pal);
}

ClickPanel::ClickPanel(const QString& caption, QWidget* parent) : Panel(caption, parent) {}

void ClickPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    }
    Panel::mousePressEvent(event);
}

void ClickPanel::mouseReleaseEvent(QMouseEvent* event) {
    // The position is checked at release, so moving off the panel before releasing cancels the
    // click.
    const bool click = event->button() == Qt::LeftButton && pressed_ &&
                       rect().contains(event->position().toPoint());
    // pressed_ is cleared on every left release, so a later release without a new press inside
    // does not click.
    if (event->button() == Qt::LeftButton) {
        pressed_ = false;
    }
    if (click) {
        emit clicked();
    }
    Panel::mouseReleaseEvent(event);
}

} // namespace zelk
