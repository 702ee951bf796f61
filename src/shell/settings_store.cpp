/*
 * Builds the path of the settings file and of the default frequency list, and reads and writes the
 * window's place and size and the list file's name as entries of that profile file. Each entry is
 * read on its own and falls back to its own default. Writing goes entry by entry and throws at the
 * first entry that fails.
 */
#include "settings_store.h"

#include "base/errors.h"
#include "base/text_basics.h"
#include "profile/profile_file.h"
#include "support/path_routines.h"

namespace rze {

std::u16string SettingsFilePath(std::u16string_view local_app_data_folder) {
    // The folder is joined as given, with no separator added, so it must already end in one or the
    // file name runs into its last folder's name.
    return std::u16string(local_app_data_folder) +
           NativeSeparators(u"Vessik/RiriZazozErozide/Settings.ini");
}

std::u16string DefaultSettingsFN(std::u16string_view documents_folder) {
    // The documents folder is joined the same way and likewise must end in a separator.
    return std::u16string(documents_folder) + u"Oru8_RadioFreq.cfg";
}

StoredSettings ReadStoredSettings(const std::u16string& path, const StoredSettings& defaults) {
    StoredSettings settings;
    settings.left = ReadProfileInteger(path, kFormSection, kLeftKey, defaults.left);
    settings.top = ReadProfileInteger(path, kFormSection, kTopKey, defaults.top);
    settings.width = ReadProfileInteger(path, kFormSection, kWidthKey, defaults.width);
    settings.height = ReadProfileInteger(path, kFormSection, kHeightKey, defaults.height);
    settings.settings_fn =
        ReadProfileString(path, kOptionsSection, kSettingsFNKey, defaults.settings_fn);
    return settings;
}

void WriteStoredSettings(const std::u16string& path, const StoredSettings& settings,
                         const FileOps& ops) {
    const struct {
        std::u16string_view section;
        std::u16string_view key;
        std::u16string value;
    } entries[] = {
        {kFormSection, kLeftKey, IntToZeroPadded(settings.left, 0)},
        {kFormSection, kTopKey, IntToZeroPadded(settings.top, 0)},
        {kFormSection, kWidthKey, IntToZeroPadded(settings.width, 0)},
        {kFormSection, kHeightKey, IntToZeroPadded(settings.height, 0)},
        {kOptionsSection, kSettingsFNKey, settings.settings_fn},
    };
    for (const auto& entry : entries) {
        // A failure leaves the entries before it written and those after it unwritten.
        if (!WriteProfileString(path, entry.section, entry.key, entry.value, ops)) {
            throw Error(u"Unable to write to " + path);
        }
    }
}

} // namespace rze
