// ReadFreq on arbitrary bytes as a frequency list file, under both separator pairs. It raises
// nothing but the conversion error of a frequency field, and every row it sets (before an
// error too) holds a valid frequency written with four decimals. After a read without error,
// the table saved and read back gives the same rows, moved as the bank order of SaveFreq says:
// with 18 valid rows or fewer, rows 1 to 9 come back as rows 10 to 18 and the other way round.
// Saved, read and saved once more, it gives the first file again, byte for byte. Every line of
// the file comes to what the line rule gives step by step with the literal token cut.
//
// Input: a byte choosing the separators, then the file's bytes.
#include "base/errors.h"
#include "base/number_separators.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "channel_plan/text_routines.h"
#include "exchange/frequency_file.h"
#include "exchange/frequency_line.h"
#include "fuzz_support.h"
#include "literal_line_rule.h"
#include "platform/text_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rze::fuzz {
namespace {

using Rows = std::array<std::u16string, kLastChannelRow + 1>; // [0] unused

Rows RowsOf(const CellStore& store) {
    Rows rows;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        rows[static_cast<std::size_t>(row)] = RowText(store, row);
    }
    return rows;
}

std::string Describe(const Rows& rows) {
    std::string text;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        text += " " + std::to_string(row) + "=" + Show(rows[static_cast<std::size_t>(row)]);
    }
    return text;
}

// Every row is empty or a valid frequency as FormatFixed writes it; gives the count of the
// valid ones.
int CheckRows(const Rows& rows, const std::string& where) {
    int valid = 0;
    MemoryCellStore store;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        const std::u16string& text = rows[static_cast<std::size_t>(row)];
        if (text.empty()) {
            continue;
        }
        SetRowText(store, row, text);
        const long double value = RowFreq(store, row);
        RZE_FUZZ_CHECK(IsValidFreq(value) && FormatFixed(value, 4) == text,
                       where + ": row " + std::to_string(row) + " holds " + Show(text));
        ++valid;
    }
    return valid;
}

// The row that SaveFreq's bank order and ReadFreq bring a row to.
int RowAfterReopen(int row, int valid_rows) {
    if (valid_rows > 2 * kRowsPerBank || row > 2 * kRowsPerBank) {
        return row;
    }
    return row <= kRowsPerBank ? row + kRowsPerBank : row - kRowsPerBank;
}

void CheckLines(const std::u16string& path) {
    TextFileReader reader(path);
    std::u16string line;
    while (reader.ReadLine(line, kMaxLineLength, false) != LineRead::kEnd) {
        const std::string literal = DescribeOutcome(LiteralClassifyLine, line);
        RZE_FUZZ_CHECK(DescribeOutcome(ClassifyLine, line) == literal, Show(line) + ": " + literal);
    }
}

void Read(CellStore& store, const std::u16string& path, const std::string& where) {
    NullStatusSink status;
    try {
        ReadFreq(store, path, status);
    } catch (const Error& error) {
        Fail("a saved file reads without error", __FILE__, __LINE__,
             where + ": " + error.what() + "\n" + ReadBytes(path));
    }
}

void Save(const CellStore& store, const std::u16string& path, const std::string& where) {
    NullStatusSink status;
    static const NoSyncFileOps ops;
    try {
        SaveFreq(store, path, status, ops);
    } catch (const Error& error) {
        Fail("the table saves without error", __FILE__, __LINE__, where + ": " + error.what());
    }
}

void CheckFile(std::string_view bytes) {
    const std::u16string input = TempFilePath("input.cfg");
    WriteBytes(input, bytes);
    CheckLines(input);

    MemoryCellStore table;
    NullStatusSink status;
    bool complete = true;
    try {
        ReadFreq(table, input, status);
    } catch (const ConversionError&) {
        complete = false;
    } catch (const Error& error) {
        Fail("ReadFreq raises only the conversion error", __FILE__, __LINE__, error.what());
    }
    const Rows rows = RowsOf(table);
    const int valid = CheckRows(rows, "after the read");
    if (!complete) {
        return;
    }

    const std::u16string first = TempFilePath("first.cfg");
    Save(table, first, "first save" + Describe(rows));
    MemoryCellStore reopened;
    Read(reopened, first, "reading the first save");
    const Rows again = RowsOf(reopened);
    RZE_FUZZ_CHECK(CheckRows(again, "after reopening") == valid, Describe(rows));
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        const std::u16string& moved = again[static_cast<std::size_t>(RowAfterReopen(row, valid))];
        RZE_FUZZ_CHECK(moved == rows[static_cast<std::size_t>(row)],
                       "row " + std::to_string(row) + " of" + Describe(rows) + " came back as" +
                           Describe(again));
    }

    // Saving the reopened table and reading it moves every row back where it was.
    const std::u16string second = TempFilePath("second.cfg");
    Save(reopened, second, "second save");
    MemoryCellStore back;
    Read(back, second, "reading the second save");
    RZE_FUZZ_CHECK(RowsOf(back) == rows,
                   "table" + Describe(rows) + " came back as" + Describe(RowsOf(back)));
    const std::u16string third = TempFilePath("third.cfg");
    Save(back, third, "third save");
    RZE_FUZZ_CHECK(ReadBytes(third) == ReadBytes(first), "table" + Describe(rows));
    if (valid > 2 * kRowsPerBank) {
        RZE_FUZZ_CHECK(ReadBytes(second) == ReadBytes(first), "table" + Describe(rows));
    }
}

} // namespace
} // namespace rze::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rze::fuzz;
    if (size < 1) {
        return 0;
    }
    ByteReader input(data, size);
    rze::SetNumberSeparators(SeparatorsFor(input.Byte()));
    CheckFile(input.Rest());
    return 0;
}
