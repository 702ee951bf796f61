// Reading a file and importing a text stay within 64 MB beyond what the program held before,
// whatever the input: each case runs in a child process whose address space may grow by no
// more, on inputs that would need far more if they were held whole.
#include "base/errors.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "common/memory_limit.h"
#include "common/temp_folder.h"
#include "exchange/clipboard_import.h"
#include "exchange/frequency_file.h"
#include "exchange/status_sink.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace rze {
namespace {

using testing::RunWithMemoryLimit;
using testing::U16;
using testing::WriteBytes;

// The message of the Error the call raises, or empty text.
template <typename Call> std::u16string ErrorOf(Call call) {
    try {
        call();
    } catch (const Error& error) {
        return error.message();
    }
    return {};
}

class BoundedMemory : public testing::BoundedMemoryTest {};

// The limit is real: holding twice the bound fails.
TEST_F(BoundedMemory, TheLimitBites) {
    EXPECT_EQ(RunWithMemoryLimit(kBound,
                                 [] {
                                     std::string held(2 * kBound, 'x');
                                     return held.back() == 'x';
                                 }),
              "out of memory");
}

// A file of 512 MB of NUL bytes (made sparse, so cheap to make): one blank line.
TEST_F(BoundedMemory, ReadingAHugeBlankLine) {
    const auto path = folder_ / "nul.cfg";
    WriteBytes(path, "");
    std::filesystem::resize_file(path, 512 * kMegabyte);
    EXPECT_EQ(RunWithMemoryLimit(kBound,
                                 [&] {
                                     MemoryCellStore store;
                                     NullStatusSink status;
                                     ReadFreq(store, U16(path), status);
                                     return RowText(store, 1).empty();
                                 }),
              "");
}

// A frequency field of 128 million digits ends the read with the error naming its line.
TEST_F(BoundedMemory, ReadingAHugeDigitField) {
    const auto path = folder_ / "digits.cfg";
    WriteBytes(path, "L1:461,A\r\nL2:" + std::string(128 * kMegabyte, '4') + ",A\r\n");
    EXPECT_EQ(RunWithMemoryLimit(kBound,
                                 [&] {
                                     MemoryCellStore store;
                                     NullStatusSink status;
                                     const std::u16string error =
                                         ErrorOf([&] { ReadFreq(store, U16(path), status); });
                                     return error == u"Line 2 is longer than 65536 characters" &&
                                            RowText(store, 1) == u"461.0000";
                                 }),
              "");
}

// The text itself is the one copy the import may take for granted (it arrives whole).
TEST_F(BoundedMemory, ImportingAHugeToken) {
    const std::u16string text = u"461 " + std::u16string(64 * kMegabyte, u'4');
    EXPECT_EQ(RunWithMemoryLimit(kBound,
                                 [&] {
                                     MemoryCellStore store;
                                     const std::u16string error =
                                         ErrorOf([&] { ImportText(store, text); });
                                     // The failed import leaves the table as it was.
                                     return error == u"Number 2 is longer than 65536 characters" &&
                                            RowText(store, 1).empty();
                                 }),
              "");
}

TEST_F(BoundedMemory, ImportingMillionsOfNumbers) {
    std::u16string text;
    for (int i = 0; i < 4'000'000; ++i) {
        text += u"461.025\r\n";
    }
    EXPECT_EQ(RunWithMemoryLimit(kBound,
                                 [&] {
                                     MemoryCellStore store;
                                     ImportText(store, text);
                                     return RowText(store, kLastChannelRow) == u"461.0250";
                                 }),
              "");
}

} // namespace
} // namespace rze
