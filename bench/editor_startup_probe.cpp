// The editor's own start, run through the same entry as the program, ending once the warning
// dialog has been displayed: the time a user waits before the editor first shows something.
#include "exit_on_display.h"
#include "shell/dialogs/warning_dialog.h"
#include "shell/program/editor_program.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    rze::bench::ExitOnDisplay exit_on_display([](const QWidget& widget) {
        return qobject_cast<const rze::TfWarning*>(&widget) != nullptr;
    });
    rze::EditorHooks hooks;
    hooks.application_created = [&exit_on_display](QApplication& application) {
        application.installEventFilter(&exit_on_display);
    };
    return rze::RunEditor(argc, argv, hooks);
}
