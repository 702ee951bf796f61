// import, export and import-csv: numbers and CSV tables in, CSV tables out.
#include "base/unicode.h"
#include "channel_plan/memory_cell_store.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/plan_io.h"
#include "exchange/clipboard_import.h"
#include "exchange/plan_csv.h"
#include "exchange/receiver_channels.h"
#include "exchange/status_sink.h"

#include <cstddef>
#include <istream>
#include <ostream>
#include <string_view>

namespace rze {

namespace {

// The size of the blocks in which standard input is read.
constexpr std::size_t kInputBlockSize = 64 * 1024;

} // namespace

// Reads standard input a block at a time: the import holds one number of it at a time, never
// the whole text. A read error ends the import like any other error, the output untouched.
int RunImport(const Invocation& call) {
    std::istream& in = call.in;
    MemoryCellStore store;
    try {
        // A read error reaches here as the error it is, not as a quiet end of the input.
        in.exceptions(in.exceptions() | std::ios::badbit);
        TextImport import(store);
        Utf8Decoder decoder;
        std::string block(kInputBlockSize, '\0');
        std::u16string text;
        while (in) {
            in.read(block.data(), static_cast<std::streamsize>(block.size()));
            text.clear();
            decoder.Decode(std::string_view(block.data(), static_cast<std::size_t>(in.gcount())),
                           text);
            import.Add(text);
        }
        text.clear();
        decoder.Finish(text);
        import.Add(text);
        import.Finish();
    } catch (const Error& error) {
        ReportError(call.err, kStandardInputName, error);
        return 1;
    }
    return SaveTo(store, call.operands[0], call.err);
}

int RunExport(const Invocation& call) {
    const std::string& out_file = call.operands[1];
    ReceiverChannels channels;
    if (!ReadChannels(call.operands[0], channels, call.err)) {
        return 1;
    }
    try {
        WritePlanCsv(channels, OutPath(out_file));
    } catch (const Error& error) {
        ReportError(call.err, OutName(out_file), error);
        return 1;
    }
    return 0;
}

// Writes the channels the table names, each under its own name and as Save writes its line:
// gaps stay, banks keep their letters. Only a fifth decimal is lost to the file's four; each
// channel that the file gives otherwise is named.
int RunImportCsv(const Invocation& call) {
    const std::string& in_file = call.operands[0];
    const std::string& out_file = call.operands[1];
    ReceiverChannels channels;
    try {
        channels = ReadPlanCsv(FromUtf8(in_file));
    } catch (const PlanCsvError& error) {
        ReportError(call.err, Shown(in_file) + ':' + std::to_string(error.line()), error);
        return 1;
    } catch (const Error& error) {
        ReportError(call.err, Shown(in_file), error);
        return 1;
    }
    try {
        NullStatusSink status;
        SaveChannelList(channels, OutPath(out_file), status);
    } catch (const Error& error) {
        ReportError(call.err, OutName(out_file), error);
        return 1;
    }
    for (const auto& changed :
         CompareChannels(channels, ChannelsOfLines(ChannelListLines(channels)))) {
        call.err << "rze: " << Shown(in_file)
                 << ": changed on saving: " << ToUtf8(DescribeDifference(changed)) << '\n';
    }
    return 0;
}

} // namespace rze
