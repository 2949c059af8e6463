#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>

#include <optional>

class QWidget;

namespace zelk {

// Centres a top-level window, frame included, on the screen of another window
// (or its own). Qt asks the window manager for the frame's corner, so only
// the frame's size must be known, and a window manager reports it only once
// it has framed the window. Until then the margins are taken from what this
// window had when last framed, else from the owner's frame; reports made
// before the window is framed (negative margins, or none where the owner has
// a frame) are never acted on. When the first margins reported after a
// showing differ from those used, the window is centred once more, unless the
// player has moved it in between. Nothing here depends on which of the
// program and the window manager is quicker.
class ScreenCentring : public QObject {
public:
    ScreenCentring(QWidget* window, const QWidget* screenOwner);

    void centre();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] const QWidget* owner() const;
    [[nodiscard]] std::optional<QMargins> framedMargins(const QWidget* window) const;
    void place(QMargins margins);

    QWidget* window_;
    const QWidget* screenOwner_;
    std::optional<QMargins> known_; // this window's frame, once reported
    QMargins centredWith_;
    QPoint placedAt_;
    bool mayCorrect_ = false;
};

} // namespace zelk
