// Text written to a file or a pipe from a console, in the console's code page: what `more` and
// `type` show of `rze --help > help.txt` on a console of code page 850.
#include "platform/windows/code_page_output.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace rze {
namespace {

constexpr unsigned kDosLatin1Console = 850;
constexpr unsigned kWesternConsole = 1252;

// Writes the pieces one after the other, as the program's streams hand them on.
std::string Written(unsigned code_page, const std::vector<std::string>& pieces) {
    std::stringbuf target;
    CodePageOutputBuffer buffer(target, code_page);
    std::ostream stream(&buffer);
    for (const std::string& piece : pieces) {
        stream << piece;
        stream.flush();
    }
    buffer.Finish();
    return target.str();
}

TEST(CodePageOutputTest, Utf8TextIsWrittenInTheCodePage) {
    struct Case {
        const char* name;
        unsigned code_page;
        std::vector<std::string> pieces;
        std::string bytes;
    };
    for (const Case& c : {
             Case{"umlaut in 850", kDosLatin1Console, {"Kan\xC3\xA4le\n"}, "Kan\x84le\n"},
             Case{"umlaut in 1252", kWesternConsole, {"Kan\xC3\xA4le\n"}, "Kan\xE4le\n"},
             // A character the code page lacks is "?", never a look-alike.
             Case{"euro lacking in 850", kDosLatin1Console, {"5 \xE2\x82\xAC"}, "5 ?"},
             Case{"euro in 1252", kWesternConsole, {"5 \xE2\x82\xAC"}, "5 \x80"},
             Case{"character cut between writes",
                  kDosLatin1Console,
                  {"Kan\xC3", "\xA4le"},
                  "Kan\x84le"},
             Case{"character cut at the end", kDosLatin1Console, {"Kan\xC3"}, "Kan?"},
             Case{"ASCII unchanged", kDosLatin1Console, {"rze --help\r\n"}, "rze --help\r\n"},
         }) {
        EXPECT_EQ(Written(c.code_page, c.pieces), c.bytes) << c.name;
    }
}

TEST(CodePageOutputTest, TextLongerThanTheBufferIsWrittenWhole) {
    // 3000 umlauts are 6000 bytes of UTF-8: the buffer passes them on in parts, some of which
    // end inside a character.
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        text += "\xC3\xA4";
    }
    EXPECT_EQ(Written(kDosLatin1Console, {text}), std::string(3000, '\x84'));
}

} // namespace
} // namespace rze
