#pragma once

#include <QMargins>
#include <QObject>

class QWidget;

namespace zelk {

// Centres a top-level window, frame included, on the screen of another window
// (or its own). A window manager's frame is known only once the window is
// mapped, so the window is centred again whenever its frame margins change
// from those it was centred with; a move by the player changes no margins.
class ScreenCentring : public QObject {
public:
    ScreenCentring(QWidget* window, const QWidget* screenOwner);

    void centre();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QMargins frameMargins() const;

    QWidget* window_;
    const QWidget* screenOwner_;
    QMargins centredWith_;
};

} // namespace zelk
