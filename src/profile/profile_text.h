#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The content of a profile (INI) file, held as its UTF-8 bytes, with the rules of this program:
//
// - Lines end in LF, CR LF or CR; a UTF-8 byte-order mark at the very start is skipped. Bytes
//   that are not UTF-8 are kept as the lone surrogates that stand for them (see FromUtf8),
//   except in a value on Windows, which is then read in the ANSI code page
//   (FromUtf8OrAnsiCodePage), as the system's own profile functions write it.
// - A line whose first non-blank character is "[" and which holds a "]" after it begins a
//   section; the name is the text between the "[" and the last "]", without blanks around it.
// - A line whose first non-blank character is ";" is a comment.
// - Any other line holding "=" is an entry: the key is the text before the first "=", the
//   value the text after it, both without blanks around them. A value of two or more characters
//   that begins and ends with the same quote (" or ') loses those two quotes.
// - Lines before the first section, and lines that are none of the above, belong to no entry.
// - Section and key names match without regard to the case of the letters A to Z. The first
//   section of a name is the one read and written; later ones of the same name are ignored, and
//   so is a later entry of the same key within a section.
//
// A blank is any character of code 32 or less.
namespace rze {

// The longest value read, in UTF-16 code units (the platform's buffer of 2048 less its NUL).
inline constexpr std::size_t kMaxProfileValueLength = 2047;

// The value of the key in the section, cut to kMaxProfileValueLength code units (never in the
// middle of a surrogate pair), or nothing when the section or the key is missing or a name is
// empty.
std::optional<std::u16string>
FindProfileValue(std::string_view content, std::u16string_view section, std::u16string_view key);

// True when the names and the value can be written so that they read back unchanged: the
// names are not empty, have no blanks around them and hold no lone surrogate, the key holds no
// "=" and starts with neither "[" nor ";", none of the three holds a line end (CR or LF), the
// value has at most kMaxProfileValueLength characters and comes back from UTF-8 as it was
// (SurvivesUtf8: a lone surrogate that stands for a byte of a name that is not UTF-8 is
// written as that byte).
bool IsWritableProfileEntry(std::u16string_view section, std::u16string_view key,
                            std::u16string_view value);

// The content with the key set to the value. Every line ends in CR LF as written here; all
// other lines keep their bytes, line ends included.
// - The first entry of the key in its section becomes "key=value", the key spelt as the file
//   spells it (writing "LEFT" over "left=1" gives "left=3").
// - A missing key is added after the section's last line that is neither blank nor a comment
//   (its header when it has no entries), so that blank lines and comments that precede the next
//   section stay in front of it.
// - A missing section is added at the end, "[section]" and then the entry, with no blank line
//   in front.
// A last line without a line end receives CR LF when a line is added after it. A value with
// blanks at either end, or one that begins and ends with the same quote, is written between
// double quotes so that it reads back as given. Call only with IsWritableProfileEntry true.
std::string WithProfileValue(std::string_view content, std::u16string_view section,
                             std::u16string_view key, std::u16string_view value);

// A profile file may also be in UTF-16, little- or big-endian, with its byte-order mark; it is
// then handled as the UTF-8 text of its characters and written back as it came, mark included.
enum class ProfileEncoding { kUtf8, kUtf16LittleEndian, kUtf16BigEndian };

// The encoding the file's first bytes announce: UTF-16 by its byte-order mark, else UTF-8.
ProfileEncoding DetectProfileEncoding(std::string_view bytes);

// The file's content as UTF-8: UTF-8 bytes unchanged; UTF-16 without its mark, an odd last
// byte dropped. Takes the bytes over, so that they and their UTF-8 form are not both held
// longer than the conversion needs.
std::string Utf8FromProfileBytes(std::string bytes, ProfileEncoding encoding);

// The UTF-8 content as the file's bytes in the encoding, with its mark for UTF-16.
std::string ProfileBytesFromUtf8(std::string content, ProfileEncoding encoding);

} // namespace rze
