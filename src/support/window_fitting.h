#pragma once

#include "platform/screen_info.h"
#include "platform/top_level_window.h"

namespace rze {

// Shrinks and moves the window into the screen area: the primary work area with exactly one
// monitor, otherwise the bounding box of all monitors. A minimized window is restored first,
// a maximized one keeps its state. Every test is strict and sets only what does not fit; when
// the window cannot fit (its minimum size), the top and left edges win.
void FitFormToScreen(TopLevelWindow& window, const ScreenInfo& screens);

} // namespace rze
