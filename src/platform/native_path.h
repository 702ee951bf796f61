#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rze {

// The longest file name the program accepts, in UTF-16 code units.
inline constexpr std::size_t kMaxFileNameLength = 259;

// The name under which the file calls reach the program's standard output, written where it
// stands (see AtomicReplacement).
inline constexpr std::u16string_view kStandardOutputPath = u"/dev/stdout";

// The path in the form the system calls take: UTF-8, with each byte that came from a name that
// is not UTF-8 given back as it was (see FromUtf8). Raises InOutError 3 for a name longer than
// kMaxFileNameLength, one holding a NUL (the system would cut it there and reach another file)
// and one holding a lone surrogate that stands for no byte (it would reach a name with U+FFFD
// in it instead), and InOutError 2 for an empty name.
std::string NativePath(std::u16string_view path);

// Everything up to and including the last "/" (on Windows also "\\" or the ":" after a drive
// letter), or empty for a bare name.
std::string FolderPart(const std::string& native_path);

} // namespace rze
