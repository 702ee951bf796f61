#pragma once

#include <QFont>

// The two fonts of the editor's windows, 11 pixels high: Tahoma for the windows and Courier New
// for the log. Where those are missing the platform's own sans-serif and fixed-width fonts
// follow, then common faces of each kind, and last the kind itself as a style hint: a system
// without Tahoma (Wine without its fonts) may otherwise give the first face it has, a serif.
namespace rze {

inline constexpr int kUiFontPixels = 11;

QFont WindowFont();
QFont LogFont();

// Gives the application's own fonts (the default and those the platform sets for menus, the
// status line, message boxes and tooltips) the same sans-serif faces to fall back on: they keep
// the face the platform names where the system has it, and never become a serif where it does
// not (the menus of Wine without Tahoma). Once, after the application object is made.
void AddSansSerifFallbacks();

} // namespace rze
