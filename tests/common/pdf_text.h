#pragma once

#include "shell_command.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

// Poppler's tools run on the build machine only: under Wine a test that reads a PDF back skips.
#ifdef _WIN32
#define RZE_SKIP_WITHOUT_PDF_TOOLS()                                                               \
    GTEST_SKIP() << "the PDF is read back with pdftotext, which runs on the build machine only"
#else
#define RZE_SKIP_WITHOUT_PDF_TOOLS() static_cast<void>(0)
#endif

// What poppler's tools read from a PDF, for the tests of the plan sheet and of the tool that
// makes it.
namespace rze::testing {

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

// The text with the ligatures of the sheet's font ("\xEF\xAC\x80" for the "ff" of "off") spelt
// out as their letters.
inline std::string SpellOutLigatures(std::string text) {
    const std::pair<const char*, const char*> ligatures[] = {
        {"\xEF\xAC\x80", "ff"},  {"\xEF\xAC\x81", "fi"},  {"\xEF\xAC\x82", "fl"},
        {"\xEF\xAC\x83", "ffi"}, {"\xEF\xAC\x84", "ffl"},
    };
    for (const auto& [joined, letters] : ligatures) {
        for (auto at = text.find(joined); at != std::string::npos;
             at = text.find(joined, at + std::string(letters).size())) {
            text.replace(at, std::string(joined).size(), letters);
        }
    }
    return text;
}

// The text of the PDF in its layout (pdftotext -layout), with ligatures spelt out: the names of
// files and folders may hold letters that the font joins ("fi").
inline std::string PdfText(const std::filesystem::path& pdf) {
    return SpellOutLigatures(CommandOutput("pdftotext -layout " + ShellQuote(pdf.string()) + " -"));
}

// The text of one page, counted from 1, in its layout and with ligatures spelt out.
inline std::string PdfPageText(const std::filesystem::path& pdf, int page) {
    const std::string number = std::to_string(page);
    return SpellOutLigatures(CommandOutput("pdftotext -layout -f " + number + " -l " + number +
                                           " " + ShellQuote(pdf.string()) + " -"));
}

// The right edge of the word that reaches furthest right on any page, in points from the
// page's left edge (pdftotext -bbox).
inline double PdfRightmostWord(const std::filesystem::path& pdf) {
    const std::string boxes = CommandOutput("pdftotext -bbox " + ShellQuote(pdf.string()) + " -");
    double rightmost = 0;
    const std::string key = "xMax=\"";
    for (auto at = boxes.find(key); at != std::string::npos; at = boxes.find(key, at + 1)) {
        rightmost = std::max(rightmost, std::stod(boxes.substr(at + key.size())));
    }
    return rightmost;
}

} // namespace rze::testing
