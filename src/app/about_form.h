#pragma once

#include <QDialog>

namespace zelk {

// Who made the game, with its banner; closed by OK or the frame's close box.
class TAboutForm : public QDialog {
public:
    explicit TAboutForm(QWidget* parent = nullptr);
};

} // namespace zelk
