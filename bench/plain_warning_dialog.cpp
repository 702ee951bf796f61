// The yardstick the editor's start is held to: a plain Qt dialog showing the licensing warning's
// text in a text box with one button, as the editor's first window does, without anything of the
// editor. What the editor takes beyond it is work done before the warning shows.
#include "exit_on_display.h"
#include "shell/dialogs/warning_text.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    rze::bench::ExitOnDisplay exit_on_display([](const QWidget&) { return true; });
    application.installEventFilter(&exit_on_display);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("FCC Warning"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QPlainTextEdit(QString::fromUtf8(rze::kWarningText) + QStringLiteral("\n\n"));
    layout->addWidget(text);
    layout->addWidget(new QPushButton(QStringLiteral("I Agree!")));
    dialog.resize(472, 393);
    dialog.show();
    return QApplication::exec();
}
