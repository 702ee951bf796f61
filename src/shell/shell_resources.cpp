#include "shell_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
static void InitShellResourcesOnce() {
    Q_INIT_RESOURCE(shell);
}

namespace rze {

void InitShellResources() {
    static const bool initialised = [] {
        InitShellResourcesOnce();
        return true;
    }();
    (void)initialised;
}

QPixmap VessikLogo() {
    InitShellResources();
    return QPixmap(QStringLiteral(":/shell/vessik_logo.png"));
}

QIcon ProgramIcon() {
    InitShellResources();
    return QIcon(QStringLiteral(":/shell/program_icon.png"));
}

QIcon CheckMarkIcon() {
    InitShellResources();
    return QIcon(QStringLiteral(":/shell/check_mark.png"));
}

} // namespace rze
