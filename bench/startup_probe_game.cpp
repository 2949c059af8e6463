// The game started exactly as its own main() does, reporting its first paint.
#include "first_show_report.h"
#include "main_form.h"
#include "score_file.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto mainForm = zelk::startZelk(std::string(zelk::scoreFileName));
    zelk::bench::FirstShowReport report(mainForm.get());
    return QApplication::exec();
}
