#include "main_form.h"
#include "score_file.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto mainForm = zelk::startZelk(std::string(zelk::scoreFileName));
    return QApplication::exec();
}
