#pragma once

#include <cstdint>

namespace rze {

enum class WindowState { kNormal, kMinimized, kMaximized };

// A top-level window as window fitting sees it. Left, top, width and height describe the
// outer frame in screen pixels; a setter may leave the window larger than asked when its
// minimum size does not allow less.
class TopLevelWindow {
public:
    virtual ~TopLevelWindow() = default;

    virtual WindowState State() const = 0;
    virtual void SetState(WindowState state) = 0;

    virtual std::int32_t Left() const = 0;
    virtual std::int32_t Top() const = 0;
    virtual std::int32_t Width() const = 0;
    virtual std::int32_t Height() const = 0;

    virtual void SetLeft(std::int32_t left) = 0;
    virtual void SetTop(std::int32_t top) = 0;
    virtual void SetWidth(std::int32_t width) = 0;
    virtual void SetHeight(std::int32_t height) = 0;
};

} // namespace rze
