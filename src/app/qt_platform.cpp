#include "qt_platform.h"

#include "game_timer.h"
#include "highscore_form.h"
#include "latin1.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace zelk {

QtPlatform::QtPlatform(GameTimer& timer, QWidget* owner, std::function<void()> beforeModal)
    : timer_(timer), owner_(owner), beforeModal_(std::move(beforeModal)) {}

void QtPlatform::setTimerEnabled(bool on) {
    timer_.setEnabled(on);
}

void QtPlatform::setTimerInterval(int milliseconds) {
    timer_.setInterval(milliseconds);
}

void QtPlatform::showMessage(const std::string& text) {
    beforeModal_();
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), fromBytes(text),
                    QMessageBox::Ok, owner_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtPlatform::confirm(const std::string& question) {
    beforeModal_();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), fromBytes(question),
                    QMessageBox::NoButton, owner_);
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

std::string QtPlatform::promptText(const std::string& caption, const std::string& prompt,
                                   int maxLength) {
    beforeModal_();
    QInputDialog dialog(owner_);
    dialog.setWindowTitle(fromBytes(caption));
    dialog.setLabelText(fromBytes(prompt));
    dialog.setTextValue(QString());
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMaxLength(maxLength);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return toBytes(dialog.textValue());
}

void QtPlatform::showHighScores(const HighScoreTable& table) {
    beforeModal_();
    if (highscoreForm_ != nullptr) {
        highscoreForm_->ShowHighScores(table);
    }
}

} // namespace zelk
