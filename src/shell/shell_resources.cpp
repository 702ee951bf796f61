#include "shell_resources.h"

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

LogoLabel::LogoLabel(QWidget* parent) : QLabel(parent) {
    DrawLogo();
}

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
    // The window may have moved to a screen of another scale since the logo was drawn.
    if (!qFuzzyCompare(pixmap().devicePixelRatio(), devicePixelRatioF())) {
        DrawLogo();
    }
    QLabel::paintEvent(event);
}

} // namespace rze
