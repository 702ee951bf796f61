/*
 * Chooses each desktop service by platform when the code is built: the Windows folder and volume
 * classes under _WIN32, Qt's elsewhere, with std::filesystem files and Qt screens on every system.
 * It also answers whether a display exists and whether Qt's own dialogs are used.
 */
#include "desktop_services.h"

#include "platform/std_file_system.h"
#include "qt_screen_info.h"

#include <QtGlobal>

#ifdef _WIN32
#include "platform/windows/windows_special_folders.h"
#include "platform/windows/windows_volume_query.h"
#else
#include "qt_special_folders.h"
#include "qt_volume_query.h"
#endif

namespace rze {

namespace {

#ifdef _WIN32
using SystemSpecialFolders = WindowsSpecialFolders;
using SystemVolumeQuery = WindowsVolumeQuery;
#else
using SystemSpecialFolders = QtSpecialFolders;
using SystemVolumeQuery = QtVolumeQuery;
#endif

} // namespace

// Each service is made once here and owned for the object's lifetime; the accessors hand out
// references to them.
DesktopServices::DesktopServices()
    : folders_(std::make_unique<SystemSpecialFolders>()),
      volumes_(std::make_unique<SystemVolumeQuery>()), files_(std::make_unique<StdFileSystem>()),
      screens_(std::make_unique<QtScreenInfo>()) {}

DesktopServices::~DesktopServices() = default;

bool DisplayAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Any one of these variables set and non-empty counts as a display; a variable that is set but
    // empty counts as unset.
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

bool UseOwnFileDialogs() {
#ifdef _WIN32
    return false;
#else
    return true;
#endif
}

} // namespace rze
