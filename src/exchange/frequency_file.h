#pragma once

#include "channel_plan/cell_store.h"
#include "platform/file_ops.h"
#include "status_sink.h"

#include <string>

// The frequency list file: 27 lines such as "L1:461.0250,A", banks L, M and H of nine channels.
// The file is locale-independent: its frequency fields always carry "." as decimal separator,
// while the texts in the table keep the locale's form.
namespace rze {

struct LineOutcome;

// Told what the reader does with each line, for tools that explain a file.
class ReadObserver {
public:
    virtual ~ReadObserver() = default;
    // `number` counts the lines of the file from 1.
    virtual void LineRead(int number, const LineOutcome& outcome) = 0;
    // The read reached the end of the file and exchanged rows 1 to 9 with rows 10 to 18.
    virtual void LowBanksExchanged() {}
};

// Sets channel rows from the lines of the file. When the read reaches the end of the file and
// the table then holds 18 valid rows or fewer, rows 1 to 9 and rows 10 to 18 are exchanged:
// the mirror of SaveFreq's bank order, so that a file read and saved again keeps its bytes.
// Raises InOutError or ConversionError; rows set by earlier lines keep their text, where the
// lines put them.
void ReadFreq(CellStore& store, const std::u16string& path, StatusSink& status,
              ReadObserver* observer = nullptr);

// Writes the 27 lines of the table to the file. Raises InOutError; the previous file is then
// left as it was.
void SaveFreq(const CellStore& store, const std::u16string& path, StatusSink& status,
              const FileOps& ops = SystemFileOps());

// What Open does once the user has chosen a file: Clear All, read, Pack (not after an error).
void OpenFrequencyList(CellStore& store, const std::u16string& path, StatusSink& status);

// What Save does once the user has chosen a file: Pack, write.
void SaveFrequencyList(CellStore& store, const std::u16string& path, StatusSink& status,
                       const FileOps& ops = SystemFileOps());

} // namespace rze
