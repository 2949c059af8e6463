// The window, offscreen: a key through to a finished repaint, and a change of
// block size with all 200 cells moved.
#include "clock_random.h"
#include "main_form.h"
#include "temp_dir.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace zelk::bench {
namespace {

using test::TempDir;

struct Window {
    Window() : form(dir.file("zelk.dat"), std::make_unique<SeededRandom>(3)) {
        form.show();
        item("NewGame1")->trigger();
        QApplication::processEvents();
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
        QKeyEvent press(QEvent::KeyPress, left ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(&w.form, &press);
        w.form.repaint();
        left = !left;
    }
}
BENCHMARK(BM_KeyToRepaint)->Unit(benchmark::kMicrosecond);

void BM_BlockSizeChange(benchmark::State& state) {
    Window w;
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
