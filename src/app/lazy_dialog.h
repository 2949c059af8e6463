#pragma once

#include <QDialog>

namespace zelk {

// A secondary window that exists from start-up but lays out its contents only
// when first needed: hidden windows then cost the start nothing, and the player
// sees no difference.
class LazyDialog : public QDialog {
public:
    using QDialog::QDialog;

    void setVisible(bool visible) override {
        if (visible) {
            ensureBuilt();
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
    bool built_ = false;
};

} // namespace zelk
