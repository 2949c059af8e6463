// Plays the opening of a game in the real main window, with pieces from a
// fixed seed, and saves a screenshot of the window as the display shows it.
// scripts/readme-screenshot runs it under Xvfb for the README's picture.
// usage: readme_screenshot OUTPUT.png
#include "clock_random.h"
#include "main_form.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void press(QWidget& window, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&window, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&window, &up);
}

// Runs the event loop until `done` holds; false after ten seconds.
template <typename Done> bool waitFor(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 10000) {
            return false;
        }
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// How each piece is placed: turns, then steps sideways (negative: left).
struct Placement {
    int turns;
    int steps;
};
constexpr std::array<Placement, 9> opening = {{
    {0, -4},
    {1, 4},
    {0, -1},
    {2, 2},
    {1, -3},
    {0, 3},
    {3, 0},
    {0, -4},
    {1, 1},
}};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: readme_screenshot OUTPUT.png\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelk"));
    const QTemporaryDir scores;
    zelk::TMainForm form(scores.filePath(QStringLiteral("zelk.dat")).toStdString(),
                         std::make_unique<zelk::SeededRandom>(2026));
    form.createSecondaryWindows();
    form.move(0, 0);
    form.show();
    form.activateWindow();
    if (!waitFor([&form] { return form.isVisible() && form.windowHandle()->isExposed(); })) {
        return 1;
    }
    form.findChild<QAction*>(QStringLiteral("NewGame1"))->trigger();
    // Each piece dropped, then the tick that locks it and brings the next.
    for (const Placement& p : opening) {
        for (int i = 0; i < p.turns; ++i) {
            press(form, Qt::Key_Up);
        }
        for (int i = 0; i < std::abs(p.steps); ++i) {
            press(form, p.steps < 0 ? Qt::Key_Left : Qt::Key_Right);
        }
        const int before = form.game().score();
        press(form, Qt::Key_Space);
        if (!waitFor([&form, before] { return form.game().score() > before; })) {
            return 1;
        }
    }
    // Taken at once, well before the next tick moves the new piece.
    QApplication::processEvents();
    const QPixmap shot = form.screen()->grabWindow(form.winId());
    return shot.save(QString::fromLocal8Bit(argv[1]), "PNG", 9) ? 0 : 1;
}
