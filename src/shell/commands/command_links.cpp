/*
 * Builds a menu row whose action does not call the command itself but passes it to the links' run
 * function, which decides how it runs.
 */
#include "shell/commands/command_links.h"

namespace rze {

MenuItemDefinition CommandRow(const CommandLinks& links, const char* name, const QString& caption,
                              QList<QKeySequence> keys, std::function<void()> command,
                              bool separator_before) {
    // The lambda holds its own copies of run and the command, so the row stays usable after the
    // links it came from are gone.
    return {name, caption, std::move(keys),
            [run = links.run, command = std::move(command)] { run(command); }, separator_before};
}

} // namespace rze
