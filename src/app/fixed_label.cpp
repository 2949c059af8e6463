/*
 * Recomputes a plain-text label's geometry from its text on every setText(), keeping one edge
 * fixed.
 */
#include "fixed_label.h"

#include <QFontMetrics>

namespace zelk {

FixedLabel::FixedLabel(const QString& text, const QFont& font, QWidget* parent, int edgeX, int top,
                       Qt::Alignment side, int height)
    : QLabel(parent), edgeX_(edgeX), top_(top), height_(height), side_(side) {
    setTextFormat(Qt::PlainText);
    setFont(font);
    setAlignment(side | Qt::AlignVCenter);
    setFocusPolicy(Qt::NoFocus);
    setText(text);
}

void FixedLabel::setText(const QString& text) {
    QLabel::setText(text);
    fit();
}

void FixedLabel::fit() {
    // The text's advance plus two pixels. When right-aligned, edgeX_ is the right edge: a width of
    // 40 at edge 100 starts at 60.
    const int width = QFontMetrics(font()).horizontalAdvance(text()) + 2;
    const int left = side_ == Qt::AlignRight ? edgeX_ - width : edgeX_;
    setGeometry(left, top_, width, height_);
}

} // namespace zelk
