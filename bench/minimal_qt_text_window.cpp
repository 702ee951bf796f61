// A second yardstick for the start-up benchmark: the minimal window with one line of text, the
// warning's first. Drawing any text makes Qt load the system's font configuration and a font,
// which the empty window never does; this shows what that alone costs.
#include "exit_on_display.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    rze::bench::ExitOnDisplay exit_on_display([](const QWidget&) { return true; });
    application.installEventFilter(&exit_on_display);
    QLabel window(QStringLiteral("Warning:"));
    window.show();
    return QApplication::exec();
}
