#pragma once

#include "shell_command.h"

#include <filesystem>
#include <string>

// What poppler's tools read from a PDF, for the tests of the plan sheet and of the tool that
// makes it.
namespace rze::testing {

// The text of the PDF in its layout (pdftotext -layout).
inline std::string PdfText(const std::filesystem::path& pdf) {
    return CommandOutput("pdftotext -layout " + ShellQuote(pdf.string()) + " -");
}

// The value of one line of pdfinfo's report, such as "Pages:", or "" when it has none.
inline std::string PdfInfo(const std::filesystem::path& pdf, const std::string& field) {
    const std::string info = CommandOutput("pdfinfo " + ShellQuote(pdf.string()));
    const auto start = info.find(field);
    if (start == std::string::npos) {
        return {};
    }
    const auto value = info.find_first_not_of(' ', start + field.size());
    return info.substr(value, info.find('\n', value) - value);
}

// "595 x 842 pts (A4)" and the like.
inline std::string PdfPageSize(const std::filesystem::path& pdf) {
    return PdfInfo(pdf, "Page size:");
}

inline std::string PdfPages(const std::filesystem::path& pdf) {
    return PdfInfo(pdf, "Pages:");
}

} // namespace rze::testing
