#include "shell/looks/shell_resources.h"

#include <QEvent>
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

// The logo is drawn when it is first painted: the window is built before the licensing warning
// shows, and the warning does not need it.
LogoLabel::LogoLabel(QWidget* parent) : QLabel(parent) {}

void LogoLabel::DrawLogo() {
    setPixmap(VessikLogo(palette().color(backgroundRole()), devicePixelRatioF()));
}

void LogoLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        DrawLogo();
    }
    QLabel::changeEvent(event);
}

void LogoLabel::paintEvent(QPaintEvent* event) {
    // Drawn the first time, and again when the window has moved to a screen of another scale.
    if (pixmap().isNull() || !qFuzzyCompare(pixmap().devicePixelRatio(), devicePixelRatioF())) {
        DrawLogo();
    }
    QLabel::paintEvent(event);
}

} // namespace rze
