// ExtractToken and ReplaceAllText on arbitrary text agree with the plain forms of their rules
// (literal_algorithms.h).
//
// Input: a mode byte, then for tokens a count byte and that many delimiter bytes (none selects
// the default set), for replacement two length bytes, the old and the new text; the rest is
// the text. Bytes become characters as fuzz_support.h's TextFromBytes says.
#include "channel_plan/text_routines.h"
#include "fuzz_support.h"
#include "literal_algorithms.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rze::fuzz {
namespace {

// Texts up to this length are also cut and replaced by the plain forms, which take quadratic
// time; longer ones only by the routines themselves.
constexpr std::size_t kLiteralLimit = 2048;

// Caps of the plain replacement: some rules make the text grow very fast.
constexpr std::size_t kLiteralMaxLength = 4096;
constexpr std::size_t kLiteralMaxSteps = 4096;

std::string Case(const std::u16string& text, const std::u16string& a, const std::u16string& b) {
    return "text " + Show(text) + " with " + Show(a) + " " + Show(b);
}

void CheckTokens(const std::u16string& text, const std::u16string& delimiters) {
    const std::string where = Case(text, delimiters, u"");
    std::u16string_view rest = text;
    std::u16string literal = text;
    if (text.size() <= kLiteralLimit) {
        // The whole loop, against the plain rule step by step.
        while (!literal.empty()) {
            RZE_FUZZ_CHECK(!rest.empty(), where);
            const std::u16string expected = LiteralExtractToken(literal, delimiters);
            const std::u16string token = ExtractToken(rest, delimiters);
            RZE_FUZZ_CHECK(token == expected,
                           where + " token " + Show(token) + " expected " + Show(expected));
            RZE_FUZZ_CHECK(rest == literal, where + " rest " + Show(rest));
        }
        RZE_FUZZ_CHECK(rest.empty(), where);
        RZE_FUZZ_CHECK(ExtractToken(rest, delimiters).empty(), where);
        return;
    }
    // A long text: the first cut against the plain rule, then on alone to the end, always moving.
    RZE_FUZZ_CHECK(ExtractToken(rest, delimiters) == LiteralExtractToken(literal, delimiters),
                   where);
    RZE_FUZZ_CHECK(rest == literal, where);
    while (!rest.empty()) {
        const std::size_t before = rest.size();
        const std::u16string token = ExtractToken(rest, delimiters);
        RZE_FUZZ_CHECK(rest.size() < before, where);
        RZE_FUZZ_CHECK(token.size() <= before, where);
    }
}

void CheckReplacement(const std::u16string& text, const std::u16string& old_text,
                      const std::u16string& new_text) {
    const std::string where = Case(text, old_text, new_text);
    const bool refused = old_text.empty() || new_text.find(old_text) != std::u16string::npos;
    if (refused) {
        RZE_FUZZ_CHECK(ReplaceAllText(text, old_text, new_text) == text, where);
        return;
    }
    std::optional<std::u16string> expected;
    if (text.size() <= kLiteralLimit) {
        expected = LiteralReplaceAll(text, old_text, new_text, kLiteralMaxLength, kLiteralMaxSteps);
    }
    // Without the plain answer, only a rule that cannot make the text grow is run: a growing
    // one may rightly produce a text far too long to hold.
    if (!expected && new_text.size() > old_text.size()) {
        return;
    }
    const std::u16string result = ReplaceAllText(text, old_text, new_text);
    RZE_FUZZ_CHECK(result.find(old_text) == std::u16string::npos,
                   where + " left an occurrence in " + Show(result));
    if (expected) {
        RZE_FUZZ_CHECK(result == *expected,
                       where + " gave " + Show(result) + " expected " + Show(*expected));
    } else {
        RZE_FUZZ_CHECK(result.size() <= text.size(), where);
    }
}

} // namespace
} // namespace rze::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rze::fuzz;
    ByteReader input(data, size);
    const std::uint8_t mode = input.Byte();
    if (mode % 2 == 0) {
        const std::u16string delimiters = TextFromBytes(input.Bytes(input.Byte() % 8));
        CheckTokens(TextFromBytes(input.Rest()), delimiters);
    } else {
        const std::size_t old_length = input.Byte() % 8;
        const std::size_t new_length = input.Byte() % 8;
        const std::u16string old_text = TextFromBytes(input.Bytes(old_length));
        const std::u16string new_text = TextFromBytes(input.Bytes(new_length));
        CheckReplacement(TextFromBytes(input.Rest()), old_text, new_text);
    }
    return 0;
}
