// The entry of rze: finds the command line's entry in the command table and runs it; reports
// usage errors and whatever else ends a command.
#include "rze_cli.h"

#include "base/errors.h"
#include "base/unicode.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/plan_io.h"
#include "cli/said.h"
#include "cli/usage_error.h"
#include "platform/file_errors.h"
#include "platform/standard_streams.h"

#include <exception>
#include <new>
#include <ostream>
#include <string_view>

namespace rze {

namespace {

// The status of a usage error.
constexpr int kUsageError = 2;

// How a Windows user asks a program for its help. Alone, it cannot be anything else: the first
// argument is a command's name, never a file's.
constexpr std::string_view kWindowsHelp = "/?";

// The entry of the table for `name` and its arguments `rest`, which loses the word that
// selects the entry's form; raises UsageError when there is none.
const Command& FindCommand(const std::string& name, std::vector<std::string>& rest) {
    const Command* general = nullptr;
    bool has_forms = false;
    for (const Command& command : Commands()) {
        if (command.name != name) {
            continue;
        }
        // A command that reads its own options runs as its first entry.
        if (command.parses_options) {
            return command;
        }
        if (command.options.empty()) {
            general = &command;
        } else if (!rest.empty() && rest.front() == command.options) {
            rest.erase(rest.begin());
            return command;
        } else {
            has_forms = true;
        }
    }
    if (general == nullptr) {
        if (name.rfind('-', 0) == 0) {
            ThrowUnknownOption(name);
        }
        throw UsageError(SayUtf8(RZE_PHRASE("RzeUsage", "unknown command '%1'"), {Shown(name)}));
    }
    if (has_forms && !rest.empty() && rest.front().rfind('-', 0) == 0) {
        ThrowUnknownOption(rest.front());
    }
    return *general;
}

// Saying it in the user's language takes memory too; without any, it is said in English.
void ReportOutOfMemory(std::ostream& err) {
    try {
        const std::string said = SayUtf8(RZE_PHRASE("Rze", "Out of memory."));
        err << "rze: " << said << '\n';
    } catch (const std::bad_alloc&) {
        err << "rze: Out of memory.\n";
    }
}

int Dispatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err, SheetMakerFactory make_sheet) {
    if (args.empty()) {
        throw UsageError(SayUtf8(RZE_PHRASE("RzeUsage", "missing command")));
    }
    std::vector<std::string> operands(args.begin() + 1, args.end());
    const bool windows_help = args.size() == 1 && args[0] == kWindowsHelp;
    const Command& command = FindCommand(windows_help ? "--help" : args[0], operands);
    if (!command.parses_options) {
        RequireOperands(command, operands);
    }
    return command.run(Invocation{command, operands, in, out, err, make_sheet});
}

} // namespace

int RunRze(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, SheetMakerFactory make_sheet) {
    // The status of a command that failed: diff keeps 1 for plans that differ.
    const int failed = !args.empty() && args[0] == "diff" ? kDiffTrouble : 1;
    int status = failed;
    try {
        // Every command writes through the watch, so that output that did not reach its place
        // (a full disk, a closed pipe) gives the same message in each, whenever it happened.
        OutputErrorWatch watch(*out.rdbuf());
        std::ostream watched(&watch);
        try {
            status = Dispatch(args, in, watched, err, make_sheet);
        } catch (const UsageError& error) {
            err << "rze: " << error.what() << '\n'
                << SayUtf8(RZE_PHRASE("RzeUsage", "Try 'rze --help'.")) << '\n';
            status = kUsageError;
        } catch (const Error& error) {
            err << "rze: " << MessageText(error) << '\n';
        } catch (const std::bad_alloc&) {
            ReportOutOfMemory(err);
        } catch (const std::exception& error) {
            err << "rze: " << error.what() << '\n';
        } catch (...) {
            err << "rze: " << SayUtf8(RZE_PHRASE("Rze", "Unexpected error.")) << '\n';
        }
        watch.pubsync();
        if (watch.failed()) {
            out.setstate(std::ios::badbit);
            try {
                ThrowFileError(watch.SystemError());
            } catch (const Error& error) {
                ReportError(err, StandardOutputName(), error);
            }
            status = failed;
        }
    } catch (...) {
        // Even reporting failed (no memory left): the exit status still tells.
        status = failed;
    }
    return status;
}

} // namespace rze
