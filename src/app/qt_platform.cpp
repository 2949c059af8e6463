#include "qt_platform.h"

#include "game_timer.h"
#include "highscore_form.h"
#include "latin1.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

namespace zelk {
namespace {

// The window manager draws a box's caption beside an icon and its buttons;
// a box narrower than all of them shows the caption cut short ("…").
void fitCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const int width = captionRoom(box);
    // Owned by the layout.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

int captionRoom(const QWidget& window) {
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const int button = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    // The caption with a button's width of space either side; an icon, and
    // buttons to minimise, maximise and close.
    return QFontMetrics(titleFont).horizontalAdvance(window.windowTitle()) + 6 * button;
}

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
    fitCaption(box);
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
    fitCaption(box);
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
    // A prompt of fixed size, as the design's prompt is. Asking its size
    // makes the dialog lay itself out, so that it has a layout to fix.
    dialog.sizeHint();
    if (QLayout* layout = dialog.layout()) {
        layout->setSizeConstraint(QLayout::SetFixedSize);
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
