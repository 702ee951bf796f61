#include "shell_resources.h"

#include "palette_colours.h"

#include <QByteArray>
#include <QColor>
#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
static void InitShellResourcesOnce() {
    Q_INIT_RESOURCE(shell);
}

namespace rze {

namespace {

// The attributes of the logo's name in its source; the colour is replaced to suit the window.
constexpr char kLogoNameFill[] = R"(id="wordmark" fill="#1f4e8c")";

QByteArray LogoSource() {
    QFile file(QStringLiteral(":/shell/vessik_logo.svg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void InitShellResources() {
    static const bool initialised = [] {
        InitShellResourcesOnce();
        return true;
    }();
    (void)initialised;
}

QPixmap VessikLogo(const QColor& background, qreal device_pixel_ratio) {
    InitShellResources();
    static const QByteArray source = LogoSource();
    QByteArray svg = source;
    const QByteArray fill = QByteArrayLiteral("id=\"wordmark\" fill=\"") +
                            LogoNameColour(background).name().toLatin1() + '"';
    svg.replace(QByteArray(kLogoNameFill), fill);

    const qreal ratio = device_pixel_ratio > 0 ? device_pixel_ratio : 1.0;
    QPixmap logo(kLogoSize * ratio);
    logo.setDevicePixelRatio(ratio);
    logo.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&logo);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(kLogoSize)));
    return logo;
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

QIcon ProgramIcon() {
    InitShellResources();
    return QIcon(QStringLiteral(":/shell/program_icon.svg"));
}

QIcon CheckMarkIcon() {
    InitShellResources();
    return QIcon(QStringLiteral(":/shell/check_mark.svg"));
}

} // namespace rze
