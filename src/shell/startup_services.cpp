#include "startup_services.h"

#include "warning_dialog.h"

namespace rze {

StartupServices DesktopStartupServices::Services() {
    return StartupServices{folders_, DriveServices{files_, volumes_}, screens_, [this] {
                               warning_.exec();
                           }};
}

} // namespace rze
