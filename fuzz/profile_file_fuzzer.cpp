// The profile (INI) reader and writer on arbitrary files: ReadProfileInteger gives the text read
// parsed by the plain integer rule; WriteProfileString succeeds exactly when the names and the
// value are writable by the plain rule (and the value reads back: at most 2047 units, the same
// after UTF-8 and back) and the file is not read-only; after it the key
// reads back as the value was given (cut to the longest value read), every other key of the
// file reads as before, the bytes outside the one changed line stay, and no temporary file is
// left. A refused write leaves the file as it was.
//
// Input: a flags byte, a byte picking an existing section and key, the lengths of the
// section, key and value, their bytes, then the file's content.
#include "base/text_basics.h"
#include "base/unicode.h"
#include "fuzz_support.h"
#include "literal_profile_rules.h"
#include "profile/profile_file.h"
#include "profile/profile_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rze::fuzz {
namespace {

// Flags of the first byte.
constexpr std::uint8_t kPickSection = 1;  // the section is one of the file's
constexpr std::uint8_t kPickKey = 2;      // ... and so is the key
constexpr std::uint8_t kFlipCase = 4;     // picked names in another letter case
constexpr std::uint8_t kIntegerValue = 8; // the value is an integer's text
constexpr std::uint8_t kHexValue = 16;    // ... written in hexadecimal
constexpr std::uint8_t kReadOnly = 32;    // the file's write bits are clear
constexpr std::uint8_t kMissingFile = 64; // there is no file
constexpr std::uint8_t kWideNames = 128;  // names and value from 16-bit units, not UTF-8

// At most this many keys of the file are compared before and after the write.
constexpr std::size_t kMaxComparedKeys = 64;

// A value the file cannot hold, given as the default to tell a missing key.
const std::u16string kMissing = u"\n(missing)";

using Name = std::pair<std::u16string, std::u16string>; // section, key

std::u16string WideText(std::string_view bytes) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                      static_cast<unsigned char>(bytes[i + 1]) << 8);
    }
    return text;
}

char16_t Fold(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

std::u16string Folded(std::u16string text) {
    std::transform(text.begin(), text.end(), text.begin(), Fold);
    return text;
}

std::u16string FlipCase(std::u16string text) {
    for (char16_t& c : text) {
        if (c >= u'a' && c <= u'z') {
            c = static_cast<char16_t>(c - u'a' + u'A');
        } else if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
    }
    return text;
}

// The section and key names of the file's entries, found by a scan of their own: lines split
// at LF, CR LF or CR, "[...]" opens a section, ";" a comment, and a line with "=" in a section
// is an entry.
std::vector<Name> NamesIn(std::string_view content) {
    std::set<Name> names;
    if (content.starts_with("\xEF\xBB\xBF")) {
        content.remove_prefix(3);
    }
    std::optional<std::u16string> section;
    while (!content.empty()) {
        const std::size_t end = std::min(content.find_first_of("\r\n"), content.size());
        std::string_view line = content.substr(0, end);
        const bool crlf = content.substr(end).starts_with("\r\n");
        content.remove_prefix(std::min(end + (crlf ? 2 : 1), content.size()));
        const std::u16string text = FromUtf8(line);
        const std::u16string trimmed = Trim(text);
        if (trimmed.empty() || trimmed[0] == u';') {
            continue;
        }
        const std::size_t close = trimmed.rfind(u']');
        if (trimmed[0] == u'[' && close != std::u16string::npos && close > 0) {
            section = Trim(trimmed.substr(1, close - 1));
            continue;
        }
        const std::size_t equals = text.find(u'=');
        if (section && equals != std::u16string::npos) {
            names.emplace(*section, Trim(text.substr(0, equals)));
        }
    }
    return std::vector<Name>(names.begin(), names.end());
}

// The text as the UTF-8 file holds it: a lone surrogate that stands for no byte becomes U+FFFD.
std::u16string AsStored(std::u16string_view text) {
    return FromUtf8(ToUtf8(text));
}

// The value as the reader gives it back: at most 2047 units, a pair never cut in two.
std::u16string AsRead(std::u16string value) {
    if (value.size() > kMaxProfileValueLength) {
        std::size_t length = kMaxProfileValueLength;
        const char16_t last = value[length - 1];
        if (last >= 0xD800 && last <= 0xDBFF) {
            --length;
        }
        value.resize(length);
    }
    return value;
}

std::vector<std::string> LeftoverFiles(const std::string& kept) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ProcessTempFolder())) {
        const std::string name = entry.path().filename().string();
        if (name != kept) {
            names.push_back(name);
        }
    }
    return names;
}

// The bytes that differ between the old and the new content, cut down to the part of the old
// one: it must lie within one line.
void CheckOneLineChanged(std::string_view before, std::string_view after,
                         const std::string& where) {
    std::size_t prefix = 0;
    const std::size_t limit = std::min(before.size(), after.size());
    while (prefix < limit && before[prefix] == after[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < limit - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const std::string_view removed = before.substr(prefix, before.size() - prefix - suffix);
    std::size_t line_ends = 0;
    for (std::size_t i = 0; i < removed.size(); ++i) {
        const bool crlf = removed[i] == '\r' && i + 1 < removed.size() && removed[i + 1] == '\n';
        line_ends += removed[i] == '\n' || (removed[i] == '\r' && !crlf) ? 1 : 0;
    }
    RZE_FUZZ_CHECK(line_ends <= 1, where + ": more than one line changed");
}

void CheckWrite(std::string_view bytes) {
    ByteReader input(bytes);
    const std::uint8_t flags = input.Byte();
    const std::uint8_t pick = input.Byte();
    const std::size_t section_length = input.Byte() % 16;
    const std::size_t key_length = input.Byte() % 16;
    const std::size_t value_length = input.Byte();
    const bool wide = (flags & kWideNames) != 0;
    const std::size_t unit = wide ? 2 : 1;
    const auto text = [wide](std::string_view part) {
        return wide ? WideText(part) : FromUtf8(part);
    };
    std::u16string section = text(input.Bytes(section_length * unit));
    std::u16string key = text(input.Bytes(key_length * unit));
    std::u16string value = text(input.Bytes(value_length * unit));
    std::int32_t number = 0;
    if ((flags & kIntegerValue) != 0) {
        const std::string_view raw = input.Bytes(4);
        for (const char c : raw) {
            number = static_cast<std::int32_t>(static_cast<std::uint32_t>(number) << 8 |
                                               static_cast<unsigned char>(c));
        }
        value = FromUtf8((flags & kHexValue) != 0
                             ? "$" +
                                   [](std::uint32_t n) {
                                       static constexpr char kHex[] = "0123456789ABCDEF";
                                       std::string digits;
                                       do {
                                           digits.insert(digits.begin(), kHex[n % 16]);
                                           n /= 16;
                                       } while (n != 0);
                                       return digits;
                                   }(static_cast<std::uint32_t>(number))
                             : std::to_string(number));
    }
    const std::string_view content = input.Rest();

    const std::vector<Name> names = NamesIn(content);
    if (!names.empty() && (flags & (kPickSection | kPickKey)) != 0) {
        const Name& picked = names[pick % names.size()];
        section = picked.first;
        if ((flags & kPickKey) != 0) {
            key = picked.second;
        }
        if ((flags & kFlipCase) != 0) {
            section = FlipCase(section);
            key = FlipCase(key);
        }
    }

    const std::string file_name = "settings.ini";
    const std::u16string path = TempFilePath(file_name);
    const std::string native = ToUtf8(path);
    std::error_code ignored;
    std::filesystem::remove(native, ignored);
    const bool missing = (flags & kMissingFile) != 0;
    const bool read_only = !missing && (flags & kReadOnly) != 0;
    if (!missing) {
        WriteBytes(path, content);
        if (read_only) {
            std::filesystem::permissions(native, std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::others_read);
        }
    }

    std::vector<Name> compared = names;
    if (compared.size() > kMaxComparedKeys) {
        compared.resize(kMaxComparedKeys);
    }
    std::vector<std::u16string> before;
    for (const Name& name : compared) {
        before.push_back(ReadProfileString(path, name.first, name.second, kMissing));
    }
    const std::string where = "section " + Show(section) + " key " + Show(key) + " value " +
                              Show(value) + (read_only ? " read-only" : "") +
                              (missing ? " no file" : "");

    // The reader on the names as given, for what it does with any of them: the integer is the
    // text read, parsed by the plain rule, or the default for a missing key or any other text.
    const std::int32_t old_number = ReadProfileInteger(path, section, key, 7);
    const std::u16string old_value = ReadProfileString(path, section, key, kMissing);
    const std::int32_t old_expected =
        old_value == kMissing ? 7 : LiteralProfileInteger(old_value).value_or(7);
    RZE_FUZZ_CHECK(old_number == old_expected,
                   where + ": text " + Show(old_value) + " reads as the integer " +
                       std::to_string(old_number) + ", expected " + std::to_string(old_expected));

    static const NoSyncFileOps ops;
    const bool written = WriteProfileString(path, section, key, value, ops);
    const bool reads_back =
        value.size() <= kMaxProfileValueLength && FromUtf8(ToUtf8(value)) == value;
    const bool writable =
        LiteralIsWritableProfileEntry(section, key, value) && reads_back && !read_only;
    RZE_FUZZ_CHECK(written == writable, where + (written ? ": written" : ": refused"));
    const auto leftovers = LeftoverFiles(file_name);
    RZE_FUZZ_CHECK(leftovers.empty(), where + ": left " + leftovers.front());

    if (!written) {
        if (missing) {
            RZE_FUZZ_CHECK(!std::filesystem::exists(native), where + ": file created");
        } else {
            RZE_FUZZ_CHECK(ReadBytes(path) == content, where + ": refused write changed the file");
        }
        return;
    }

    const std::u16string stored_section = AsStored(section);
    const std::u16string stored_key = AsStored(key);
    const std::u16string read = ReadProfileString(path, stored_section, stored_key, kMissing);
    const std::u16string expected = AsRead(AsStored(value));
    RZE_FUZZ_CHECK(read == expected, where + ": reads back as " + Show(read));
    if ((flags & kIntegerValue) != 0) {
        RZE_FUZZ_CHECK(ReadProfileInteger(path, stored_section, stored_key, 7) == number,
                       where + ": integer " + std::to_string(number) + " reads back as " +
                           std::to_string(ReadProfileInteger(path, section, key, 7)));
    }

    const Name written_name{Folded(stored_section), Folded(stored_key)};
    for (std::size_t i = 0; i < compared.size(); ++i) {
        const Name& name = compared[i];
        if (Name{Folded(name.first), Folded(name.second)} == written_name) {
            continue;
        }
        const std::u16string now = ReadProfileString(path, name.first, name.second, kMissing);
        RZE_FUZZ_CHECK(now == before[i], where + ": other key " + Show(name.first) + "/" +
                                             Show(name.second) + " was " + Show(before[i]) +
                                             " is " + Show(now));
    }
    const std::string_view mark = content.substr(0, 2);
    if (!missing && (mark == "\xFF\xFE" || mark == "\xFE\xFF")) {
        // A UTF-16 file is decoded and written back whole, still in UTF-16 of its byte order;
        // its other keys are compared above.
        RZE_FUZZ_CHECK(ReadBytes(path).starts_with(mark),
                       where + ": the UTF-16 file was written in another encoding");
    } else if (!missing) {
        CheckOneLineChanged(content, ReadBytes(path), where);
    }
}

} // namespace
} // namespace rze::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rze::fuzz::CheckWrite(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
