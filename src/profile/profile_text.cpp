#include "profile_text.h"

#include "base/text_basics.h"
#include "base/unicode.h"
#include "platform/ansi_code_page.h"

#include <utility>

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

// The lines of the content, one at a time: only the line looked at is held, so that a file of
// a million short lines takes no more memory than its text.
class LineReader {
public:
    explicit LineReader(std::string_view content)
        : content_(content), pos_(content.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0) {
    }

    std::optional<Line> Next() {
        if (pos_ >= content_.size()) {
            return std::nullopt;
        }
        LineSpan span;
        span.begin = pos_;
        // A line ends at LF, at CR LF, or at a CR alone.
        const std::size_t newline = content_.find_first_of("\r\n", pos_);
        if (newline == std::string_view::npos) {
            span.text_end = span.end = content_.size();
        } else {
            span.text_end = newline;
            const bool crlf = content_[newline] == '\r' && newline + 1 < content_.size() &&
                              content_[newline + 1] == '\n';
            span.end = newline + (crlf ? 2 : 1);
        }
        pos_ = span.end;
        return Classify(content_, span);
    }

private:
    std::string_view content_;
    std::size_t pos_;
};

// Where a key stands: the first section of its name and, within that section, the first entry
// of the key and the last line that is neither blank nor a comment (the header when there is
// none), after which a new entry goes.
struct KeyPlace {
    std::optional<LineSpan> header;
    std::optional<Line> entry;
    LineSpan anchor;
};

KeyPlace Locate(std::string_view content, std::u16string_view section, std::u16string_view key) {
    KeyPlace place;
    LineReader reader(content);
    while (auto line = reader.Next()) {
        if (!place.header) {
            if (line->kind == LineKind::kSection && EqualIgnoringAsciiCase(line->name, section)) {
                place.header = place.anchor = line->span;
            }
            continue;
        }
        if (line->kind == LineKind::kSection) {
            break; // the section ends here; a later one of the same name is ignored
        }
        if (line->kind != LineKind::kBlank && line->kind != LineKind::kComment) {
            place.anchor = line->span;
        }
        if (!place.entry && line->kind == LineKind::kEntry &&
            EqualIgnoringAsciiCase(line->name, key)) {
            place.entry = std::move(*line);
        }
    }
    return place;
}

// True when the content has lines and the last one has no line end.
bool EndsWithoutLineEnd(std::string_view content) {
    const std::size_t start = content.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    return content.size() > start && content.back() != '\n' && content.back() != '\r';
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
    const KeyPlace place = Locate(content, section, key);
    if (!place.entry) {
        return std::nullopt;
    }
    return ReadableValue(place.entry->value);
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
    const KeyPlace place = Locate(content, section, key);
    const std::string entry = EntryLine(key, value);
    std::string result;
    result.reserve(content.size() + entry.size() + 2 * section.size() + 8);

    if (!place.header) {
        result = content;
        if (EndsWithoutLineEnd(content)) {
            result += kLineEnd;
        }
        result += '[';
        result += ToUtf8(section);
        result += ']';
        result += kLineEnd;
        result += entry;
        return result;
    }

    if (place.entry) {
        // The key keeps the spelling the file gives it: only the value changes.
        const LineSpan& span = place.entry->span;
        result = content.substr(0, span.begin);
        result += EntryLine(place.entry->name, value);
        result += content.substr(span.end);
        return result;
    }

    const LineSpan& span = place.anchor;
    result = content.substr(0, span.end);
    if (!span.HasLineEnd()) {
        result += kLineEnd;
    }
    result += entry;
    result += content.substr(span.end);
    return result;
}

namespace {

constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// The byte of a UTF-16 unit that comes first in the file, and the one that comes second.
int FirstByteShift(ProfileEncoding encoding) {
    return encoding == ProfileEncoding::kUtf16BigEndian ? 8 : 0;
}

} // namespace

ProfileEncoding DetectProfileEncoding(std::string_view bytes) {
    if (bytes.starts_with(kUtf16LittleEndianMark)) {
        return ProfileEncoding::kUtf16LittleEndian;
    }
    if (bytes.starts_with(kUtf16BigEndianMark)) {
        return ProfileEncoding::kUtf16BigEndian;
    }
    return ProfileEncoding::kUtf8;
}

std::string Utf8FromProfileBytes(std::string bytes, ProfileEncoding encoding) {
    if (encoding == ProfileEncoding::kUtf8) {
        return bytes;
    }
    const int first = FirstByteShift(encoding);
    const std::string_view units = std::string_view(bytes).substr(kUtf16LittleEndianMark.size());
    std::u16string text(units.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned a = static_cast<unsigned char>(units[2 * i]);
        const unsigned b = static_cast<unsigned char>(units[2 * i + 1]);
        text[i] = static_cast<char16_t>(a << first | b << (8 - first));
    }
    bytes = std::string(); // the UTF-8 form takes its place
    return ToUtf8(text);
}

std::string ProfileBytesFromUtf8(std::string content, ProfileEncoding encoding) {
    if (encoding == ProfileEncoding::kUtf8) {
        return content;
    }
    const std::u16string text = FromUtf8(content);
    content = std::string();
    const int first = FirstByteShift(encoding);
    std::string bytes(encoding == ProfileEncoding::kUtf16BigEndian ? kUtf16BigEndianMark
                                                                   : kUtf16LittleEndianMark);
    bytes.reserve(bytes.size() + 2 * text.size());
    for (const char16_t c : text) {
        bytes += static_cast<char>(c >> first & 0xFF);
        bytes += static_cast<char>(c >> (8 - first) & 0xFF);
    }
    return bytes;
}

} // namespace rze
