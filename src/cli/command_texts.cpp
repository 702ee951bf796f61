// The usage text, the manual page's synopsis and the list of command names, written from the
// command table.
#include "base/phrase.h"
#include "base/unicode.h"
#include "cli/command_table.h"
#include "cli/word_wrap.h"

#include <algorithm>
#include <cstddef>

namespace rze {

namespace {

// Where the usage text starts the summaries, and how far it indents each command.
constexpr std::size_t kSummaryColumn = 27;
constexpr std::string_view kIndent = "  ";
// The usage text fits a console of 80 columns with one to spare: a line that fills the last
// column leaves an empty line after it in the Windows console.
constexpr std::size_t kLineWidth = 79;

// What follows "rze NAME" in a command's synopsis, on one line.
std::string Arguments(const Command& command) {
    std::string text(command.options);
    if (!command.operands.empty()) {
        text += (text.empty() ? "" : " ") + std::string(command.operands);
    }
    return text;
}

// "rze NAME OPTIONS OPERANDS", indented and wrapped; a line after the first starts under the
// first option.
std::vector<std::string> SynopsisLines(const Command& command) {
    const std::string start = std::string(kIndent) + "rze " + std::string(command.name);
    const std::string hanging(start.size() + 1, ' ');
    std::vector<std::string> lines = {start};
    const std::string arguments = Arguments(command);
    if (arguments.empty()) {
        return lines;
    }
    const std::vector<std::string> wrapped = WrapWords(arguments, kLineWidth - hanging.size());
    lines.front() += ' ' + wrapped.front();
    for (std::size_t i = 1; i < wrapped.size(); ++i) {
        lines.push_back(hanging + wrapped[i]);
    }
    return lines;
}

// The roff of one word of a synopsis: the program, the commands and the options in bold, the
// operands and option values in italics, brackets and "..." in roman.
std::string RoffWord(std::string_view word) {
    std::string roff;
    while (word.starts_with('[')) {
        roff += '[';
        word.remove_prefix(1);
    }
    std::string after;
    while (word.ends_with(']')) {
        after += ']';
        word.remove_suffix(1);
    }
    if (word.ends_with("...")) {
        after.insert(0, "...");
        word.remove_suffix(3);
    }
    const bool literal = word.starts_with('-') || (word.front() >= 'a' && word.front() <= 'z');
    if (literal) {
        roff += "\\fB";
    }
    for (const char c : word) {
        if (c != '-') {
            roff += c;
        } else if (literal) {
            roff += "\\-";
        } else {
            // LOW-HIGH: two operands and the hyphen between them as it is typed.
            roff += "\\fR\\-\\fI";
        }
    }
    return (literal ? roff : "\\fI" + roff) + "\\fR" + after;
}

} // namespace

std::string UsageText() {
    std::string text = ToUtf8(Say(RZE_PHRASE("RzeHelp", "Usage:"))) + '\n';
    const std::string summary_indent(kSummaryColumn, ' ');
    for (const Command& command : Commands()) {
        const std::vector<std::string> synopsis = SynopsisLines(command);
        const std::vector<std::string> summary =
            WrapWords(ToUtf8(Say(command.summary)), kLineWidth - kSummaryColumn);
        std::size_t summary_line = 0;
        for (const std::string& line : synopsis) {
            text += line;
            // A synopsis of one short line has the summary's first line beside it.
            if (synopsis.size() == 1 && Columns(line) < kSummaryColumn && !summary.empty()) {
                text.append(kSummaryColumn - Columns(line), ' ');
                text += summary[summary_line++];
            }
            text += '\n';
        }
        for (; summary_line < summary.size(); ++summary_line) {
            text += summary_indent + summary[summary_line] + '\n';
        }
    }
    for (const std::string& line :
         WrapWords(ToUtf8(Say(RZE_PHRASE("RzeHelp", "An OUT of \"-\" is standard output."))),
                   kLineWidth)) {
        text += line + '\n';
    }
    return text;
}

std::string ManSynopsis() {
    std::string roff;
    for (const Command& command : Commands()) {
        if (!roff.empty()) {
            roff += ".br\n";
        }
        std::string line = RoffWord("rze") + ' ' + RoffWord(command.name);
        const std::string arguments = Arguments(command);
        std::size_t start = 0;
        while (start < arguments.size()) {
            const std::size_t end =
                std::min(arguments.find_first_of(" \n", start), arguments.size());
            if (end > start) {
                line += ' ' + RoffWord(std::string_view(arguments).substr(start, end - start));
            }
            start = end + 1;
        }
        roff += line + '\n';
    }
    return roff;
}

std::string CommandNames() {
    std::string names;
    for (const Command& command : Commands()) {
        const std::string name(command.name);
        if ((" " + names + " ").find(" " + name + " ") == std::string::npos) {
            names += (names.empty() ? "" : " ") + name;
        }
    }
    return names;
}

} // namespace rze
