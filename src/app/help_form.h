#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace zelk {

// The keyboard controls, read-only.
class THelpForm : public QDialog {
public:
    explicit THelpForm(QWidget* parent = nullptr);

    [[nodiscard]] const QPlainTextEdit* memo() const { return Memo1; }

    static QString helpText();

private:
    QPlainTextEdit* Memo1;
};

} // namespace zelk
