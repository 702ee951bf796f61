#pragma once

#include "platform/file_ops.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Profile (INI) files, the program's settings store: read a value with a default, write values.
// The file is UTF-8 (a byte-order mark is skipped when reading), or UTF-16 with its byte-order
// mark, which stays so; its lines end in CR LF (LF or CR alone is accepted when reading). The
// line rules are those of profile_text.h. Nothing is cached: every call opens the file, uses it
// and lets it go. Reading or writing holds a few times the file's size, whatever its layout.
namespace rze {

// The largest profile file read or rewritten. Settings take a few hundred bytes; a larger file
// is not this program's, and reading it would hold memory in proportion to its size.
inline constexpr std::size_t kMaxProfileFileSize = 1024 * 1024;

// The value of the key in the section: blanks around it removed, matching quotes around it
// removed, at most 2047 characters. A present empty value gives empty text. A missing or
// unreadable file, one larger than kMaxProfileFileSize, a FIFO, a device or a folder (never
// waited on), a missing section or key, an empty section or key name and a path the system
// cannot take all give `default_value`, unchanged.
std::u16string ReadProfileString(const std::u16string& path, std::u16string_view section,
                                 std::u16string_view key, std::u16string_view default_value);

// ReadProfileString read as an integer (see ParseProfileInteger); empty text and any text
// that is not such an integer give `default_value`.
std::int32_t ReadProfileInteger(const std::u16string& path, std::u16string_view section,
                                std::u16string_view key, std::int32_t default_value);

// Several values from one reading of the file, so that they all come from the same content
// even while another program replaces the file. Each is what ReadProfileString and
// ReadProfileInteger would give for that content.
class ProfileReading {
public:
    explicit ProfileReading(const std::u16string& path);

    std::u16string String(std::u16string_view section, std::u16string_view key,
                          std::u16string_view default_value) const;
    std::int32_t Integer(std::u16string_view section, std::u16string_view key,
                         std::int32_t default_value) const;

private:
    std::optional<std::string> content_; // none when the file cannot be read
};

struct ProfileEntry {
    std::u16string_view section;
    std::u16string_view key;
    std::u16string_view value;
};

// Sets each key in its section to its value, in the order given (see WithProfileValue for
// where each goes), creating the file when it is missing; its folder must exist. All the
// entries go into the file in one save through AtomicReplacement, so that a plain file holds
// either its old content or the new content with every entry at any moment (a FIFO or a
// device is written in place, from nothing: its content is never read). Returns false, with
// the file unchanged and no temporary file left, when a name or a value cannot be written
// (IsWritableProfileEntry), the path is unusable, the file is a folder, may not be written or
// is larger than kMaxProfileFileSize or would become so, the file cannot be read, or any step
// of writing fails.
[[nodiscard]] bool WriteProfileStrings(const std::u16string& path,
                                       std::initializer_list<ProfileEntry> entries,
                                       const FileOps& ops = SystemFileOps());

// WriteProfileStrings with one entry.
[[nodiscard]] bool WriteProfileString(const std::u16string& path, std::u16string_view section,
                                      std::u16string_view key, std::u16string_view value,
                                      const FileOps& ops = SystemFileOps());

// The settings stores' error for a write that failed: "Unable to write to " and the path as it
// is to be shown.
[[noreturn]] void RaiseUnableToWrite(std::u16string_view shown_path);

} // namespace rze
