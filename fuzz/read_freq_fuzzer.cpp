// ReadFreq on arbitrary bytes as a frequency list file, under both separator pairs. It raises
// nothing but the errors of a file's content (a frequency field, a NUL, UTF-16, a byte 26
// before more lines), and every row it sets (before an
// error too) holds a valid frequency as FrequencyText writes it: four decimals, or as many more
// as the line holds. After a read without error, the table saved and read back gives the same
// rows in the same places, rounded to the four decimals the file keeps (the read mirrors the
// bank order of SaveFreq), and saved once more it gives the first file again, byte for byte.
// Every line of the file comes to what the line rule gives step by step with the literal token
// cut.
//
// Input: a byte choosing the separators, then the file's bytes.
#include "base/errors.h"
#include "base/number_separators.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/frequency_text.h"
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

// The rows as a file saved from them holds them: four decimals.
Rows Rounded(const Rows& rows) {
    Rows rounded = rows;
    MemoryCellStore store;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        auto& text = rounded[static_cast<std::size_t>(row)];
        if (!text.empty()) {
            SetRowText(store, row, text);
            text = FormatFixed(RowFreq(store, row), 4);
        }
    }
    return rounded;
}

std::string Describe(const Rows& rows) {
    std::string text;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        text += " " + std::to_string(row) + "=" + Show(rows[static_cast<std::size_t>(row)]);
    }
    return text;
}

// Every row is empty or a valid frequency as FrequencyText writes it; gives the count of the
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
        RZE_FUZZ_CHECK(IsValidFreq(value) && FrequencyText(value) == text,
                       where + ": row " + std::to_string(row) + " holds " + Show(text));
        ++valid;
    }
    return valid;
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
    } catch (const InOutError& error) {
        Fail("ReadFreq raises only the errors of the content", __FILE__, __LINE__, error.what());
    } catch (const Error&) {
        complete = false;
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
    RZE_FUZZ_CHECK(again == Rounded(rows),
                   "table" + Describe(rows) + " came back as" + Describe(again));

    const std::u16string second = TempFilePath("second.cfg");
    Save(reopened, second, "second save");
    RZE_FUZZ_CHECK(ReadBytes(second) == ReadBytes(first), "table" + Describe(rows));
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
