/*
 * Gives start-up this desktop's folders, drives and screens, and a callback that shows the warning
 * modally.
 */
#include "startup_services.h"

#include "warning_dialog.h"

namespace rze {

StartupServices DesktopStartupServices::Services() {
    return StartupServices{desktop_.folders(), DriveServices{desktop_.files(), desktop_.volumes()},
                           desktop_.screens(), [this] {
                               warning_.exec();
                           }};
}

} // namespace rze
