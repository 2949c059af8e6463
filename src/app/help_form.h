/*
 * Declares the read-only keyboard-controls dialog, built on first need, with its text in a
 * plain-text memo and a static function supplying that text.
 */
#pragma once

#include "lazy_dialog.h"

class QPlainTextEdit;

namespace zelk {

// The keyboard controls, read-only.
class THelpForm : public LazyDialog {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);

    [[nodiscard]] const QPlainTextEdit* memo();

    static QString helpText();

protected:
    void build() override;

private:
    QPlainTextEdit* Memo1 = nullptr;
};

} // namespace zelk
