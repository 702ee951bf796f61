#pragma once

#include <string>
#include <vector>

// Which language the program speaks: the desktop's, as the system tells it, unless the user chose
// another in the editor.
namespace rze {

// The languages the user's desktop asks for, most wanted first, as locale names ("de_DE",
// "pt_BR", "fr"). On POSIX systems gettext's order: the list in LANGUAGE, else the locale that
// LC_ALL, LC_MESSAGES or LANG names; none (English) in the C or POSIX locale, where LANGUAGE is
// not looked at. On Windows the user's display languages.
std::vector<std::string> DesktopLanguages();

// The POSIX rule on the variables' values (nullptr for one not set).
std::vector<std::string> GettextLanguages(const char* language, const char* lc_all,
                                          const char* lc_messages, const char* lang);

// The first of `wanted` that is English or one of `available` ("de", "pt_BR"): a name matches
// whole or by its language alone ("de_AT.UTF-8@euro" takes "de_AT", then "de"; "pt_PT" does not
// take "pt_BR"). Empty for English, also when nothing matches.
std::string ChooseLanguage(const std::vector<std::string>& wanted,
                           const std::vector<std::string>& available);

} // namespace rze
