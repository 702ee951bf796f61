// The pictures where Qt has no SVG renderer: drawn from PNG images that the build renders from
// the same SVG sources at the scales a screen may have. The coloured part of a picture is
// rendered as a layer of its own and filled with the colour that suits the window.
#include "raster_picture_sizes.h"
#include "shell/looks/palette_colours.h"
#include "shell/looks/shell_resources.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cmath>

namespace rze {

namespace {

// The layer `name` rendered at the smallest scale at or above `scale` (the largest one for a
// larger scale), sized to `pixels`.
QImage Layer(const char* name, qreal scale, const QSize& pixels) {
    InitShellResources();
    const int wanted = static_cast<int>(std::lround(scale * 100));
    int chosen = kPictureScales[std::size(kPictureScales) - 1];
    for (const int hundredths : kPictureScales) {
        if (hundredths >= wanted) {
            chosen = hundredths;
            break;
        }
    }
    QImage image(QStringLiteral(":/shell/pictures/%1@%2.png").arg(QLatin1String(name)).arg(chosen));
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.size() != pixels) {
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

// `mask`'s coverage filled with `colour`.
QImage Filled(QImage mask, const QColor& colour) {
    QPainter painter(&mask);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(mask.rect(), colour);
    return mask;
}

} // namespace

QPixmap VessikLogo(const QColor& background, qreal device_pixel_ratio) {
    const qreal ratio = device_pixel_ratio > 0 ? device_pixel_ratio : 1.0;
    const QSize pixels = kLogoSize * ratio;
    QImage logo = Layer("vessik_logo_emblem", ratio, pixels);
    {
        QPainter painter(&logo);
        painter.drawImage(
            0, 0, Filled(Layer("vessik_logo_wordmark", ratio, pixels), LogoNameColour(background)));
    }
    QPixmap picture = QPixmap::fromImage(logo);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QIcon ProgramIcon() {
    InitShellResources();
    QIcon icon;
    for (const int size : kProgramIconSizes) {
        icon.addFile(QStringLiteral(":/shell/pictures/program_icon-%1.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}

QIcon CheckMarkIcon(const QColor& background) {
    constexpr int kSize = 16;
    QIcon icon;
    for (const int hundredths : kPictureScales) {
        const qreal scale = hundredths / 100.0;
        const QSize pixels = QSize(kSize, kSize) * scale;
        icon.addPixmap(QPixmap::fromImage(
            Filled(Layer("check_mark", scale, pixels), CheckMarkColour(background))));
    }
    return icon;
}

} // namespace rze
