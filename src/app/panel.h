#pragma once

#include <QColor>
#include <QLabel>
#include <QMouseEvent>

namespace zelk {

// A flat or bevelled area with a centred caption, as the window's panels are.
class Panel : public QLabel {
    Q_OBJECT
public:
    enum class Bevel { None, Raised, DoubleRaised };

    Panel(const QString& caption, QWidget* parent, Bevel bevel = Bevel::Raised);

    void setColours(const QColor& background, const QColor& text = QColor());
};

// A panel that acts on a mouse click and never takes the keyboard focus. A click
// is a left press and its release over the panel; the second press of a double
// click is not a new press, so a double click acts once.
class ClickPanel : public Panel {
    Q_OBJECT
public:
    ClickPanel(const QString& caption, QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Qt passes a double click on as a press by default; here it is not one.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace zelk
