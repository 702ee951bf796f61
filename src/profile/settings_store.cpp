/*
 * Locates the settings file and the default frequency-list file, and reads and writes the five
 * stored settings. Reading uses one ProfileReading for every key. Writing turns the four numbers
 * into decimal text, then saves all five entries in one WriteProfileStrings call and raises the
 * error when that call fails.
 */
#include "settings_store.h"

#include "base/escaped_controls.h"
#include "base/text_basics.h"
#include "profile/profile_file.h"
#include "profile/profile_text.h"
#include "support/path_routines.h"

namespace rze {

std::u16string SettingsFilePath(std::u16string_view local_app_data_folder) {
    // Appended straight to the folder, which brings its own trailing separator; an empty folder
    // leaves a relative path.
    return std::u16string(local_app_data_folder) +
           NativeSeparators(u"Vessik/RiriZazozErozide/Settings.ini");
}

std::u16string DefaultSettingsFN(std::u16string_view documents_folder) {
    // The folder is joined as given, so it must already end in a separator.
    return std::u16string(documents_folder) + u"Oru8_RadioFreq.cfg";
}

StoredSettings ReadStoredSettings(const std::u16string& path, const StoredSettings& defaults) {
    // One reading for all five, so that a file another program replaces meanwhile cannot give
    // some keys from its old content and others from its new.
    const ProfileReading file(path);
    StoredSettings settings;
    // Each key falls back to its own default, so one unreadable key does not discard the others.
    settings.left = file.Integer(kFormSection, kLeftKey, defaults.left);
    settings.top = file.Integer(kFormSection, kTopKey, defaults.top);
    settings.width = file.Integer(kFormSection, kWidthKey, defaults.width);
    settings.height = file.Integer(kFormSection, kHeightKey, defaults.height);
    settings.settings_fn = file.String(kOptionsSection, kSettingsFNKey, defaults.settings_fn);
    return settings;
}

bool CanStoreSettingsFN(std::u16string_view settings_fn) {
    // Section and key are fixed, so the outcome depends on the file name alone.
    return IsWritableProfileEntry(kOptionsSection, kSettingsFNKey, settings_fn);
}

void WriteStoredSettings(const std::u16string& path, const StoredSettings& settings,
                         const FileOps& ops) {
    // Held in named locals so the texts stay alive for the whole WriteProfileStrings call.
    const std::u16string left = DecimalText(settings.left);
    const std::u16string top = DecimalText(settings.top);
    const std::u16string width = DecimalText(settings.width);
    const std::u16string height = DecimalText(settings.height);
    if (!WriteProfileStrings(path,
                             {
                                 {kFormSection, kLeftKey, left},
                                 {kFormSection, kTopKey, top},
                                 {kFormSection, kWidthKey, width},
                                 {kFormSection, kHeightKey, height},
                                 {kOptionsSection, kSettingsFNKey, settings.settings_fn},
                             },
                             ops)) {
        // The path passes through WithControlsEscaped before it goes into the raised message.
        RaiseUnableToWrite(WithControlsEscaped(path));
    }
}

} // namespace rze
