#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The message in which a later start of the editor hands its files to the running one, the same
// on every system:
//
//   "RZEH"  version (4 bytes)  body length (4 bytes)          - the header
//   path count (4 bytes), then for each path: its length (4 bytes) and its UTF-8 bytes
//
// every number little-endian. The receiver reads the header first, so it knows how much more
// to read before it holds any of it; the bounds keep what it holds small.
//
// The running editor answers kHandoverTaken once its thread has the message; the start then
// sends kHandoverConfirmed and ends, and only then does the editor open the files. A start that
// gave up waiting ends without confirming and opens its files itself, so they are never opened
// by both.
namespace rze {

inline constexpr std::size_t kHandoverHeaderBytes = 12;
inline constexpr std::size_t kHandoverMaxMessageBytes = std::size_t{1} << 20;
inline constexpr std::size_t kHandoverMaxPaths = 1000;
// The running editor's answer once its thread has the message, and the start's reply.
inline constexpr char kHandoverTaken = 'T';
inline constexpr char kHandoverConfirmed = 'C';

// The whole message for `paths`, or nothing when it would pass the bounds or a path would not
// arrive as it is (an empty path, a NUL, or a lone surrogate that UTF-8 cannot carry): the
// start then opens its files itself rather than hand over a changed name.
[[nodiscard]] std::optional<std::string> EncodeHandover(const std::vector<std::u16string>& paths);

// The length of the whole message whose header `header` is (its first kHandoverHeaderBytes
// bytes), or nothing when the header is not ours or announces more than the bounds allow.
[[nodiscard]] std::optional<std::size_t> HandoverMessageLength(std::string_view header);

// The paths of a whole message, or nothing when it is malformed in any way (header, counts,
// lengths, a byte too few or too many, an empty path or a NUL in one).
[[nodiscard]] std::optional<std::vector<std::u16string>> DecodeHandover(std::string_view message);

} // namespace rze
