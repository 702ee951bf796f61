/*
 * Passes the four gettext environment variables, unset ones as null, to GettextLanguages.
 */
#include "platform/ui_languages.h"

#include <cstdlib>

namespace rze {

std::vector<std::string> DesktopLanguages() {
    return GettextLanguages(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                            std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

} // namespace rze
