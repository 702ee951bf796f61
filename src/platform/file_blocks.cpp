/*
 * Reads files block by block: ReadBlocks loops over one reused buffer, ReadFileBlocks wraps it
 * with a descriptor that closes itself, and ReadFileInBlocks turns a failure into an exception.
 */
#include "file_blocks.h"

#include "file_errors.h"
#include "native_path.h"
#include "text_file.h"

#include <vector>

namespace rze {

namespace {

// Closes the descriptor however the reading ends.
class OpenedForReading {
public:
    OpenedForReading() = default;
    // Closes whatever Open left, also when take throws out of ReadBlocks.
    ~OpenedForReading() { CloseQuietly(fd_); }
    OpenedForReading(const OpenedForReading&) = delete;
    OpenedForReading& operator=(const OpenedForReading&) = delete;

    [[nodiscard]] int Open(const std::string& path) { return OpenForReading(path, fd_); }
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

} // namespace

int ReadBlocks(const FileOps& ops, int fd, std::size_t block_size, std::size_t max_size,
               const BlockHandler& take) {
    std::vector<char> block(block_size);
    std::size_t total = 0;
    for (;;) {
        std::size_t got = 0;
        if (const int error = ops.Read(fd, block.data(), block.size(), got)) {
            return error;
        }
        // An empty file hands no block to take.
        if (got == 0) {
            return 0;
        }
        // Testing against max_size - total cannot overflow where total + got could, and total
        // never passes max_size. With max_size 10 and total 8, a block of 4 fails here.
        if (got > max_size - total) {
            return kErrorTooLarge;
        }
        total += got;
        take(std::string_view(block.data(), got));
    }
}

int ReadFileBlocks(const std::string& path, std::size_t block_size, std::size_t max_size,
                   const BlockHandler& take) {
    OpenedForReading file;
    if (const int error = file.Open(path)) {
        return error;
    }
    return ReadBlocks(SystemFileOps(), file.fd(), block_size, max_size, take);
}

void ReadFileInBlocks(const std::u16string& path, const BlockHandler& take) {
    if (const int error =
            ReadFileBlocks(NativePath(path), kTextFileBlockSize, kAnyFileSize, take)) {
        ThrowFileError(error);
    }
}

} // namespace rze
