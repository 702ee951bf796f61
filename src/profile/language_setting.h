#pragma once

#include "platform/file_ops.h"

#include <string>
#include <string_view>
#include <vector>

// The language the user chose in the editor, kept in the settings file in a section of its own.
namespace rze {

inline constexpr std::u16string_view kLanguageSection = u"LANGUAGE";
inline constexpr std::u16string_view kLanguageKey = u"Language";
// The setting's value for English, whatever the desktop's language.
inline constexpr std::string_view kEnglishSetting = "en";

// "de", "pt_BR", kEnglishSetting; empty for the desktop's language (also a missing key, an
// unreadable file and a value that is not a language's name).
std::string ReadLanguageSetting(const std::u16string& path);

// Raises Error "Unable to write to " and the path; the file is then as it was.
void WriteLanguageSetting(const std::u16string& path, std::string_view language,
                          const FileOps& ops = SystemFileOps());

// The language the editor speaks: the setting's when it names one of `available`, English for
// kEnglishSetting, else the desktop's first that the program has (`desktop`, most wanted
// first). "" is English.
std::string EditorLanguage(std::string_view setting, const std::vector<std::string>& desktop,
                           const std::vector<std::string>& available);

} // namespace rze
