/*
 * Turns command-line operands into reads and saves of plan files, and into the messages about
 * them. Each read goes through ReadPlanReporting, which runs it, catches an Error and reports it
 * with the file name and, when the recorder has one, the line. OpenPlan fills a CellStore as the
 * editor's Open does, while ReadChannels gives only the channels a receiver takes. An OUT of "-"
 * stands for standard output, both in the path written to and in the name messages use. SaveTo
 * keeps what OUT holds as a version before writing it.
 */
#include "cli/plan_io.h"

#include "base/escaped_controls.h"
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "cli/said.h"
#include "cli/usage_error.h"
#include "exchange/frequency_file.h"
#include "exchange/receiver_channels.h"
#include "exchange/status_sink.h"
#include "platform/native_path.h"
#include "platform/std_file_system.h"
#include "support/plan_versions.h"

#include <ostream>
#include <string_view>

namespace rze {

std::string StandardInputName() {
    return SayUtf8(RZE_PHRASE("RzeFiles", "standard input"));
}

std::string StandardOutputName() {
    return SayUtf8(RZE_PHRASE("RzeFiles", "standard output"));
}

std::string Shown(const std::string& file) {
    return WithControlsEscaped(std::string_view(file));
}

std::string MessageText(const Error& error) {
    return ToUtf8(WithControlsEscaped(WithFullStop(error.message())));
}

void ReportError(std::ostream& err, const std::string& where, const Error& error) {
    err << "rze: " << where << ": " << MessageText(error) << '\n';
}

// Only the exact operand "-" means standard output; any other text, "./-" included, is taken as a
// file name.
std::u16string OutPath(const std::string& out_file) {
    return out_file == "-" ? std::u16string(kStandardOutputPath) : FromUtf8(out_file);
}

std::string OutName(const std::string& out_file) {
    return out_file == "-" ? StandardOutputName() : Shown(out_file);
}

void RequireOutOtherThanPlan(std::string_view command, const std::string& plan_file,
                             const std::string& out_file) {
    // Raising UsageError here makes the run end with the usage status before the plan is read or
    // OUT is touched.
    if (SameExistingFile(FromUtf8(plan_file), OutPath(out_file))) {
        throw UsageError(SayUtf8(
            RZE_PHRASE("RzeUsage", "%1: PLAN '%2' and OUT '%3' are the same file, which %1 would "
                                   "replace"),
            {command, Shown(plan_file), OutName(out_file)}));
    }
}

bool OpenPlan(CellStore& store, const std::string& file, std::ostream& err,
              ChannelRecorder& counter, ReadFailure* failure) {
    return ReadPlanReporting(
        file, counter, err,
        [&] {
            // Progress reports are discarded, but the counter goes to the read, so a failure can
            // give the line where it stopped and whether the file opened at all.
            NullStatusSink status;
            OpenFrequencyList(store, FromUtf8(file), status, &counter);
        },
        failure);
}

bool ReadChannels(const std::string& file, ReceiverChannels& channels, std::ostream& err,
                  ReadFailure* failure) {
    // The counter is local: here it only serves ReadPlanReporting in finding the line of a
    // failure.
    ChannelRecorder counter;
    return ReadPlanReporting(
        file, counter, err, [&] { channels = ReadReceiverChannels(FromUtf8(file), &counter); },
        failure);
}

int SaveTo(CellStore& store, const std::string& out_file, std::ostream& err) {
    NullStatusSink status;
    // The plan that OUT holds now can be taken back with "rze versions"; a version that cannot
    // be kept is said and never stops the save.
    if (out_file != "-") {
        // Standard output has no earlier content to keep, hence the check on "-" around this.
        if (const auto note = VersionStore::OfUser().KeepBeforeSave(FromUtf8(out_file))) {
            err << "rze: " << ToUtf8(*note) << '\n';
        }
    }
    try {
        // The Error is caught here and reported against OUT's name, so the caller gets 1 instead
        // of the exception.
        SaveFrequencyList(store, OutPath(out_file), status);
    } catch (const Error& error) {
        ReportError(err, OutName(out_file), error);
        return 1;
    }
    return 0;
}

} // namespace rze
