// The usage text, the manual page's synopsis and the list of command names, written from the
// command table.
#include "cli/command_table.h"

#include <algorithm>
#include <cstddef>

namespace rze {

namespace {

// Where the usage text starts the summaries, and how far it indents each command.
constexpr std::size_t kSummaryColumn = 27;
constexpr std::string_view kIndent = "  ";

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

// "rze NAME OPTIONS OPERANDS" with the line breaks of the options; a line after the first
// starts under the first option.
std::string Synopsis(const Command& command) {
    std::string text = "rze ";
    text += command.name;
    const std::string continuation = "\n" + std::string(text.size() + 1, ' ');
    for (const std::string_view part : {command.options, command.operands}) {
        if (part.empty()) {
            continue;
        }
        text += ' ';
        for (const char c : part) {
            text += c == '\n' ? continuation : std::string(1, c);
        }
    }
    return text;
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
    std::string text = "Usage:\n";
    for (const Command& command : Commands()) {
        const std::string synopsis = Synopsis(command);
        const std::vector<std::string_view> lines = Lines(synopsis);
        const std::vector<std::string_view> summary = Lines(command.summary);
        std::size_t summary_line = 0;
        for (const std::string_view line : lines) {
            text += kIndent;
            text += line;
            // A synopsis of one short line has the summary's first line beside it.
            if (lines.size() == 1 && kIndent.size() + line.size() < kSummaryColumn) {
                text.append(kSummaryColumn - kIndent.size() - line.size(), ' ');
                text += summary[summary_line++];
            }
            text += '\n';
        }
        for (; summary_line < summary.size(); ++summary_line) {
            text.append(kSummaryColumn, ' ');
            text += summary[summary_line];
            text += '\n';
        }
    }
    text += "An OUT of \"-\" is standard output.\n";
    return text;
}

std::string ManSynopsis() {
    std::string roff;
    for (const Command& command : Commands()) {
        if (!roff.empty()) {
            roff += ".br\n";
        }
        const std::string synopsis = Synopsis(command);
        std::string line;
        std::size_t start = 0;
        while (start < synopsis.size()) {
            const std::size_t end = std::min(synopsis.find_first_of(" \n", start), synopsis.size());
            if (end > start) {
                line += (line.empty() ? "" : " ") +
                        RoffWord(std::string_view(synopsis).substr(start, end - start));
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
