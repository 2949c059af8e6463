#pragma once

#include <QColor>
#include <QLabel>

namespace zelk {

// A flat or bevelled area with a centred caption, as the window's panels are.
class Panel : public QLabel {
public:
    enum class Bevel { None, Raised, DoubleRaised };

    Panel(const QString& caption, QWidget* parent, Bevel bevel = Bevel::Raised);

    void setColours(const QColor& background, const QColor& text = QColor());
};

// A panel that acts on a mouse click and never takes the keyboard focus.
class ClickPanel : public Panel {
    Q_OBJECT
public:
    ClickPanel(const QString& caption, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace zelk
