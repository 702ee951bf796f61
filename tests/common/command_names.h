#pragma once

#include "shell/commands/command_runner.h"
#include "shell/window/main_window.h"

#include <gtest/gtest.h>

namespace rze::testing {

// Runs the window's command of that name (its action's object name: "Save1", "CopyCell",
// "RecentFile2") through the window's runner, as choosing it does: nothing while its item is
// greyed or hidden.
inline void RunCommandNamed(TfRiri_UHF_Radio& window, const char* name) {
    EXPECT_TRUE(window.Runner().RunNamed(name)) << "the window has no command " << name;
}

} // namespace rze::testing
