#include "shell/looks/ui_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace rze {

namespace {

// The face wanted first, then the platform's own font of that kind, then faces of that kind
// that Windows, Wine and the Linux desktops bring; the first one found is taken.
QFont PreferredFont(const QString& family, QFontDatabase::SystemFont system,
                    const QStringList& kind_faces, QFont::StyleHint hint) {
    QStringList families = {family};
    families << QFontDatabase::systemFont(system).families() << kind_faces;
    families.removeDuplicates();
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPixelSize(kUiFontPixels);
    return font;
}

} // namespace

QFont WindowFont() {
    return PreferredFont(QStringLiteral("Tahoma"), QFontDatabase::GeneralFont,
                         {QStringLiteral("Segoe UI"), QStringLiteral("Arial"),
                          QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                          QStringLiteral("Noto Sans"), QStringLiteral("Nimbus Sans")},
                         QFont::SansSerif);
}

QFont LogFont() {
    QFont font = PreferredFont(QStringLiteral("Courier New"), QFontDatabase::FixedFont,
                               {QStringLiteral("Consolas"), QStringLiteral("Liberation Mono"),
                                QStringLiteral("DejaVu Sans Mono"),
                                QStringLiteral("Noto Sans Mono"), QStringLiteral("Nimbus Mono PS")},
                               QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

} // namespace rze
