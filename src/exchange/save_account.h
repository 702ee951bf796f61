#pragma once

#include "channel_names.h"
#include "channel_plan/cell_store.h"
#include "channel_plan/frequency_text.h"
#include "channel_plan/row_warning.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// What Save writes for the table as it stands: for every row, the channel it becomes and the
// frequency as written, and every way in which that differs from what the table shows or the
// file the plan came from held. The "Saved as" column, the row marks, the question before Save
// and the notes after it, the licence check, the comparison and the plan sheet all read this
// one account, so that none of them can tell the user something the file will not hold.
namespace rze {

struct RowAccount {
    // The row's text as the table shows it, and why it is marked.
    std::u16string text;
    RowWarning warning = RowWarning::kNone;
    // The channel Save writes the row as (1 is L1, 27 is H9), 0 for a row Save leaves out, and
    // its frequency as the file holds it ("462.5500"), with its value for the notes to say it in
    // the form they are asked for.
    int channel = 0;
    std::u16string written;
    long double written_value = 0.0L;
    // The channel of the plan's file that holds this frequency (1 is L1), 0 for none, with the
    // frequency there as far as it has decimals ("470.00625"), and its value.
    int file_channel = 0;
    std::u16string file_frequency;
    long double file_value = 0.0L;

    bool Renamed() const { return file_channel != 0 && file_channel != channel; }
    // The file holds more decimals than Save writes.
    bool Rounded() const { return file_channel != 0 && file_frequency != written; }
};

struct SaveAccount {
    // Index 0 is row 1.
    std::array<RowAccount, kChannelCount> rows;
    // The channels the saved file sets, as a read of it gives them (index 0 is L1).
    ReceiverChannels written;
    // For each channel (index 0 is L1), the table row it is written from; for a channel no row
    // gives, the row where it would stand, or 0 when that row holds another channel's text.
    std::array<int, kChannelCount> row_of_channel{};
    // What the read of the plan's file found: its channels, lines that set a channel again,
    // lines run together. None without a file.
    std::optional<FileReading> file;
};

// The account of a Save of `table` now. `file` is what the read of the file the plan came from
// found (nullptr for a plan no file gave): a frequency of the table is matched to the file's
// channel that holds it, the same channel first, else in the order of their names.
SaveAccount AccountOfSave(const CellStore& table, const FileReading* file);

// Every difference between what Save writes and what the table shows or the file held, one
// whole sentence each, in the order of the rows and then of the file's lines, every value in
// `form` (the text of a row is quoted as it is):
//   Row 3, "abc", is left out: not a number.
//   Row 4, "462,5", is written as M1 462.0000: 462,5 reads as 462 here: write 462.5.
//   L5 462.5500 is written as M3.
//   L1 470.00625 is written as 470.0063: the frequency list file keeps four decimals.
//   L1 is set twice in the file: line 5's 462.1250 replaced line 1's 461.0250.
//   Line 1 holds lines that end in a carriage return alone: they were read as one line.
std::vector<std::u16string> SaveAccountNotes(const SaveAccount& account,
                                             NumberForm form = NumberForm::kFile);

// The rows Save leaves out, as its messages name them: row 3 "abc" (not a number).
std::vector<std::u16string> RowsSaveLeavesOut(const SaveAccount& account);
std::vector<std::u16string> RowsSaveLeavesOut(const CellStore& table);

// The rows Save writes with another value than their text reads, as its messages name them:
// row 4 "462,5" written as 462.0000, row 2 "470.00625" written as 470.0063 (the value written
// in `form`).
std::vector<std::u16string> RowsSaveShortens(const SaveAccount& account,
                                             NumberForm form = NumberForm::kFile);

// Channels written under other names than the file gave them, consecutive in both: L2 to L9
// written as L1 to L8 (1 is L1).
struct RenameRun {
    int from_first = 0;
    int from_last = 0;
    int to_first = 0;
    int to_last = 0;
};

// The renames of the account in runs, in the order of the file's channels.
std::vector<RenameRun> RenameRunsOf(const SaveAccount& account);

// "L2-L9 would be written as L1-L8", "L5 would be written as M3": a run as a check of the file
// names it.
std::u16string RenameIfSavedText(const RenameRun& run);

// "L1-L5 are now written as M1-M5; L7 is now written as M7": every run, as Save reports them;
// empty without renames.
std::u16string RenamedBySaveText(const SaveAccount& account);

} // namespace rze
