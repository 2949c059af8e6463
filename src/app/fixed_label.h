#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace zelk {

// A one-line plain-text label that sizes its width to its text and keeps either
// its left or its right edge.
class FixedLabel : public QLabel {
public:
    FixedLabel(const QString& text, const QFont& font, QWidget* parent, int edgeX, int top,
               Qt::Alignment side, int height);

    void setText(const QString& text);

private:
    void fit();

    int edgeX_;
    int top_;
    int height_;
    Qt::Alignment side_;
};

} // namespace zelk
