#pragma once

#include "platform/file_system.h"
#include "platform/screen_info.h"
#include "platform/special_folders.h"
#include "platform/volume_query.h"

#include <memory>

namespace rze {

// The services of the desktop the editor runs on, each the one made for its system: Windows
// has its own known folders and volume calls, elsewhere Qt finds their counterparts; files go
// through std::filesystem and screens through Qt everywhere. The one place that chooses them.
class DesktopServices {
public:
    DesktopServices();
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    const SpecialFolders& folders() const { return *folders_; }
    const VolumeQuery& volumes() const { return *volumes_; }
    FileSystem& files() { return *files_; }
    const ScreenInfo& screens() const { return *screens_; }

private:
    std::unique_ptr<SpecialFolders> folders_;
    std::unique_ptr<VolumeQuery> volumes_;
    std::unique_ptr<FileSystem> files_;
    std::unique_ptr<ScreenInfo> screens_;
};

// Whether the desktop has a display to show windows on. On X11 and Wayland desktops Qt would
// abort with a long message without one; QT_QPA_PLATFORM chooses a platform that may need none.
// Other systems always have their desktop.
bool DisplayAvailable();

// Whether the file dialogs are Qt's own. Windows users know its system dialogs, which also
// offer their own places and recent folders; elsewhere the system's dialog depends on the
// desktop's portal or theme, and Qt's own looks and behaves the same everywhere.
bool UseOwnFileDialogs();

} // namespace rze
