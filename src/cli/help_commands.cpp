// --help and --version.
#include "base/unicode.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "support/version_info.h"

#include <ostream>

namespace rze {

int RunHelp(const Invocation& call) {
    call.out << UsageText();
    return 0;
}

// The program's name and version: the same in every language.
int RunVersion(const Invocation& call) {
    call.out << "rze (" << ToUtf8(VersionInfoItem(kProductName, false)) << ") "
             << ToUtf8(VersionInfoItem(kFileVersion, false)) << "\n";
    return 0;
}

} // namespace rze
