/*
 * Turns the command table's operand entries into the usage errors that commands raise.
 * RequireOperands splits an entry such as "PLAN OUT" into names and reads a trailing "..." on the
 * last name as one or more. It then compares that count with the operands given. A command that
 * takes its options in its entry (parses_options false) is named with those options. Every message
 * goes through SayUtf8, and the user's own text through Shown.
 */
#include "cli/usage_error.h"

#include "cli/command_table.h"
#include "cli/plan_io.h"
#include "cli/said.h"

#include <cstddef>
#include <string_view>

namespace rze {

namespace {

constexpr std::string_view kRepeats = "...";

// The operand names of an entry, "IN OUT" as {"IN", "OUT"}.
std::vector<std::string> OperandNames(std::string_view operands) {
    std::vector<std::string> names;
    while (!operands.empty()) {
        const std::size_t end = operands.find(' ');
        names.emplace_back(operands.substr(0, end));
        // Without a further space find gives npos, substr(0, npos) has taken the rest, and the
        // view is emptied, which ends the loop.
        operands = end == std::string_view::npos ? std::string_view() : operands.substr(end + 1);
    }
    return names;
}

// "PLAN and OUT", "A, B and C".
std::string Listed(const std::vector<std::string>& names) {
    return Listed(names, RZE_PHRASE("RzeUsage", "%1 and %2"));
}

// The command as usage errors name it: "save", "save --preset".
std::string Named(const Command& command) {
    std::string name(command.name);
    if (!command.parses_options && !command.options.empty()) {
        name += ' ';
        name += command.options;
    }
    return name;
}

} // namespace

void RequireOperands(const Command& command, const std::vector<std::string>& operands) {
    std::vector<std::string> names = OperandNames(command.operands);
    // An entry "FILE..." gives the name "FILE" and makes the count a minimum rather than an exact
    // number.
    const bool repeats = !names.empty() && names.back().ends_with(kRepeats);
    if (repeats) {
        names.back().resize(names.back().size() - kRepeats.size());
    }
    if (operands.size() < names.size()) {
        throw UsageError(repeats ? SayUtf8(RZE_PHRASE("RzeUsage", "%1 needs at least one %2"),
                                           {Named(command), Listed(names)})
                                 : SayUtf8(RZE_PHRASE("RzeUsage", "%1 needs %2"),
                                           {Named(command), Listed(names)}));
    }
    if (!repeats && operands.size() > names.size()) {
        // With the entry "PLAN OUT" and three operands, the third (index 2) is the one named.
        const std::string extra = Shown(operands[names.size()]);
        throw UsageError(names.empty()
                             ? SayUtf8(RZE_PHRASE("RzeUsage", "%1 takes no operand, not '%2'"),
                                       {Named(command), extra})
                             : SayUtf8(RZE_PHRASE("RzeUsage", "%1 takes only %2, not '%3'"),
                                       {Named(command), Listed(names), extra}));
    }
}

void ThrowUnknownOption(const std::string& option) {
    throw UsageError(SayUtf8(RZE_PHRASE("RzeUsage", "unknown option '%1'"), {Shown(option)}));
}

} // namespace rze
