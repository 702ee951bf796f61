#pragma once

// How far apart two colours stand in lightness, as the web's accessibility guidelines measure
// it, on plain sRGB values: the rule that every colour of the window is checked against.
namespace rze {

// An sRGB colour, each channel from 0 to 1.
struct Srgb {
    double red = 0;
    double green = 0;
    double blue = 0;
};

// The colour's lightness as the eye weighs the channels: 0 for black, 1 for white.
double RelativeLuminance(const Srgb& colour);

// 1 for colours of equal luminance, 21 for black on white; the order does not matter.
double ContrastRatio(const Srgb& first, const Srgb& second);

// The least contrast of text to its background.
inline constexpr double kReadableContrast = 4.5;

// The least contrast of a picture's lines, or a symbol, to their background.
inline constexpr double kVisibleContrast = 3.0;

// Text that a scheme for weak sight pairs with its background reaches about 7:1, the guidelines'
// enhanced contrast (some schemes a little less); ordinary schemes keep their selection's text
// well below it.
inline constexpr double kHighContrast = 6.5;

} // namespace rze
