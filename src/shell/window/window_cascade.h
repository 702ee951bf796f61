#pragma once

#include <QPoint>
#include <QRect>

// Where a new window stands so that it does not cover the one it came from.
namespace rze {

// The top left corner of a frame of `from`'s size placed `step` down and right of `from`; where
// that frame would leave `area` on the right or at the bottom, it goes back to that edge's start
// of `area`, so that windows made one after another stay on the screen.
QPoint CascadedTopLeft(const QRect& from, int step, const QRect& area);

} // namespace rze
