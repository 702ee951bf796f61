/*
 * Lists the earlier versions of a plan that the user's version store keeps, or with "--extract N"
 * writes the bytes of version N to an output file. RunVersions first takes --extract and --json
 * out of the operands. It then checks the rest against the entry of the plain form, or of the
 * --extract form found in the command table. A listing goes out as plain lines or as a JSON
 * document. An extract refuses --json and an output that is the plan itself, and a failing write
 * gives exit status 1.
 */
#include "base/escaped_controls.h"
#include "base/unicode.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "cli/plan_io.h"
#include "cli/said.h"
#include "cli/usage_error.h"
#include "platform/whole_file_writer.h"
#include "support/plan_versions.h"

#include <charconv>
#include <ostream>

namespace rze {

namespace {

constexpr std::string_view kExtractOption = "--extract";
// The SHA-256 in a listing is shortened as version control shortens its commits' names.
constexpr std::size_t kShortDigest = 12;

// The form of the command with --extract, whose operands a usage error names.
const Command& ExtractForm() {
    // The table may hold several entries named "versions"; the one whose options begin with
    // --extract gives the operands to check, and without one the table's first entry is used.
    for (const Command& command : Commands()) {
        if (command.name == "versions" && command.options.starts_with(kExtractOption)) {
            return command;
        }
    }
    return Commands().front();
}

// Takes "--extract N" out of the operands; the number, or nothing without the option.
std::optional<int> TakeExtractOption(std::vector<std::string>& operands) {
    for (auto it = operands.begin(); it != operands.end(); ++it) {
        // What follows "--" is operands only, so an --extract there is not taken as the option.
        if (*it == "--") {
            return std::nullopt;
        }
        if (*it != kExtractOption) {
            continue;
        }
        if (it + 1 == operands.end()) {
            throw UsageError(SayUtf8(RZE_PHRASE("RzeUsage", "%1 needs a value"), {*it}));
        }
        const std::string& text = *(it + 1);
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars must use the whole text and give a number above zero: "3" passes, while "3x",
        // "0", "-1" and a number beyond int are refused.
        if (error != std::errc() || end != text.data() + text.size() || number <= 0) {
            throw UsageError(SayUtf8(
                RZE_PHRASE("RzeUsage", "%1 takes the number of a version as listed, not '%2'"),
                {kExtractOption, Shown(text)}));
        }
        // Both the option and its value leave the operands, so RequireOperands then sees only the
        // files.
        operands.erase(it, it + 2);
        return number;
    }
    return std::nullopt;
}

void PrintVersionsJson(std::ostream& out, const std::string& plan, const VersionIndex& index) {
    JsonWriter json(out);
    BeginJsonDocument(json, "versions");
    FileFields(json, plan);
    json.Key("versions");
    json.BeginArray();
    for (const PlanVersion& version : index.versions) {
        json.BeginObject();
        json.IntegerField("number", version.number);
        json.StringField("time", version.time);
        json.IntegerField("size", static_cast<std::int64_t>(version.size));
        json.StringField("sha256", version.sha256);
        json.StringField("program_version", version.program_version);
        json.EndObject();
    }
    json.EndArray();
    EndJsonDocument(json, out);
}

void PrintVersions(std::ostream& out, const std::string& plan, const VersionIndex& index) {
    if (index.versions.empty()) {
        out << SayUtf8(RZE_PHRASE("RzeVersions", "No earlier version of %1 is kept."),
                       {Shown(plan)})
            << '\n';
        return;
    }
    for (const PlanVersion& version : index.versions) {
        // The counted phrase picks byte or bytes by the size. The digest is cut to its first
        // kShortDigest characters, and the program version has its control characters escaped
        // before it is printed.
        out << ToUtf8(Say(RZE_COUNTED("RzeVersions",
                                      "%1  %2  %n bytes  SHA-256 %3  program version %4",
                                      "%1  %2  %n byte  SHA-256 %3  program version %4"),
                          static_cast<std::int64_t>(version.size),
                          {FromUtf8(std::to_string(version.number)), FromUtf8(version.time),
                           FromUtf8(version.sha256.substr(0, kShortDigest)),
                           WithControlsEscaped(FromUtf8(version.program_version))}))
            << '\n';
    }
}

} // namespace

int RunVersions(const Invocation& call) {
    std::vector<std::string> operands = call.operands;
    // Options come out first, so the counts RequireOperands checks are of files alone.
    const std::optional<int> extract = TakeExtractOption(operands);
    const bool json = TakeJsonOption(operands);
    const VersionStore store = VersionStore::OfUser();
    if (!extract) {
        RequireOperands(call.command, operands);
        const VersionIndex index = store.List(FromUtf8(operands[0]));
        if (json) {
            PrintVersionsJson(call.out, operands[0], index);
        } else {
            PrintVersions(call.out, operands[0], index);
        }
        return 0;
    }
    if (json) {
        ThrowUnknownOption("--json");
    }
    RequireOperands(ExtractForm(), operands);
    const std::string& out_file = operands[1];
    // A version goes back over its plan through "rze save", which keeps the plan first.
    RequireOutOtherThanPlan(ExtractForm().name, operands[0], out_file);
    try {
        SaveWholeFile(OutPath(out_file), store.Bytes(FromUtf8(operands[0]), *extract));
    } catch (const Error& error) {
        ReportError(call.err, OutName(out_file), error);
        return 1;
    }
    return 0;
}

} // namespace rze
