#pragma once

#include "design_font.h"
#include "screen_centring.h"

#include <QDialog>

namespace zelk {

// A secondary window: a fixed-size dialog frame centred on the screen of its
// parent at every showing, which exists from start-up but lays out its
// contents only when first needed, so that hidden windows cost the start nothing.
class LazyDialog : public QDialog {
public:
    LazyDialog(const QString& title, QSize clientSize, QWidget* parent)
        : QDialog(parent), centring_(new ScreenCentring(this, parent)) {
        setWindowTitle(title);
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
        setFixedSize(clientSize);
        setFont(sansSerif(11));
    }

    void setVisible(bool visible) override {
        if (visible && !isVisible()) {
            ensureBuilt();
            centring_->centre();
        }
        QDialog::setVisible(visible);
    }

protected:
    void ensureBuilt() {
        if (!built_) {
            built_ = true;
            build();
        }
    }
    virtual void build() = 0;

private:
    ScreenCentring* centring_; // owned as a child
    bool built_ = false;
};

} // namespace zelk
