#include "shell/looks/ui_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace rze {

namespace {

const QStringList kSansSerifFaces = {
    QStringLiteral("Segoe UI"),    QStringLiteral("Arial"),     QStringLiteral("Liberation Sans"),
    QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"), QStringLiteral("Nimbus Sans")};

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
    return PreferredFont(QStringLiteral("Tahoma"), QFontDatabase::GeneralFont, kSansSerifFaces,
                         QFont::SansSerif);
}

void AddSansSerifFallbacks() {
    // The classes Qt's platforms give fonts of their own, and the default (nullptr).
    for (const char* class_name :
         {static_cast<const char*>(nullptr), "QMenu", "QMenuBar", "QStatusBar", "QMessageBox",
          "QTipLabel", "QHeaderView", "QAbstractItemView", "QComboMenuItem", "QComboLineEdit"}) {
        QFont font = QApplication::font(class_name);
        QStringList families = font.families();
        if (families.isEmpty()) {
            families << font.family();
        }
        families << kSansSerifFaces;
        families.removeDuplicates();
        font.setFamilies(families);
        font.setStyleHint(QFont::SansSerif);
        QApplication::setFont(font, class_name);
    }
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
