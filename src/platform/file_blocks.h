#pragma once

#include "file_ops.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

// Files read to their end in blocks of a bounded size, each handed on as it arrives: reading
// takes the memory of one block whatever the file's size.
namespace rze {

// Takes one block of the file, never empty; the blocks come in the file's order.
using BlockHandler = std::function<void(std::string_view block)>;

// The blocks in which files read whole into memory (settings, a file about to be replaced) are
// read.
inline constexpr std::size_t kWholeFileBlockSize = 16 * 1024;

// No bound on the size of a file.
inline constexpr std::size_t kAnyFileSize = std::numeric_limits<std::size_t>::max();

// Reads the open file `fd` through the calls of `ops` in blocks of at most `block_size` bytes.
// Returns 0, the system's errno value of a read that failed, or kErrorTooLarge as soon as the
// file proves longer than `max_size` bytes (the block that passes the bound is not handed on).
// An exception from `take` passes through.
[[nodiscard]] int ReadBlocks(const FileOps& ops, int fd, std::size_t block_size,
                             std::size_t max_size, const BlockHandler& take);

// Opens the regular file at `path` (in the system's form) as OpenForReading does, reads it as
// ReadBlocks does and closes it, also when `take` raises. Returns 0 or the system's errno value.
[[nodiscard]] int ReadFileBlocks(const std::string& path, std::size_t block_size,
                                 std::size_t max_size, const BlockHandler& take);

// The same for a path of the program's, in blocks of kTextFileBlockSize and of any size; raises
// InOutError (ThrowFileError) when the file cannot be opened or read.
void ReadFileInBlocks(const std::u16string& path, const BlockHandler& take);

} // namespace rze
