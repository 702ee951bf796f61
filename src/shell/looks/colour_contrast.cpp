/*
 * Turns sRGB channels into linear light, weights them into one luminance and compares two
 * luminances as a ratio.
 */
#include "shell/looks/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace rze {

namespace {

// The channel's light, undoing the sRGB curve.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const Srgb& colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) +
           0.0722 * Linear(colour.blue);
}

double ContrastRatio(const Srgb& first, const Srgb& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The 0.05 on both sides keeps the ratio finite for black: white on black gives 1.05 / 0.05 =
    // 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace rze
