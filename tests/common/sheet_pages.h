#pragma once

#include "pdf_text.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

// A plan sheet of several pages read back as its reader would, for the tests of the sheet, of
// the tool and of the editor that make it.
namespace rze::testing {

// A plan of 27 channels, L1 470.0030 to H9 472.6030, each 3 kHz off the 12.5 kHz raster. Checked
// against kNoChannelLicence, the band 403 to 420 MHz and that raster, each channel has three
// findings: 81 in all.
inline std::string ManyFindingsPlan() {
    std::string text;
    int index = 0;
    for (const char bank : {'L', 'M', 'H'}) {
        for (char number = '1'; number <= '9'; ++number, ++index) {
            char line[32];
            std::snprintf(line, sizeof line, "%c%c:%.4f,A\r\n", bank, number,
                          470.003 + 0.1 * index);
            text += line;
        }
    }
    return text;
}
inline constexpr const char* kNoChannelLicence = "403.0000\n";
inline constexpr const char* kManyFindingsBand = "403-420";
inline constexpr const char* kManyFindingsRaster = "12.5";

inline std::string Trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\f");
    const auto last = line.find_last_not_of(" \t\f");
    return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
}

// The sheet's pages: page 1 holds the SHA-256 and the line to sign and says "page 1 of N"; each
// further page names the file and gives its SHA-256 and "page k of N"; each finding stands on
// exactly one line of one page. Gives the number of pages.
inline int ExpectFindingsOverPages(const std::filesystem::path& pdf, const std::string& file_name,
                                   const std::string& sha256,
                                   const std::vector<std::string>& findings) {
    const int pages = std::atoi(PdfPages(pdf).c_str());
    EXPECT_GE(pages, 2);
    std::vector<std::string> lines;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const std::string text = PdfPageText(pdf, page);
        const std::string label = "page " + std::to_string(page) + " of " + std::to_string(pages);
        EXPECT_NE(text.find(label), std::string::npos) << text;
        EXPECT_NE(text.find(sha256), std::string::npos) << text;
        EXPECT_NE(text.find(file_name), std::string::npos) << text;
        const bool signs = text.find("Checked against the receiver by:") != std::string::npos;
        EXPECT_EQ(signs, page == 1) << text;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) {
            lines.push_back(Trimmed(line));
        }
    }
    for (const std::string& finding : findings) {
        EXPECT_EQ(std::count(lines.begin(), lines.end(), finding), 1) << finding;
    }
    return pages;
}

} // namespace rze::testing
