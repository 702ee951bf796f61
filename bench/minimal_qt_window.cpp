// The yardstick of the start-up benchmark: the least a Qt Widgets program does to put one
// window on the screen. It ends once that empty window has been displayed.
#include "exit_on_display.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    rze::bench::ExitOnDisplay exit_on_display([](const QWidget&) { return true; });
    application.installEventFilter(&exit_on_display);
    QWidget window;
    window.show();
    return QApplication::exec();
}
