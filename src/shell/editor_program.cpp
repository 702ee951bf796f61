#include "editor_program.h"

#include "clipboard_source.h"
#include "error_report.h"
#include "file_dialogs.h"
#include "main_window.h"
#include "platform/qt/regional_settings.h"
#include "startup_services.h"
#include "warning_dialog.h"

#include <QApplication>
#include <cstdio>

namespace rze {

namespace {

// On X11 and Wayland desktops Qt would abort with a long message when there is no display;
// say it in one line instead. QT_QPA_PLATFORM chooses a platform that may need none.
bool HasDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

} // namespace

int RunEditor(int argc, char* argv[], const EditorHooks& hooks) {
    if (!HasDisplay()) {
        std::fputs("RiriZazozErozide: no display to show the window on "
                   "(DISPLAY and WAYLAND_DISPLAY are empty)\n",
                   stderr);
        return 1;
    }
    // QApplication keeps a reference to the count for its whole life.
    char fallback_name[] = "RiriZazozErozide";
    int qt_argc = 1;
    char* qt_argv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallback_name, nullptr};
    QApplication application(qt_argc, qt_argv);
    if (hooks.application_created) {
        hooks.application_created(application);
    }
    // The installed desktop entry: the desktop shows its name and icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vessik.RiriZazozErozide"));
    SetNumberSeparators(SystemNumberSeparators());

    // Everything the main window refers to is made before it, so that it outlives the window.
    QtFileDialogs file_dialogs;
    MessageBoxErrorReporter errors;
    QtClipboardSource clipboard;
    TfWarning fWarning;
    DesktopStartupServices desktop(fWarning);
    const StartupServices startup = desktop.Services();
    TfRiri_UHF_Radio fRiri_UHF_Radio({file_dialogs, errors, clipboard, &SystemFileOps(), &startup});
    // The warning and the message boxes take the main window's icon, decoded once.
    QApplication::setWindowIcon(fRiri_UHF_Radio.windowIcon());
    file_dialogs.SetParent(&fRiri_UHF_Radio);

    // Showing runs the start-up sequence, which ends with the warning; the window appears once
    // the warning has been closed. The loop returns when the window has closed.
    fRiri_UHF_Radio.show();
    return QApplication::exec();
}

} // namespace rze
