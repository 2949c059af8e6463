#include "startup.h"

#include "clock_random.h"
#include "main_form.h"
#include "screen_centring.h"

#include <QApplication>

namespace zelk {

std::unique_ptr<TMainForm> startZelk(const std::string& scoreFilePath) {
    QApplication::setApplicationName(QStringLiteral("Zelk"));
    auto mainForm = std::make_unique<TMainForm>(scoreFilePath, std::make_unique<ClockRandom>());
    mainForm->createSecondaryWindows();
    (new ScreenCentring(mainForm.get(), nullptr))->centre(); // owned by the window
    mainForm->show();
    mainForm->activateWindow();
    mainForm->setFocus();
    return mainForm;
}

} // namespace zelk
