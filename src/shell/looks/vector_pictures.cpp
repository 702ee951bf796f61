// The pictures drawn from their SVG sources at whatever size and scale is asked for.
#include "shell/looks/palette_colours.h"
#include "shell/looks/shell_resources.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <utility>

namespace rze {

namespace {

// The attributes of the coloured parts in the sources; their colour is replaced to suit the
// window.
constexpr char kLogoNameFill[] = R"(id="wordmark" fill="#1f4e8c")";
constexpr char kCheckMarkStroke[] = R"(id="check" stroke="#1e7d32")";

QByteArray Resource(const QString& path) {
    InitShellResources();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `source` with the colour of the attributes `attributes` (id="..." colour-property="#...")
// replaced by `colour`.
QByteArray Recoloured(QByteArray source, const char* attributes, const QColor& colour) {
    QByteArray recoloured(attributes);
    recoloured.truncate(recoloured.lastIndexOf('#'));
    recoloured += colour.name().toLatin1() + '"';
    return source.replace(QByteArray(attributes), recoloured);
}

// An icon drawn from SVG text at the size and scale asked for.
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(QByteArray svg) : svg_(std::move(svg)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        QSvgRenderer(svg_).render(painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // Qt asks with the size in the screen's pixels already.
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), picture.size()), mode, state);
        painter.end();
        picture.setDevicePixelRatio(scale);
        return picture;
    }

    QIconEngine* clone() const override { return new SvgIconEngine(svg_); }

private:
    QByteArray svg_;
};

} // namespace

QPixmap VessikLogo(const QColor& background, qreal device_pixel_ratio) {
    static const QByteArray source = Resource(QStringLiteral(":/shell/vessik_logo.svg"));
    const QByteArray svg = Recoloured(source, kLogoNameFill, LogoNameColour(background));

    const qreal ratio = device_pixel_ratio > 0 ? device_pixel_ratio : 1.0;
    QPixmap logo(kLogoSize * ratio);
    logo.setDevicePixelRatio(ratio);
    logo.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&logo);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(kLogoSize)));
    return logo;
}

QIcon ProgramIcon() {
    // Drawn by our own engine: a QIcon made from the file would look for Qt's SVG icon plugin
    // first, which costs the start more than drawing the icon does.
    static const QByteArray source = Resource(QStringLiteral(":/shell/program_icon.svg"));
    return QIcon(new SvgIconEngine(source));
}

QIcon CheckMarkIcon(const QColor& background) {
    static const QByteArray source = Resource(QStringLiteral(":/shell/check_mark.svg"));
    return QIcon(
        new SvgIconEngine(Recoloured(source, kCheckMarkStroke, CheckMarkColour(background))));
}

} // namespace rze
