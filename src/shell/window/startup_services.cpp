/*
 * Works out which plan file start-up reads, and whether the warning will be shown, by reading the
 * settings and that file into a scratch table the way start-up does. It also builds this desktop's
 * services, whose warning step runs the dialog modally.
 */
#include "shell/window/startup_services.h"

#include "base/errors.h"
#include "channel_plan/memory_cell_store.h"
#include "exchange/frequency_file.h"
#include "exchange/status_sink.h"
#include "profile/settings_store.h"
#include "shell/dialogs/warning_dialog.h"
#include "support/known_folders.h"

namespace rze {

std::u16string StartFile(const StartupServices& services, const std::u16string& settings_fn) {
    if (!services.file_to_open.empty()) {
        return services.file_to_open;
    }
    // A remembered file that is missing, or that is on a drive that is not ready, gives an empty
    // name, so start-up falls back to the preset.
    return FileExistsOnReadyDrive(services.drives, settings_fn) ? settings_fn : std::u16string();
}

bool StartShowsWarning(const StartupServices& services) {
    const std::u16string settings = SettingsFilePath(LocalAppDataFolder(services.folders));
    // The four zeros only fill the rectangle, which is not used here; just the remembered name
    // counts, or the default name where the settings hold none.
    const std::u16string file = StartFile(
        services, ReadStoredSettings(
                      settings, {0, 0, 0, 0, DefaultSettingsFN(DocumentsFolder(services.folders))})
                      .settings_fn);
    if (file.empty()) {
        return true;
    }
    MemoryCellStore table;
    NullStatusSink status;
    FrequencyListRead found;
    try {
        ReadFrequencyList(table, file, status, found);
    } catch (const Error&) {
        // A read that throws stops start-up before the warning, as FormShow does.
        return false;
    }
    return true;
}

StartupServices DesktopStartupServices::Services() {
    return StartupServices{desktop_.folders(), DriveServices{desktop_.files(), desktop_.volumes()},
                           desktop_.screens(), [this] {
                               warning_.exec();
                           }};
}

} // namespace rze
