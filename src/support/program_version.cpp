/*
 * Keeps one VersionInfo for the whole run, built over an embedded version block on first use, and
 * passes load, item and caption requests to it.
 */
#include "support/program_version.h"

#include "platform/embedded_version_block.h"

namespace rze {

VersionInfo& ProgramVersionInfo() {
    // The block is declared before the table, so it is built first and, since statics are
    // destroyed in reverse order, it outlives the table built over it.
    static const EmbeddedVersionBlock source;
    static VersionInfo info(source);
    return info;
}

void LoadVersionInfo() {
    ProgramVersionInfo().Load();
}

std::u16string VersionInfoItem(int item, bool with_label) {
    return ProgramVersionInfo().Item(item, with_label);
}

std::u16string VersionCaption() {
    return ProgramVersionInfo().Caption();
}

} // namespace rze
