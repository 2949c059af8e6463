// The window, offscreen: a key through to a finished repaint, and a change of
// block size with the widgets of the cells to move.
#include "clock_random.h"
#include "game_timer.h"
#include "main_form.h"
#include "temp_dir.h"
#include "tkotak.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>

namespace zelk::bench {
namespace {

using test::TempDir;

struct Window {
    Window() : form(dir.file("zelk.dat"), std::make_unique<SeededRandom>(3)) {
        form.show();
        item("NewGame1")->trigger();
        QApplication::processEvents();
    }
    void key(int qtKey) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QApplication::sendEvent(&form, &press);
    }
    [[nodiscard]] QAction* item(const char* name) const {
        return form.findChild<QAction*>(QLatin1String(name));
    }
    TempDir dir{TempDir::Where::Memory};
    TMainForm form;
};

void BM_KeyToRepaint(benchmark::State& state) {
    Window w;
    bool left = true;
    for (auto _ : state) {
        w.key(left ? Qt::Key_Left : Qt::Key_Right);
        w.form.repaint();
        left = !left;
    }
}
BENCHMARK(BM_KeyToRepaint)->Unit(benchmark::kMicrosecond);

// Lets pieces fall row by row down every column, so that the cells they pass
// have their widgets, as late in a long game. Stops while the stack is low.
int reachCells(Window& w) {
    auto* timer = w.form.findChild<GameTimer*>(QStringLiteral("Timer1"));
    const Game& game = w.form.game();
    const auto stackLow = [&game] {
        for (int c = 1; c <= Game::cols; ++c) {
            const Cell& cell = game.board().at(c, 8);
            if (cell.shown && cell.active == 0) {
                return false;
            }
        }
        return true;
    };
    constexpr std::array shifts{-5, 5, 0, -2, 2, -4, 4, -1, 1, -3, 3}; // walls stop the rest
    for (size_t piece = 0; piece < 4 * shifts.size() && stackLow(); ++piece) {
        const int shift = shifts[piece % shifts.size()];
        for (int i = 0; i < std::abs(shift); ++i) {
            w.key(shift < 0 ? Qt::Key_Left : Qt::Key_Right);
        }
        const int spawned = game.position().piecesSpawned;
        while (game.position().piecesSpawned == spawned) {
            emit timer->tick(); // one row down; at the bottom, the next piece
        }
    }
    const auto* board = w.form.findChild<QWidget*>(QStringLiteral("Panel1"));
    return static_cast<int>(board->findChildren<Tkotak*>().size());
}

void BM_BlockSizeChange(benchmark::State& state) {
    Window w;
    state.SetLabel(std::to_string(reachCells(w)) + " cells");
    QAction* smallBlocks = w.item("Small1");
    QAction* largeBlocks = w.item("Large1");
    bool small = true;
    for (auto _ : state) {
        (small ? smallBlocks : largeBlocks)->trigger();
        w.form.repaint();
        small = !small;
    }
}
BENCHMARK(BM_BlockSizeChange)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelk::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
