// show, save, save --preset and diff: a plan opened, shown, saved and compared as the editor
// does.
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "cli/plan_io.h"
#include "cli/said.h"
#include "cli/usage_error.h"
#include "exchange/channel_names.h"
#include "exchange/frequency_file.h"
#include "exchange/receiver_channels.h"
#include "exchange/save_account.h"

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace rze {

namespace {

// The table as the editor shows it: the row's name, a tab, the text.
void PrintTable(const CellStore& store, std::ostream& out) {
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        out << ToUtf8(RowName(row)) << '\t' << ToUtf8(RowText(store, row)) << '\n';
    }
}

} // namespace

int RunShow(const Invocation& call) {
    std::vector<std::string> operands = call.operands;
    const bool json = TakeJsonOption(operands);
    RequireOperands(call.command, operands);
    const std::string& file = operands[0];
    MemoryCellStore store;
    ChannelRecorder counter;
    ReadFailure failure;
    const bool read = OpenPlan(store, file, call.err, counter, &failure);
    // A file that cannot be opened gives no table; one whose read ended early gives the table
    // as the editor shows it then.
    if (json) {
        PrintShowJson(call.out, file, counter.opened() ? &store : nullptr, counter.Values(),
                      read ? std::nullopt : std::optional<ReadFailure>(failure));
    } else if (counter.opened()) {
        PrintTable(store, call.out);
    }
    return read ? 0 : 1;
}

int RunSave(const Invocation& call) {
    const std::string& out_file = call.operands[1];
    MemoryCellStore store;
    ChannelRecorder read;
    if (!OpenPlan(store, call.operands[0], call.err, read)) {
        // Writing what a read in part gave would drop the rest of the plan unasked.
        if (!read.opened()) {
            return 1;
        }
        call.err << "rze: "
                 << SayUtf8(RZE_PHRASE("RzeSave", "%1 was not written: the plan could not be read "
                                                  "to its end."),
                            {OutName(out_file)})
                 << '\n';
        return 1;
    }
    // The bytes follow the writer's rule, as the editor's Save writes them; what they hold
    // otherwise than the file read is said first, as the editor asks before it saves.
    for (const std::u16string& note : SaveAccountNotes(AccountOfSave(store, &read.Reading()))) {
        call.err << "rze: " << Shown(call.operands[0]) << ": " << ToUtf8(note) << '\n';
    }
    return SaveTo(store, out_file, call.err);
}

int RunSavePreset(const Invocation& call) {
    MemoryCellStore store;
    USAStandard(store);
    return SaveTo(store, call.operands[0], call.err);
}

int RunDiff(const Invocation& call) {
    std::vector<std::string> operands = call.operands;
    const bool json = TakeJsonOption(operands);
    RequireOperands(call.command, operands);
    std::array<ReceiverChannels, 2> plans;
    std::array<std::optional<ReadFailure>, 2> failures;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        ReadFailure failure;
        if (!ReadChannels(operands[i], plans[i], call.err, &failure)) {
            failures[i] = failure;
        }
    }
    const std::array<std::string, 2> files{operands[0], operands[1]};
    if (failures[0] || failures[1]) {
        if (json) {
            PrintDiffJson(call.out, files, failures, nullptr);
        }
        return kDiffTrouble;
    }
    const auto differences = CompareChannels(plans[0], plans[1]);
    if (json) {
        PrintDiffJson(call.out, files, failures, &differences);
        return differences.empty() ? 0 : 1;
    }
    for (const auto& difference : differences) {
        call.out << ToUtf8(DescribeDifference(difference)) << '\n';
    }
    return differences.empty() ? 0 : 1;
}

} // namespace rze
