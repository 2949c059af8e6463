#include "startup.h"

#include "built_in_icon.h"
#include "clock_random.h"
#include "main_form.h"
#include "screen_centring.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace zelk {
namespace {

// Gives the window its icon once its first frame is drawn. Under X11 every
// size of the icon is decoded and sent as the window is made, which would hold
// the first frame back by an eighth of a bare window's whole start.
class IconAfterFirstFrame : public QObject {
public:
    explicit IconAfterFirstFrame(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            // After the frame this paint belongs to has been flushed.
            QTimer::singleShot(0, window_,
                               [window = window_] { window->setWindowIcon(builtInIcon()); });
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
};

} // namespace

std::unique_ptr<TMainForm> startZelk(const std::string& scoreFilePath) {
    QApplication::setApplicationName(QStringLiteral("Zelk"));
    auto mainForm = std::make_unique<TMainForm>(scoreFilePath, std::make_unique<ClockRandom>());
    mainForm->createSecondaryWindows();
    (new ScreenCentring(mainForm.get(), nullptr))->centre(); // owned by the window
    new IconAfterFirstFrame(mainForm.get());                 // owned by the window
    mainForm->show();
    mainForm->activateWindow();
    mainForm->setFocus();
    return mainForm;
}

} // namespace zelk
