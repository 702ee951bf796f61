#include "shell/looks/ui_fonts.h"

#include <QFontDatabase>

namespace rze {

namespace {

QFont PreferredFont(const QString& family, QFontDatabase::SystemFont fallback) {
    QFont font =
        QFontDatabase::hasFamily(family) ? QFont(family) : QFontDatabase::systemFont(fallback);
    font.setPixelSize(kUiFontPixels);
    return font;
}

} // namespace

QFont WindowFont() {
    return PreferredFont(QStringLiteral("Tahoma"), QFontDatabase::GeneralFont);
}

QFont LogFont() {
    return PreferredFont(QStringLiteral("Courier New"), QFontDatabase::FixedFont);
}

} // namespace rze
