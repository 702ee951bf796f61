// The editor's whole run, as its program entry makes it, with a user who answers the warning at
// once: a program for tests of two real editor processes. Each main window that shows is told
// on the standard output, one line each: "window" and the full path of its plan.
#include "shell/dialogs/warning_dialog.h"
#include "shell/program/editor_program.h"
#include "shell/window/main_window.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

class WarningAnswerer final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) {
            return false;
        }
        if (auto* warning = qobject_cast<rze::TfWarning*>(watched)) {
            QTimer::singleShot(0, warning, [warning] { warning->BitBtn1->click(); });
        } else if (auto* window = qobject_cast<rze::TfRiri_UHF_Radio*>(watched)) {
            // A handed-over file is opened just after its window shows.
            QTimer::singleShot(0, window, [window] {
                std::printf("window %s\n",
                            QString::fromStdU16String(window->SettingsFN).toUtf8().constData());
                std::fflush(stdout);
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    WarningAnswerer answerer;
    rze::EditorHooks hooks;
    hooks.application_created = [&answerer](QApplication& application) {
        application.installEventFilter(&answerer);
    };
    return rze::RunEditor(argc, argv, hooks);
}
