/*
 * Steps a window's corner down and right, and sends each axis back on its own to the area's start
 * where the frame would pass that edge.
 */
#include "shell/window/window_cascade.h"

namespace rze {

QPoint CascadedTopLeft(const QRect& from, int step, const QRect& area) {
    QPoint corner = from.topLeft() + QPoint(step, step);
    if (corner.x() + from.width() > area.x() + area.width()) {
        corner.setX(area.x());
    }
    if (corner.y() + from.height() > area.y() + area.height()) {
        corner.setY(area.y());
    }
    return corner;
}

} // namespace rze
