#pragma once

#include <QFont>

// The two fonts of the editor's windows, 11 pixels high: Tahoma for the windows and Courier New
// for the log, or the platform's own sans-serif and fixed-width fonts where those are missing.
namespace rze {

inline constexpr int kUiFontPixels = 11;

QFont WindowFont();
QFont LogFont();

} // namespace rze
