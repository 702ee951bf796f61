#include "profile_text.h"

#include "base/text_basics.h"
#include "base/unicode.h"
#include "platform/ansi_code_page.h"

#include <vector>

namespace rze {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

// Byte offsets of one line: its text is [begin, text_end), its line end [text_end, end).
struct LineSpan {
    std::size_t begin = 0;
    std::size_t text_end = 0;
    std::size_t end = 0;
    bool HasLineEnd() const { return end > text_end; }
};

enum class LineKind { kBlank, kComment, kSection, kEntry, kOther };

struct Line {
    LineSpan span;
    LineKind kind = LineKind::kOther;
    std::u16string name;  // section name or key, trimmed
    std::u16string value; // an entry's value as it stands after the "="
};

// Blanks are the bytes 0 to 32: every byte of a multi-byte UTF-8 sequence is above them.
bool IsBlankByte(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

Line Classify(std::string_view content, LineSpan span) {
    Line line;
    line.span = span;
    const std::string_view text = content.substr(span.begin, span.text_end - span.begin);
    std::size_t first = 0;
    while (first < text.size() && IsBlankByte(text[first])) {
        ++first;
    }
    if (first == text.size()) {
        line.kind = LineKind::kBlank;
        return line;
    }
    if (text[first] == ';') {
        line.kind = LineKind::kComment;
        return line;
    }
    const std::size_t close = text.rfind(']');
    if (text[first] == '[' && close != std::string_view::npos && close > first) {
        line.kind = LineKind::kSection;
        line.name = Trim(FromUtf8(text.substr(first + 1, close - first - 1)));
        return line;
    }
    const std::size_t equals = text.find('=');
    if (equals != std::string_view::npos) {
        line.kind = LineKind::kEntry;
        line.name = Trim(FromUtf8(text.substr(0, equals)));
        // A value another program wrote in a legacy character set is read in it.
        line.value = FromUtf8OrAnsiCodePage(text.substr(equals + 1));
    }
    return line;
}

std::vector<Line> SplitLines(std::string_view content) {
    std::vector<Line> lines;
    std::size_t pos = content.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (pos < content.size()) {
        LineSpan span;
        span.begin = pos;
        // A line ends at LF, at CR LF, or at a CR alone.
        const std::size_t newline = content.find_first_of("\r\n", pos);
        if (newline == std::string_view::npos) {
            span.text_end = span.end = content.size();
        } else {
            span.text_end = newline;
            const bool crlf = content[newline] == '\r' && newline + 1 < content.size() &&
                              content[newline + 1] == '\n';
            span.end = newline + (crlf ? 2 : 1);
        }
        lines.push_back(Classify(content, span));
        pos = span.end;
    }
    return lines;
}

char16_t FoldCase(char16_t c) {
    return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c;
}

bool SameName(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) {
            return false;
        }
    }
    return true;
}

// The lines of the first section of that name: [header, end), or nothing.
struct SectionRange {
    std::size_t header = 0;
    std::size_t end = 0;
};

std::optional<SectionRange> FindSection(const std::vector<Line>& lines,
                                        std::u16string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == LineKind::kSection && SameName(lines[i].name, section)) {
            std::size_t end = i + 1;
            while (end < lines.size() && lines[end].kind != LineKind::kSection) {
                ++end;
            }
            return SectionRange{i, end};
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> FindEntry(const std::vector<Line>& lines, SectionRange range,
                                     std::u16string_view key) {
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        if (lines[i].kind == LineKind::kEntry && SameName(lines[i].name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

bool IsQuote(char16_t c) {
    return c == u'"' || c == u'\'';
}

bool IsQuoted(std::u16string_view value) {
    return value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front();
}

std::u16string ReadableValue(std::u16string_view raw) {
    std::u16string value = Trim(raw);
    if (IsQuoted(value)) {
        value = value.substr(1, value.size() - 2);
    }
    if (value.size() > kMaxProfileValueLength) {
        std::size_t length = kMaxProfileValueLength;
        const char16_t last = value[length - 1];
        if (IsHighSurrogate(last)) {
            --length; // keep the pair whole by leaving out its first half too
        }
        value.resize(length);
    }
    return value;
}

std::string EntryLine(std::u16string_view key, std::u16string_view value) {
    const bool needs_quotes =
        !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || IsQuoted(value));
    std::string line = ToUtf8(key) + "=";
    if (needs_quotes) {
        line += '"' + ToUtf8(value) + '"';
    } else {
        line += ToUtf8(value);
    }
    line += kLineEnd;
    return line;
}

bool HasLineBreak(std::u16string_view text) {
    return text.find_first_of(u"\r\n") != std::u16string_view::npos;
}

// A surrogate half without its partner: a name holding one is never written.
bool HasLoneSurrogate(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            return true;
        }
    }
    return false;
}

// A name written with a lone surrogate would not be found again under the same name: the write
// would add a second entry instead of replacing the first.
bool IsTrimmedName(std::u16string_view name) {
    return !name.empty() && !IsBlank(name.front()) && !IsBlank(name.back()) &&
           !HasLineBreak(name) && !HasLoneSurrogate(name);
}

} // namespace

std::optional<std::u16string>
FindProfileValue(std::string_view content, std::u16string_view section, std::u16string_view key) {
    if (section.empty() || key.empty()) {
        return std::nullopt;
    }
    const std::vector<Line> lines = SplitLines(content);
    const auto range = FindSection(lines, section);
    if (!range) {
        return std::nullopt;
    }
    const auto entry = FindEntry(lines, *range, key);
    if (!entry) {
        return std::nullopt;
    }
    return ReadableValue(lines[*entry].value);
}

bool IsWritableProfileEntry(std::u16string_view section, std::u16string_view key,
                            std::u16string_view value) {
    return IsTrimmedName(section) && IsTrimmedName(key) &&
           key.find(u'=') == std::u16string_view::npos && key.front() != u'[' &&
           key.front() != u';' && !HasLineBreak(value) && value.size() <= kMaxProfileValueLength &&
           SurvivesUtf8(value);
}

std::string WithProfileValue(std::string_view content, std::u16string_view section,
                             std::u16string_view key, std::u16string_view value) {
    const std::vector<Line> lines = SplitLines(content);
    const std::string entry = EntryLine(key, value);
    std::string result;
    result.reserve(content.size() + entry.size() + section.size() + 8);

    const auto range = FindSection(lines, section);
    if (!range) {
        result = content;
        if (!lines.empty() && !lines.back().span.HasLineEnd()) {
            result += kLineEnd;
        }
        result += '[';
        result += ToUtf8(section);
        result += ']';
        result += kLineEnd;
        result += entry;
        return result;
    }

    if (const auto found = FindEntry(lines, *range, key)) {
        // The key keeps the spelling the file gives it: only the value changes.
        const LineSpan& span = lines[*found].span;
        result = content.substr(0, span.begin);
        result += EntryLine(lines[*found].name, value);
        result += content.substr(span.end);
        return result;
    }

    std::size_t anchor = range->header;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        if (lines[i].kind != LineKind::kBlank && lines[i].kind != LineKind::kComment) {
            anchor = i;
        }
    }
    const LineSpan& span = lines[anchor].span;
    result = content.substr(0, span.end);
    if (!span.HasLineEnd()) {
        result += kLineEnd;
    }
    result += entry;
    result += content.substr(span.end);
    return result;
}

std::optional<std::string> Utf8FromUtf16Profile(std::string_view bytes) {
    if (!bytes.starts_with(kUtf16ByteOrderMark)) {
        return std::nullopt;
    }
    bytes.remove_prefix(kUtf16ByteOrderMark.size());
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                        static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    }
    return ToUtf8(text);
}

std::string Utf16ProfileFromUtf8(std::string_view content) {
    const std::u16string text = FromUtf8(content);
    std::string bytes(kUtf16ByteOrderMark);
    bytes.reserve(bytes.size() + 2 * text.size());
    for (const char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

} // namespace rze
