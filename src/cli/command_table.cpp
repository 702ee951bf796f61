// The one list of rze's subcommands: the dispatch, the usage text, the manual page's synopsis
// and the shell completion's command names all come from it.
#include "cli/command_table.h"

#include "cli/commands.h"

namespace rze {

namespace {

// The options of the check, which "sheet" takes as they are: --call-sign and --channel-width go
// with a licence list, the band and the raster are checked with or without one.
constexpr std::string_view kCheckOptions =
    "[--licence LIST [--call-sign CS] [--channel-width KHZ]] [--band LOW-HIGH]\n"
    "[--raster KHZ]";
// And those of check alone.
constexpr std::string_view kCheckOnlyOptions =
    "[--licence LIST [--call-sign CS] [--channel-width KHZ]] [--band LOW-HIGH]\n"
    "[--raster KHZ] [--json]";

// The summaries keep the names of operands and options as the synopsis writes them.
constexpr Command kCommands[] = {
    {"show", "[--json]", true, "FILE",
     RZE_PHRASE("RzeHelp", "print the channel table that opening FILE gives"), RunShow},
    {"save", "", false, "IN OUT",
     RZE_PHRASE("RzeHelp", "open IN and save it to OUT as the editor does"), RunSave},
    {"save", "--preset", false, "OUT", RZE_PHRASE("RzeHelp", "save the USA Standard preset to OUT"),
     RunSavePreset},
    {"import", "", false, "OUT",
     RZE_PHRASE("RzeHelp", "import numbers from standard input and save them to OUT"), RunImport},
    {"check", "", true, "FILE...",
     RZE_PHRASE("RzeHelp", "say what the reader does with every line of each FILE"), RunCheck},
    {"diff", "[--json]", true, "A B",
     RZE_PHRASE("RzeHelp", "list the channels that differ between the plans A and B as a "
                           "receiver takes them (exit 0 equal, 1 different, 2 trouble)"),
     RunDiff},
    {"export", "", false, "PLAN OUT",
     RZE_PHRASE("RzeHelp", "write the channels of PLAN to OUT as CSV (bank,channel,frequency_mhz)"),
     RunExport},
    {"import-csv", "", false, "IN OUT",
     RZE_PHRASE("RzeHelp", "open the CSV table IN as a plan and save it to OUT"), RunImportCsv},
    {"sheet", kCheckOptions, true, "PLAN OUT",
     RZE_PHRASE("RzeHelp", "write the printed sheet of PLAN (channels, SHA-256, and the "
                           "findings of the check with the options of check) to OUT as PDF"),
     RunSheet},
    // The same command as "check FILE...", which is the one that runs: listed for its options.
    {"check", kCheckOnlyOptions, true, "PLAN...",
     RZE_PHRASE("RzeHelp", "check each PLAN against a licence list, band edges (MHz) and a "
                           "channel raster (kHz); --band and --raster also work without "
                           "--licence"),
     RunCheck},
    {"versions", "[--json]", true, "PLAN",
     RZE_PHRASE("RzeHelp", "list the earlier versions of PLAN that saving over it kept, newest "
                           "first"),
     RunVersions},
    // The same command, which is the one that runs: listed for its option.
    {"versions", "--extract N", true, "PLAN OUT",
     RZE_PHRASE("RzeHelp", "write version N of PLAN, as the list numbers it, to OUT"), RunVersions},
    {"--help", "", false, "", RZE_PHRASE("RzeHelp", "show this help"), RunHelp},
    {"--version", "", false, "", RZE_PHRASE("RzeHelp", "show the program's version"), RunVersion},
};

} // namespace

std::span<const Command> Commands() {
    return kCommands;
}

} // namespace rze
