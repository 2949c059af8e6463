#include "startup.h"

#include "clock_random.h"
#include "main_form.h"

#include <QApplication>
#include <QScreen>

namespace zelk {

std::unique_ptr<TMainForm> startZelk(const std::string& scoreFilePath) {
    QApplication::setApplicationName(QStringLiteral("Zelk"));
    auto mainForm = std::make_unique<TMainForm>(scoreFilePath, std::make_unique<ClockRandom>());
    mainForm->createSecondaryWindows();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = mainForm->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        mainForm->move(frame.topLeft());
    }
    mainForm->show();
    mainForm->activateWindow();
    mainForm->setFocus();
    return mainForm;
}

} // namespace zelk
