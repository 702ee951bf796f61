// Draws the program's icon from its SVG source as the PNG pictures of the icon theme.
// Usage: rze_icon_renderer ICON.svg FOLDER NAME SIZE...
// writes FOLDER/SIZExSIZE/apps/NAME.png for each SIZE.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fputs("usage: rze_icon_renderer ICON.svg FOLDER NAME SIZE...\n", stderr);
        return 2;
    }
    // No display is needed to draw into an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer icon(QString::fromLocal8Bit(argv[1]));
    if (!icon.isValid()) {
        std::fprintf(stderr, "rze_icon_renderer: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "rze_icon_renderer: not a size: %s\n", argv[i]);
            return 2;
        }
        QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        icon.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString sub = QStringLiteral("%1x%1/apps").arg(size);
        const QString path =
            folder.filePath(sub + QStringLiteral("/") + name + QStringLiteral(".png"));
        if (!folder.mkpath(sub) || !picture.save(path, "PNG")) {
            std::fprintf(stderr, "rze_icon_renderer: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
