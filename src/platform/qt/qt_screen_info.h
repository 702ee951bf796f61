#pragma once

#include "platform/screen_info.h"

namespace rze {

// The screens known to the running QGuiApplication (one must exist). Without any screen the
// count is 0 and both rectangles are empty.
class QtScreenInfo final : public ScreenInfo {
public:
    int MonitorCount() const override;
    ScreenRect PrimaryWorkArea() const override;
    ScreenRect VirtualScreen() const override;
};

} // namespace rze
