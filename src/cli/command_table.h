#pragma once

#include "base/phrase.h"
#include "cli/rze_cli.h"

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rze {

struct Command;

// What a command is run with: its entry in the table, the arguments after its name, and the
// streams of the program.
struct Invocation {
    const Command& command;
    const std::vector<std::string>& operands;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    SheetMakerFactory make_sheet;
};

// One form of a subcommand, as the usage text, the manual page and the dispatch take it.
struct Command {
    std::string_view name;
    // The options as the synopsis shows them. The usage text wraps the synopsis and the summary
    // to the console's width itself; a '\n' in the options counts as a space.
    std::string_view options;
    // Whether the command reads its options itself and is given every argument after its name.
    // Otherwise `options`, when not empty, is the one word that selects this form of the
    // command ("save --preset OUT").
    bool parses_options;
    // The operands, "IN OUT"; a last one ending in "..." may repeat. Usage errors name them.
    std::string_view operands;
    // What the command does, for the usage text, in the user's language.
    Phrase summary;
    int (*run)(const Invocation&);
};

// Every form of every subcommand, in the order the usage text lists them.
std::span<const Command> Commands();

// The usage text that "rze --help" prints, in the user's language, each line wrapped to fit an
// 80-column console.
std::string UsageText();

// The SYNOPSIS section of the manual page in roff: one line per form.
std::string ManSynopsis();

// The names of the subcommands and top-level options once each, separated by spaces.
std::string CommandNames();

} // namespace rze
