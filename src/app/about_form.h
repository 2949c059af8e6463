#pragma once

#include "lazy_dialog.h"

namespace zelk {

// Who made the game, with its banner; closed by OK or the frame's close box.
class TAboutForm : public LazyDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);

protected:
    void build() override;
};

} // namespace zelk
