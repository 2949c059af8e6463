// The floor to compare start-up against: a bare Qt window of the game's size
// with three menus of the same items, and nothing of the game.
#include "first_show_report.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    QMenuBar* bar = window.menuBar();
    QMenu* game = bar->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&New Game"));
    game->addAction(QStringLiteral("&Pause"));
    game->addAction(QStringLiteral("&High Score"));
    game->addSeparator();
    game->addAction(QStringLiteral("&Exit"));
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    QMenu* language = options->addMenu(QStringLiteral("&Language"));
    language->addAction(QStringLiteral("&Indonesia"));
    language->addAction(QStringLiteral("&English"));
    QMenu* blockSize = options->addMenu(QStringLiteral("&Block Size"));
    blockSize->addAction(QStringLiteral("&Small"));
    blockSize->addAction(QStringLiteral("&Medium"));
    blockSize->addAction(QStringLiteral("&Large"));
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About"));
    window.setFixedSize(367, 476 + window.menuBar()->sizeHint().height());
    zelk::bench::FirstShowReport report(&window);
    window.show();
    return QApplication::exec();
}
