#pragma once

#include <QColor>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <memory>
#include <ostream>

// Palettes of the desktop's colour schemes, for the tests of the window's colours: Fusion's
// light one, a dark one, and high-contrast ones as a desktop for weak sight gives them.
namespace rze::testing {

// A named colour scheme, a test parameter shown by its name.
struct SchemeCase {
    const char* name;
    QPalette palette;
};

inline void PrintTo(const SchemeCase& c, std::ostream* out) {
    *out << c.name;
}

inline QPalette LightPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

inline QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

// Fusion's light palette with another background and text.
inline QPalette Scheme(QColor base, QColor text) {
    QPalette palette = LightPalette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Window, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// A palette whose views, windows and buttons share one background and one text colour, with its
// own selection colours, as high-contrast themes have them.
inline QPalette UniformScheme(QColor background, QColor text, QColor selection,
                              QColor selected_text) {
    QPalette palette(text, background, background, background, background, text, text, background,
                     background);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, selection);
    palette.setColor(QPalette::HighlightedText, selected_text);
    return palette;
}

// The high-contrast themes of Windows 10 (black and white) and two of Windows 11's.
inline QPalette HighContrastBlack() {
    return UniformScheme(Qt::black, Qt::white, QColor(0x1a, 0xeb, 0xff), Qt::black);
}
inline QPalette HighContrastWhite() {
    return UniformScheme(Qt::white, Qt::black, QColor(0x37, 0x00, 0x6e), Qt::white);
}
inline QPalette HighContrastDesert() {
    return UniformScheme(QColor(0xff, 0xfa, 0xef), QColor(0x3d, 0x3d, 0x3d),
                         QColor(0x90, 0x39, 0x09), QColor(0xff, 0xf5, 0xe3));
}
inline QPalette HighContrastDusk() {
    return UniformScheme(QColor(0x2d, 0x32, 0x36), QColor(0xb6, 0xf6, 0xf0),
                         QColor(0xa1, 0xbf, 0xde), QColor(0x2d, 0x32, 0x36));
}

} // namespace rze::testing
