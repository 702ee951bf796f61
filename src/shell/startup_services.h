#pragma once

#include "platform/qt/qt_screen_info.h"
#include "platform/std_file_system.h"
#include "support/drive_routines.h"

#ifdef _WIN32
#include "platform/windows/windows_special_folders.h"
#include "platform/windows/windows_volume_query.h"
#else
#include "platform/qt/qt_special_folders.h"
#include "platform/qt/qt_volume_query.h"
#endif

#include <functional>
#include <string>

// What the main window's start-up needs from the desktop, replaceable in tests: the special
// folders, the file and volume tests, the screens the window is fitted to, and the modal show
// of the licensing warning.
namespace rze {

class TfWarning;

struct StartupServices {
    const SpecialFolders& folders;
    DriveServices drives;
    const ScreenInfo& screens;
    // Shows the warning and returns when it has been closed, however it was closed.
    std::function<void()> show_warning;
    // The full path of a file named on the command line, opened in place of the remembered
    // one; empty when none was named.
    std::u16string file_to_open = {};
};

// The services of this desktop, showing `warning` modally.
class DesktopStartupServices {
public:
    explicit DesktopStartupServices(TfWarning& warning) : warning_(warning) {}
    DesktopStartupServices(const DesktopStartupServices&) = delete;
    DesktopStartupServices& operator=(const DesktopStartupServices&) = delete;

    StartupServices Services();

private:
    // Windows has its own known folders and volume calls; elsewhere Qt finds their counterparts.
#ifdef _WIN32
    WindowsSpecialFolders folders_;
    WindowsVolumeQuery volumes_;
#else
    QtSpecialFolders folders_;
    QtVolumeQuery volumes_;
#endif
    StdFileSystem files_;
    QtScreenInfo screens_;
    TfWarning& warning_;
};

} // namespace rze
