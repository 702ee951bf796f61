#pragma once

#include <cstdint>

namespace rze {

// A rectangle in screen pixels; right = left + width, bottom = top + height.
struct ScreenRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// What window fitting needs to know about the attached displays.
class ScreenInfo {
public:
    virtual ~ScreenInfo() = default;

    virtual int MonitorCount() const = 0;

    // The primary display without task bars and docked tool bars.
    virtual ScreenRect PrimaryWorkArea() const = 0;

    // The bounding rectangle of all monitors, task bars included.
    virtual ScreenRect VirtualScreen() const = 0;
};

} // namespace rze
