/*
 * Builds the help dialog: a read-only, unwrapped text box listing the keys, and a Close button
 * that accepts the dialog. memo() makes sure the widgets exist before it hands out the text box,
 * because Memo1 is assigned only in build().
 */
#include "help_form.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

namespace zelk {

// Joins the lines with newlines, so the empty strings become blank lines between the groups.
QString THelpForm::helpText() {
    return QStringList{
        QStringLiteral("Keyboard Controls"),
        QString(),
        QStringLiteral("Left arrow  :  moves piece left"),
        QStringLiteral("Right arrow  :  moves piece right"),
        QStringLiteral("Up arrow  :  rotate piece"),
        QStringLiteral("down arrow  :  shift the piece down"),
        QStringLiteral("space  :  drop the piece to the bottom"),
        QString(),
        QStringLiteral("F2  :  start new game"),
        QStringLiteral("F3/P  :  pause or resume game"),
    }
        .join(QLatin1Char('\n'));
}

THelpForm::THelpForm(QWidget* parent)
    : LazyDialog(QStringLiteral("Help"), QSize(249, 201), parent) {}

const QPlainTextEdit* THelpForm::memo() {
    ensureBuilt();
    return Memo1;
}

void THelpForm::build() {
    Memo1 = new QPlainTextEdit(this);
    Memo1->setPlainText(helpText());
    Memo1->setReadOnly(true);
    Memo1->setGeometry(8, 8, 233, 153);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette pal = Memo1->palette();
    // The text box's base colour is set to the dialog's button colour instead of the usual editing
    // background.
    pal.setColor(QPalette::Base, palette().color(QPalette::Button));
    Memo1->setPalette(pal);

    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setGeometry(166, 168, 75, 25);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace zelk
