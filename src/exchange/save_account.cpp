/*
 * Builds one account of what Save would write from the table, and turns it into the notes, row
 * lists and rename texts the editor shows. AccountOfSave records each row's text and warning,
 * takes the written channels from ChannelsAsSaved and the row behind each channel from
 * RowsOfSavedChannels, and, when a file read is given, MatchFileChannels ties each written row to
 * the file channel that held the same frequency. Every other function here only reads that
 * account, so the notes, the left-out and shortened row lists and the rename runs all agree with
 * what the file will hold.
 */
#include "save_account.h"

#include "base/phrase.h"
#include "base/text_basics.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/text_routines.h"
#include "file_reading_notes.h"
#include "frequency_file.h"
#include "frequency_line.h"
#include "receiver_channels.h"

#include <cstddef>

namespace rze {

namespace {

// Turns a 1-based row or channel number into its array index, so kFirstChannelRow gives 0. Callers
// must not pass 0, the value that marks no row or no channel.
std::size_t At(int row_or_channel) {
    return static_cast<std::size_t>(row_or_channel - kFirstChannelRow);
}

// Matches the written channels to the file's: a frequency the file holds under the same name
// first, then the rest in the order of their names, so that a plan with a frequency twice is
// not told renamed where it is not.
void MatchFileChannels(SaveAccount& account, const ReceiverChannels& file) {
    // Marks the file channels already matched, so a file channel goes to at most one written row
    // even when the plan holds a frequency twice.
    std::array<bool, kChannelCount> taken{};
    // Each file channel's frequency as ChannelFrequencyText gives it, empty for a channel the file
    // leaves unset. Texts are compared rather than values, as CompareChannels does.
    std::array<std::u16string, kChannelCount> file_text;
    for (int channel = kFirstChannelRow; channel <= kLastChannelRow; ++channel) {
        if (const auto& value = file[At(channel)]) {
            file_text[At(channel)] = ChannelFrequencyText(*value);
        }
    }
    // Records, on the row that writes `channel`, the file channel it came from, its full-decimal
    // text and its value. It is only called for a candidate whose file_text equals a non-empty
    // text, so file[At(candidate)] holds a value.
    const auto match = [&](int channel, int candidate) {
        RowAccount& row = account.rows[At(account.row_of_channel[At(channel)])];
        row.file_channel = candidate;
        row.file_frequency = file_text[At(candidate)];
        row.file_value = *file[At(candidate)];
        taken[At(candidate)] = true;
    };
    // The frequency of a written channel as the file would hold it unrounded.
    const auto held = [&](int channel) {
        // An empty result means no match is tried: row 0 means no row writes the channel, and a
        // row holding another channel is only the place Open would fill. Otherwise the row's own
        // text is read, not the written value, so "470.00625" written as 470.0063 still matches
        // the file's 470.00625, and Rounded() then reports the lost decimals.
        const int row = account.row_of_channel[At(channel)];
        // A row read as its leading number does not hold the file's frequency.
        return row == 0 || account.rows[At(row)].channel != channel ||
                       account.rows[At(row)].warning == RowWarning::kReadsShort
                   ? std::u16string()
                   : ChannelFrequencyText(StrToFloatOr(Trim(account.rows[At(row)].text), 0));
    };
    // First pass: a written channel whose frequency the file holds under the same name keeps that
    // name. Example: the file holds 462.5500 at L1 and L2, and the table writes it only as L2;
    // this pass matches L2 to L2, where the second pass alone would give it L1 and report a
    // rename.
    for (int channel = kFirstChannelRow; channel <= kLastChannelRow; ++channel) {
        const std::u16string text = held(channel);
        if (!text.empty() && file_text[At(channel)] == text) {
            match(channel, channel);
        }
    }
    // Second pass, in the order of the written channels' names: each channel not yet matched takes
    // the first untaken file channel, by name, that holds the same text.
    for (int channel = kFirstChannelRow; channel <= kLastChannelRow; ++channel) {
        const std::u16string text = held(channel);
        const int row = account.row_of_channel[At(channel)];
        // The empty test comes first because it also covers row 0, so At(row) is only reached for
        // a real row. A non-zero file_channel means the first pass already matched this channel.
        if (text.empty() || account.rows[At(row)].file_channel != 0) {
            continue;
        }
        for (int candidate = kFirstChannelRow; candidate <= kLastChannelRow; ++candidate) {
            if (!taken[At(candidate)] && file_text[At(candidate)] == text) {
                match(channel, candidate);
                break;
            }
        }
    }
}

// The note of a row that no channel of the file gives, or nothing.
std::u16string RowNote(int row, const RowAccount& account, NumberForm form) {
    const std::u16string number = RowName(row);
    // The warnings are tested in this order. A row Save drops gets only the left-out note,
    // kReadsShort and kRounded name the channel and value written, and any other warning gives an
    // empty note.
    if (DropsRow(account.warning)) {
        return Say(RZE_PHRASE("SaveAccount", "%1, \"%2\", is left out: %3."),
                   {number, account.text, RowWarningTooltip(account.text, form)});
    }
    const std::u16string channel = ChannelName(account.channel);
    const std::u16string written = FileDecimalsText(account.written_value, form);
    if (account.warning == RowWarning::kReadsShort) {
        return Say(RZE_PHRASE("SaveAccount", "%1, \"%2\", will be written as %3 %4: %5."),
                   {number, account.text, channel, written, RowWarningTooltip(account.text, form)});
    }
    if (account.warning == RowWarning::kRounded) {
        return Say(RZE_PHRASE("SaveAccount",
                              "%1, \"%2\", will be written as %3 %4: the frequency list file "
                              "keeps four decimals."),
                   {number, account.text, channel, written});
    }
    return {};
}

// The note of a channel of the file that is written otherwise, or nothing.
std::u16string FileChannelNote(const RowAccount& row, NumberForm form) {
    // `from` and `held` describe the file's channel and its full value, while `to` and `written`
    // describe what Save writes. A row that is both renamed and rounded gets one sentence saying
    // both; a matched row with neither gives an empty note.
    const std::u16string from = ChannelName(row.file_channel);
    const std::u16string to = ChannelName(row.channel);
    const std::u16string held = FrequencyTextIn(row.file_value, form);
    const std::u16string written = FileDecimalsText(row.written_value, form);
    if (row.Renamed() && row.Rounded()) {
        return Say(RZE_PHRASE("SaveAccount", "%1 %2 will be written as %3 %4: the frequency list "
                                             "file keeps four decimals."),
                   {from, held, to, written});
    }
    if (row.Renamed()) {
        return Say(RZE_PHRASE("SaveAccount", "%1 %2 will be written as %3."), {from, held, to});
    }
    if (row.Rounded()) {
        return Say(RZE_PHRASE("SaveAccount", "%1 %2 will be written as %3: the frequency list "
                                             "file keeps four decimals."),
                   {from, held, written});
    }
    return {};
}

} // namespace

SaveAccount AccountOfSave(const CellStore& table, const FileReading* file) {
    SaveAccount account;
    // Both come from the same table: `written` says which channels the saved file sets, and `rows`
    // says which table row each one comes from.
    account.written = ChannelsAsSaved(table);
    const auto rows = RowsOfSavedChannels(table);
    // Every row gets its text and warning, including rows Save leaves out, so the notes can quote
    // them.
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        RowAccount& entry = account.rows[At(row)];
        entry.text = RowText(table, row);
        entry.warning = RowWarningFor(entry.text);
    }
    for (int channel = kFirstChannelRow; channel <= kLastChannelRow; ++channel) {
        const int row = rows[At(channel)];
        // The row is kept even for a channel no text gives. This lets held() in MatchFileChannels
        // tell such a channel from a written one by the row's channel.
        account.row_of_channel[At(channel)] = row;
        // A channel no text gives may still point at the row Open would fill.
        if (row == 0 || !account.written[At(channel)]) {
            continue;
        }
        // Only a channel the saved file sets claims its row. A row no written channel claims keeps
        // channel 0, the mark of a row Save leaves out.
        account.rows[At(row)].channel = channel;
        account.rows[At(row)].written = WrittenFrequencyText(*account.written[At(channel)]);
        account.rows[At(row)].written_value = *account.written[At(channel)];
    }
    // Without a file no row gets a file_channel, so Renamed() and Rounded() stay false and only
    // row notes can arise.
    if (file != nullptr) {
        account.file = *file;
        MatchFileChannels(account, file->channels);
    }
    return account;
}

namespace {

// The notes of the rows that no channel of the file gives, in the order of the rows: those Save
// leaves out or writes otherwise, those that move up because rows above them are left out,
// and then that the table itself is packed.
void AddRowNotes(const SaveAccount& account, NumberForm form, std::vector<std::u16string>& notes) {
    // The number of rows Save writes. WrittenChannelName takes it because a row's written name
    // depends on this count as well as on its place.
    int written_rows = 0;
    for (const RowAccount& entry : account.rows) {
        written_rows += entry.channel != 0 ? 1 : 0;
    }
    bool left_out_above = false;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        const RowAccount& entry = account.rows[At(row)];
        // Rows matched to a file channel are described by FileChannelNote instead, so each row
        // gets at most one note here.
        if (entry.file_channel == 0) {
            std::u16string note = RowNote(row, entry, form);
            // Without rows left out, the row is written under the name of its place.
            const std::u16string in_place = WrittenChannelName(row, written_rows);
            // The moved-up note is added only when no other note applies, a row above was dropped,
            // and the written name differs from the in-place name. Example: with row 2 left out,
            // row 3 is the second valid row, so it is written under the name of place 2, not of
            // place 3.
            if (note.empty() && left_out_above && entry.channel != 0 &&
                ChannelName(entry.channel) != in_place) {
                note = Say(RZE_PHRASE("SaveAccount", "%1's %2 will be written as %3, not %4: "
                                                     "rows left out above it move it up."),
                           {RowName(row), entry.text, ChannelName(entry.channel), in_place});
            }
            if (!note.empty()) {
                notes.push_back(std::move(note));
            }
        }
        // Updated after the row's own note, so a dropped row counts only for the rows below it. It
        // is updated for matched rows too.
        left_out_above = left_out_above || DropsRow(entry.warning);
    }
    if (left_out_above) {
        notes.push_back(
            Say(RZE_PHRASE("SaveAccount", "After Save, the table is packed: the rows left out are "
                                          "removed and the rows below them move up.")));
    }
}

} // namespace

// Row notes come first, then the notes of the file's channels, then the notes of the file read.
std::vector<std::u16string> SaveAccountNotes(const SaveAccount& account, NumberForm form) {
    std::vector<std::u16string> notes;
    AddRowNotes(account, form, notes);
    // The file's channels in the order of their names, as the receiver lists them.
    for (int channel = kFirstChannelRow; channel <= kLastChannelRow; ++channel) {
        // Every row is scanned for each channel, so the file channel notes come out in the order
        // of the file's names, not of the rows.
        for (const RowAccount& entry : account.rows) {
            if (entry.file_channel == channel) {
                if (std::u16string note = FileChannelNote(entry, form); !note.empty()) {
                    notes.push_back(std::move(note));
                }
            }
        }
    }
    if (account.file) {
        for (std::u16string& note : FileReadingNotes(*account.file, form)) {
            notes.push_back(std::move(note));
        }
    }
    return notes;
}

std::vector<std::u16string> RowsSaveLeavesOut(const SaveAccount& account) {
    std::vector<std::u16string> rows;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        const RowAccount& entry = account.rows[At(row)];
        // This is the same DropsRow test the notes use, so this list and the notes agree on which
        // rows are left out.
        if (DropsRow(entry.warning)) {
            rows.push_back(Say(RZE_PHRASE("SaveAccount", "row %1 \"%2\" (%3)"),
                               {DecimalText(row), entry.text, RowWarningText(entry.warning)}));
        }
    }
    return rows;
}

std::vector<std::u16string> RowsSaveLeavesOut(const CellStore& table) {
    // No file is needed to know which rows are dropped, so the account is built without one.
    return RowsSaveLeavesOut(AccountOfSave(table, nullptr));
}

std::vector<std::u16string> RowsSaveShortens(const SaveAccount& account, NumberForm form) {
    std::vector<std::u16string> rows;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        const RowAccount& entry = account.rows[At(row)];
        // Only kReadsShort and kRounded rows are written with a value their text does not show, so
        // each entry quotes the written value beside the text.
        if (entry.warning == RowWarning::kReadsShort || entry.warning == RowWarning::kRounded) {
            rows.push_back(
                Say(RZE_PHRASE("SaveAccount", "row %1 \"%2\" written as %3"),
                    {DecimalText(row), entry.text, FileDecimalsText(entry.written_value, form)}));
        }
    }
    return rows;
}

std::vector<RenameRun> RenameRunsOf(const SaveAccount& account) {
    // Indexed by file channel, this holds the channel it is written as. It is 0 where the name is
    // kept or no row holds the channel.
    std::array<int, kChannelCount> saved_as{};
    for (const RowAccount& entry : account.rows) {
        if (entry.Renamed()) {
            saved_as[At(entry.file_channel)] = entry.channel;
        }
    }
    // The bank's index, counted from 0 in channel order.
    const auto bank = [](int channel) {
        return (channel - kFirstChannelRow) / kRowsPerBank;
    };
    std::vector<RenameRun> runs;
    for (int first = kFirstChannelRow; first <= kLastChannelRow;) {
        if (saved_as[At(first)] == 0) {
            ++first;
            continue;
        }
        int last = first;
        // A run grows while the next file channel is written as the next channel and neither side
        // crosses into another bank. Example: L2 to L9 saved as L1 to L8 give one run {2, 9, 1,
        // 8}. L9 saved as M1 and M1 saved as M2 give two runs, since L9 and M1 lie in different
        // banks.
        while (last < kLastChannelRow && saved_as[At(last + 1)] == saved_as[At(last)] + 1 &&
               bank(last + 1) == bank(first) &&
               bank(saved_as[At(last + 1)]) == bank(saved_as[At(first)])) {
            ++last;
        }
        runs.push_back({first, last, saved_as[At(first)], saved_as[At(last)]});
        // The search resumes after the run, so each renamed file channel lies in exactly one run.
        first = last + 1;
    }
    return runs;
}

namespace {

std::u16string Span(int first, int last) {
    // "L2" for a one-channel run, "L2-L9" otherwise.
    return first == last ? ChannelName(first) : ChannelName(first) + u"-" + ChannelName(last);
}

} // namespace

std::u16string RenameIfSavedText(const RenameRun& run) {
    // The conditional wording serves a check made before saving; RenamedBySaveText reports the
    // same runs after a Save.
    return Say(RZE_PHRASE("SaveAccount", "%1 would be written as %2"),
               {Span(run.from_first, run.from_last), Span(run.to_first, run.to_last)});
}

std::u16string RenamedBySaveText(const SaveAccount& account) {
    // Runs are joined with "; ", and a one-channel run takes the singular sentence.
    std::u16string text;
    for (const RenameRun& run : RenameRunsOf(account)) {
        if (!text.empty()) {
            text += u"; ";
        }
        // A list of sentences, each whole.
        text += run.from_first == run.from_last
                    ? Say(RZE_PHRASE("SaveAccount", "%1 is now written as %2"),
                          {ChannelName(run.from_first), ChannelName(run.to_first)})
                    : Say(RZE_PHRASE("SaveAccount", "%1 are now written as %2"),
                          {Span(run.from_first, run.from_last), Span(run.to_first, run.to_last)});
    }
    return text;
}

} // namespace rze
