#include "shell/table/row_mark_colours.h"

#include <QPalette>
#include <array>

namespace rze {

namespace {

// How a kind of mark tints a row: the colour the cells' background moves towards until it
// stands `light_contrast` (in a light scheme) or `dark_contrast` (in a dark one) from it, and
// the colours its text leans towards. The stronger the mark, the further from the background;
// neighbouring kinds stand about 1.25:1 apart.
struct Tint {
    QColor colour; // invalid: the palette's highlight
    double light_contrast;
    double dark_contrast;
    QColor text_on_light; // invalid: the scheme's text
    QColor text_on_dark;
};

const std::array<Tint, kRowMarkKindCount> kTints = {{
    // kWarning: orange, with reddish text.
    {QColor(255, 110, 0), 1.8, 2.2, QColor(130, 0, 0), QColor(255, 150, 140)},
    // kLicence: violet, with violet text.
    {QColor(120, 70, 230), 1.45, 1.7, QColor(70, 20, 150), QColor(205, 185, 255)},
    // kDifference: the selection's colour, lightly, with the scheme's text.
    {QColor(), 1.18, 1.3, QColor(), QColor()},
}};

// `base` moved towards `tint` until it stands `contrast` from `base`; `tint` itself where no
// mix gets so far.
QColor TintOf(const QColor& base, const QColor& tint, double contrast) {
    for (int step = 1; step < 100; ++step) {
        const QColor mixed = Mix(base, tint, step / 100.0);
        if (ContrastRatio(mixed, base) >= contrast) {
            return mixed;
        }
    }
    return tint;
}

} // namespace

bool IsHighContrast(const QPalette& palette) {
    const auto stands_out = [&palette](QPalette::ColorRole text, QPalette::ColorRole background) {
        return ContrastRatio(palette.color(QPalette::Active, text),
                             palette.color(QPalette::Active, background)) >= kHighContrast;
    };
    return stands_out(QPalette::Text, QPalette::Base) &&
           stands_out(QPalette::WindowText, QPalette::Window) &&
           stands_out(QPalette::ButtonText, QPalette::Button) &&
           stands_out(QPalette::HighlightedText, QPalette::Highlight);
}

RowColours RowColoursFor(RowMarkKind kind, const QPalette& palette) {
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    if (IsHighContrast(palette)) {
        return {base, text};
    }
    const Tint& tint = kTints[static_cast<std::size_t>(kind)];
    // A dark scheme writes light text on a dark background (the lighter a colour, the more it
    // stands out from black).
    const bool dark = ContrastRatio(base, Qt::black) < ContrastRatio(text, Qt::black);
    const QColor colour =
        tint.colour.isValid() ? tint.colour : palette.color(QPalette::Active, QPalette::Highlight);
    RowColours colours;
    colours.background = TintOf(base, colour, dark ? tint.dark_contrast : tint.light_contrast);
    // The text as near its kind's colour as it can be while it stays readable.
    const QColor towards = dark ? tint.text_on_dark : tint.text_on_light;
    if (!towards.isValid()) {
        colours.text = FirstReadable(colours.background, {text}, kReadableContrast);
        return colours;
    }
    colours.text = FirstReadable(colours.background,
                                 {Mix(text, towards, 0.9), Mix(text, towards, 0.7),
                                  Mix(text, towards, 0.5), Mix(text, towards, 0.3), text},
                                 kReadableContrast);
    return colours;
}

} // namespace rze
