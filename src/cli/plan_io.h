#pragma once

#include "base/errors.h"
#include "exchange/channel_names.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace rze {

class CellStore;

// How messages name standard input and output, in the user's language.
std::string StandardInputName();
std::string StandardOutputName();

// A file's name as messages show it: always on one line.
std::string Shown(const std::string& file);

// An error's message as every message shows it: on one line (control characters escaped),
// ending in a full stop.
std::string MessageText(const Error& error);

// "rze: WHERE: message." on standard error: the program's name and the place lead in every
// language, as a command-line tool's messages do.
void ReportError(std::ostream& err, const std::string& where, const Error& error);

// The path that an OUT operand names ("-" is standard output), and how messages name it.
std::u16string OutPath(const std::string& out_file);
std::string OutName(const std::string& out_file);

// For a command that writes the plan it reads in another form: raises UsageError when OUT
// reaches the file PLAN, however either is spelt (a hard link, "./", a symbolic link), as cp
// refuses to copy a file onto itself; the plan would be replaced before anything was shown.
void RequireOutOtherThanPlan(std::string_view command, const std::string& plan_file,
                             const std::string& out_file);

// An error that ended a read, for the JSON output: the line where it is in a line's text (0 when
// it is not), and the message as MessageText gives it.
struct ReadFailure {
    std::int64_t line = 0;
    std::string text;
};

// Runs `read`, a read of the plan `file` whose lines `counter` sees. Reports its error naming
// the file, and the line where the error is in a line's text; false then, the error also kept
// in `failure` when given.
template <typename Read>
bool ReadPlanReporting(const std::string& file, const ChannelRecorder& counter, std::ostream& err,
                       Read read, ReadFailure* failure = nullptr) {
    try {
        read();
        return true;
    } catch (const Error& error) {
        // The line where the read stopped, when the error is in a line's text (0 when not).
        const std::int64_t line = counter.Reading().stopped_at_line;
        ReportError(err, line > 0 ? Shown(file) + ':' + std::to_string(line) : Shown(file), error);
        if (failure != nullptr) {
            *failure = {line, MessageText(error)};
        }
    }
    return false;
}

// Opens the file as the editor's Open does, reporting an error as ReadPlanReporting does.
// `counter` keeps the channels the file named, and whether it could be opened at all.
[[nodiscard]] bool OpenPlan(CellStore& store, const std::string& file, std::ostream& err,
                            ChannelRecorder& counter, ReadFailure* failure = nullptr);

// The channels of a plan as a receiver takes them; false after reporting an error as OpenPlan
// does.
[[nodiscard]] bool ReadChannels(const std::string& file, ReceiverChannels& channels,
                                std::ostream& err, ReadFailure* failure = nullptr);

// Saves the table as the editor's Save does, to OUT, keeping what OUT held as its newest
// version (see VersionStore); 0, or 1 after reporting an error.
int SaveTo(CellStore& store, const std::string& out_file, std::ostream& err);

} // namespace rze
