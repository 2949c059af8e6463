// The floor to compare start-up against: a bare window with the same menu bar
// and size, and nothing else.
#include "first_show_report.h"
#include "main_menu.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    zelk::buildMainMenu(window.menuBar());
    window.setFixedSize(367, 476 + window.menuBar()->sizeHint().height());
    zelk::bench::FirstShowReport report(&window);
    window.show();
    return QApplication::exec();
}
