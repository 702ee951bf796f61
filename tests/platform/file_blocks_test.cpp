// Reading a file in blocks: every byte handed on once and in order, whatever pieces the system's
// reads return; the size bound; read errors; the descriptor closed when the taker raises.
#include "base/errors.h"
#include "common/temp_folder.h"
#include "platform/file_blocks.h"
#include "platform/file_errors.h"
#include "platform/file_ops.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rze {
namespace {

using testing::TempFolder;
using testing::U16;
using testing::WriteBytes;

// Serves `content` in reads of at most `piece` bytes, as a pipe or a slow device may; the read
// numbered `failing_read` (from 1) fails with EIO instead.
class ScriptedReads : public FileOps {
public:
    ScriptedReads(std::string content, std::size_t piece, int failing_read = 0)
        : content_(std::move(content)), piece_(piece), failing_read_(failing_read) {}

    // Each read hands over min(size, piece, remaining) bytes. Once the content is used up this is
    // 0, and ReadBlocks must take that as the end of the file.
    int Read(int, char* data, std::size_t size, std::size_t& got) const override {
        // The count includes the failing call. With pieces of 10 and failing_read 4, three reads
        // deliver 30 bytes before EIO.
        if (++reads_ == failing_read_) {
            got = 0;
            return EIO;
        }
        got = std::min({size, piece_, content_.size() - pos_});
        std::copy_n(content_.data() + pos_, got, data);
        pos_ += got;
        return 0;
    }

private:
    std::string content_;
    std::size_t piece_;
    int failing_read_;
    // Mutable because Read is const as FileOps declares it, while the position and the count must
    // advance across calls on the same object.
    mutable std::size_t pos_ = 0;
    mutable int reads_ = 0;
};

std::string Bytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        // The pattern repeats every 251 bytes, and no block size used here is a multiple of 251. A
        // block dropped, repeated or swapped therefore changes the joined content.
        bytes[i] = static_cast<char>(i * 7 % 251);
    }
    return bytes;
}

struct Reading {
    int error = 0;
    std::vector<std::string> blocks;

    std::string Joined() const {
        std::string all;
        for (const std::string& block : blocks) {
            all += block;
        }
        return all;
    }
};

Reading ReadAll(const FileOps& ops, std::size_t block_size, std::size_t max_size) {
    Reading reading;
    // The descriptor -1 is never used, since ScriptedReads ignores it. Each block is copied into a
    // string so the test keeps it after the callback returns.
    reading.error = ReadBlocks(ops, -1, block_size, max_size,
                               [&](std::string_view block) { reading.blocks.emplace_back(block); });
    return reading;
}

struct BlockCase {
    std::size_t size;       // of the file
    std::size_t piece;      // the most one system read returns
    std::size_t block_size; // asked for
};

TEST(ReadBlocks, HandsOnEveryByteOnceInOrderInBoundedBlocks) {
    // The cases cover an empty file, exactly one block, one byte over a block, and pieces of 5 or
    // 1 byte that are far smaller than a block.
    const BlockCase cases[] = {
        {0, 100, 16},  {1, 100, 16}, {16, 100, 16}, {17, 100, 16},
        {53, 100, 16}, {53, 5, 16},  {53, 1, 16},   {100'000, 4096, 65536},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size << " bytes, pieces of " << c.piece
                                          << ", blocks of " << c.block_size);
        const std::string content = Bytes(c.size);
        const Reading reading =
            ReadAll(ScriptedReads(content, c.piece), c.block_size, kAnyFileSize);
        EXPECT_EQ(reading.error, 0);
        EXPECT_EQ(reading.Joined(), content);
        for (const std::string& block : reading.blocks) {
            // No block is empty, so a zero-byte file hands on nothing at all.
            EXPECT_FALSE(block.empty());
            EXPECT_LE(block.size(), c.block_size);
        }
    }
}

TEST(ReadBlocks, AFileBeyondTheBoundIsTooLargeAndNothingBeyondItIsHandedOn) {
    const std::string content = Bytes(100);
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{100}}) {
        SCOPED_TRACE(piece);
        const Reading exact = ReadAll(ScriptedReads(content, piece), 16, 100);
        EXPECT_EQ(exact.error, 0);
        EXPECT_EQ(exact.Joined(), content);

        // With a bound of 99 on 100 bytes the result is kErrorTooLarge. The blocks handed on
        // before that may stop anywhere up to 99 bytes, but they must be a prefix of the content.
        const Reading over = ReadAll(ScriptedReads(content, piece), 16, 99);
        EXPECT_EQ(over.error, kErrorTooLarge);
        const std::string handed = over.Joined();
        EXPECT_LE(handed.size(), 99U);
        EXPECT_EQ(handed, content.substr(0, handed.size()));
    }
}

TEST(ReadBlocks, AFailedReadEndsTheReadingWithItsError) {
    // The fourth read fails after three reads of 10 bytes. All 30 bytes read before it are still
    // handed on, including a block shorter than 16, and only then is EIO returned.
    const Reading reading = ReadAll(ScriptedReads(Bytes(100), 10, 4), 16, kAnyFileSize);
    EXPECT_EQ(reading.error, EIO);
    EXPECT_EQ(reading.Joined(), Bytes(30));
}

TEST(ReadFileBlocks, ReadsARealFileAndTellsWhyOneCannotBeRead) {
    TempFolder folder;
    const std::string content = Bytes(200'000);
    WriteBytes(folder / "plan.txt", content);
    std::string read;
    const auto append = [&read](std::string_view block) {
        read.append(block);
    };
    EXPECT_EQ(ReadFileBlocks((folder / "plan.txt").string(), 4096, kAnyFileSize, append), 0);
    EXPECT_EQ(read, content);

    read.clear();
    // With a bound of 1000 on 200,000 bytes the result is kErrorTooLarge. Whatever was appended
    // before that is not checked.
    EXPECT_EQ(ReadFileBlocks((folder / "plan.txt").string(), 4096, 1000, append), kErrorTooLarge);
    // ReadFileBlocks reports a missing file as a returned number, while ReadFileInBlocks below
    // raises InOutError for the same case.
    EXPECT_EQ(ReadFileBlocks((folder / "absent.txt").string(), 4096, kAnyFileSize, append),
              kErrorNotFound);

    try {
        ReadFileInBlocks(U16(folder / "absent.txt"), append);
        ADD_FAILURE() << "no error";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.number(), 2);
    }
}

TEST(ReadFileInBlocks, ClosesTheFileWhenTheTakerRaises) {
#ifdef _WIN32
    GTEST_SKIP() << "descriptor numbers are reused lowest first on POSIX systems only";
#else
    TempFolder folder;
    const auto path = folder / "plan.txt";
    WriteBytes(path, Bytes(1000));
    int fd = -1;
    ASSERT_EQ(OpenForReading(path.string(), fd), 0);
    // POSIX open returns the lowest free descriptor, so this number is the one the reading will
    // take. Reopening after the throw gets the same number back only if the reading closed its
    // descriptor.
    const int free_descriptor = fd;
    CloseQuietly(fd);
    EXPECT_THROW(
        ReadFileInBlocks(U16(path), [](std::string_view) { throw std::runtime_error("stop"); }),
        std::runtime_error);
    ASSERT_EQ(OpenForReading(path.string(), fd), 0);
    EXPECT_EQ(fd, free_descriptor); // the descriptor the reading took is free again
    CloseQuietly(fd);
#endif
}

} // namespace
} // namespace rze
