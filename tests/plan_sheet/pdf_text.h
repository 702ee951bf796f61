#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

// What poppler's tools read from a PDF, for the tests of the plan sheet.
namespace rze::testing {

// The standard output of a command, or "" when it could not be run.
inline std::string CommandOutput(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            output.append(buffer, got);
        }
        ::pclose(pipe);
    }
    return output;
}

// The text of the PDF in its layout (pdftotext -layout).
inline std::string PdfText(const std::filesystem::path& pdf) {
    return CommandOutput("pdftotext -layout '" + pdf.string() + "' -");
}

// "595 x 842 pts (A4)" and the like (pdfinfo).
inline std::string PdfPageSize(const std::filesystem::path& pdf) {
    const std::string info = CommandOutput("pdfinfo '" + pdf.string() + "'");
    const auto start = info.find("Page size:");
    if (start == std::string::npos) {
        return {};
    }
    const auto value = info.find_first_not_of(' ', start + 10);
    return info.substr(value, info.find('\n', value) - value);
}

inline std::string PdfPages(const std::filesystem::path& pdf) {
    const std::string info = CommandOutput("pdfinfo '" + pdf.string() + "'");
    const auto start = info.find("Pages:");
    if (start == std::string::npos) {
        return {};
    }
    const auto value = info.find_first_not_of(' ', start + 6);
    return info.substr(value, info.find('\n', value) - value);
}

} // namespace rze::testing
