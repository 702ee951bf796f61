#pragma once

#include "platform/file_ops.h"

#include <cstdint>
#include <string>
#include <string_view>

// The program's settings file: where it lives and the five keys it keeps between runs.
namespace rze {

inline constexpr std::u16string_view kFormSection = u"FORM";
inline constexpr std::u16string_view kLeftKey = u"Left";
inline constexpr std::u16string_view kTopKey = u"Top";
inline constexpr std::u16string_view kWidthKey = u"Width";
inline constexpr std::u16string_view kHeightKey = u"Height";
inline constexpr std::u16string_view kOptionsSection = u"OPTIONS";
inline constexpr std::u16string_view kSettingsFNKey = u"SettingsFN";

// The settings file under the per-user local application-data folder, given as
// LocalAppDataFolder returns it (ending in a separator, or empty when unknown).
std::u16string SettingsFilePath(std::u16string_view local_app_data_folder);

// The frequency list file used when the settings name none: "Oru8_RadioFreq.cfg" in the
// documents folder, given as DocumentsFolder returns it.
std::u16string DefaultSettingsFN(std::u16string_view documents_folder);

// The main window's outer frame in screen pixels and the current frequency list file.
struct StoredSettings {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::u16string settings_fn;

    bool operator==(const StoredSettings&) const = default;
};

// The five keys from one reading of the file, each one that is missing or unreadable taken
// from `defaults`. Never fails.
StoredSettings ReadStoredSettings(const std::u16string& path, const StoredSettings& defaults);

// True when the name can be stored as SettingsFN and read back unchanged: it holds no line end
// (CR or LF), has at most 2047 characters and has an exact UTF-8 form (see SurvivesUtf8).
bool CanStoreSettingsFN(std::u16string_view settings_fn);

// Writes FORM Left, Top, Width, Height and OPTIONS SettingsFN, in that order, in one save of
// the file. Raises Error "Unable to write to " followed by the path when they cannot be written
// (a SettingsFN that CanStoreSettingsFN refuses among the reasons); the file is then as it was.
void WriteStoredSettings(const std::u16string& path, const StoredSettings& settings,
                         const FileOps& ops = SystemFileOps());

} // namespace rze
