#include "save_account.h"

#include "base/text_basics.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/frequency_text.h"
#include "channel_plan/text_routines.h"
#include "receiver_channels.h"

#include <cstddef>

namespace rze {

namespace {

std::size_t At(int row_or_channel) {
    return static_cast<std::size_t>(row_or_channel - kFirstChannelRow);
}

// Matches the written channels to the file's: a frequency the file holds under the same name
// first, then the rest in the order of their names, so that a plan with a frequency twice is
// not told renamed where it is not.
void MatchFileChannels(SaveAccount& account, const ReceiverChannels& file) {
    std::array<bool, kChannelCount> taken{};
    std::array<std::u16string, kChannelCount> file_text;
    for (int channel = kFirstChannelRow; channel <= kLastChannelRow; ++channel) {
        if (const auto& value = file[At(channel)]) {
            file_text[At(channel)] = FrequencyTextWith(*value, u'.');
        }
    }
    const auto match = [&](int channel, int candidate) {
        RowAccount& row = account.rows[At(account.row_of_channel[At(channel)])];
        row.file_channel = candidate;
        row.file_frequency = file_text[At(candidate)];
        taken[At(candidate)] = true;
    };
    // The frequency of a written channel as the file would hold it unrounded.
    const auto held = [&](int channel) {
        const int row = account.row_of_channel[At(channel)];
        // A row read as its leading number does not hold the file's frequency.
        return row == 0 || account.rows[At(row)].channel != channel ||
                       account.rows[At(row)].warning == RowWarning::kReadsShort
                   ? std::u16string()
                   : FrequencyTextWith(StrToFloatOr(Trim(account.rows[At(row)].text), 0), u'.');
    };
    for (int channel = kFirstChannelRow; channel <= kLastChannelRow; ++channel) {
        const std::u16string text = held(channel);
        if (!text.empty() && file_text[At(channel)] == text) {
            match(channel, channel);
        }
    }
    for (int channel = kFirstChannelRow; channel <= kLastChannelRow; ++channel) {
        const std::u16string text = held(channel);
        const int row = account.row_of_channel[At(channel)];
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

constexpr std::u16string_view kKeepsFourDecimals =
    u": the frequency list file keeps four decimals.";

std::u16string RowName(int row) {
    return u"Row " + DecimalText(row);
}

std::u16string Quoted(const std::u16string& text) {
    return u"\"" + text + u"\"";
}

// The note of a row that no channel of the file gives, or nothing.
std::u16string RowNote(int row, const RowAccount& account) {
    if (DropsRow(account.warning)) {
        return RowName(row) + u", " + Quoted(account.text) + u", is left out: " +
               RowWarningTooltip(account.text) + u".";
    }
    const std::u16string written = RowName(row) + u", " + Quoted(account.text) +
                                   u", will be written as " + ChannelName(account.channel) + u" " +
                                   account.written;
    if (account.warning == RowWarning::kReadsShort) {
        return written + u": " + RowWarningTooltip(account.text) + u".";
    }
    if (account.warning == RowWarning::kRounded) {
        return written + std::u16string(kKeepsFourDecimals);
    }
    return {};
}

// The note of a channel of the file that is written otherwise, or nothing.
std::u16string FileChannelNote(const RowAccount& row) {
    const std::u16string from = ChannelName(row.file_channel) + u" " + row.file_frequency;
    if (row.Renamed() && row.Rounded()) {
        return from + u" will be written as " + ChannelName(row.channel) + u" " + row.written +
               std::u16string(kKeepsFourDecimals);
    }
    if (row.Renamed()) {
        return from + u" will be written as " + ChannelName(row.channel) + u".";
    }
    if (row.Rounded()) {
        return from + u" will be written as " + row.written + std::u16string(kKeepsFourDecimals);
    }
    return {};
}

void AddFileNotes(const FileReading& file, std::vector<std::u16string>& notes) {
    for (int channel = kFirstChannelRow; channel <= kLastChannelRow; ++channel) {
        const std::int64_t times = file.times_set[At(channel)];
        if (times < 2 || !file.channels[At(channel)]) {
            continue;
        }
        const std::u16string last = u"line " + DecimalText(file.last_line[At(channel)]) + u"'s " +
                                    FrequencyTextWith(*file.channels[At(channel)], u'.');
        const std::u16string first = u"line " + DecimalText(file.first_line[At(channel)]) + u"'s " +
                                     FrequencyTextWith(file.first_value[At(channel)], u'.');
        notes.push_back(times == 2 ? ChannelName(channel) + u" is set twice in the file: " + last +
                                         u" replaced " + first + u"."
                                   : ChannelName(channel) + u" is set " + DecimalText(times) +
                                         u" times in the file: " + last +
                                         u" replaced the others, " + first + u" first.");
    }
    if (file.run_together_lines > 0) {
        notes.push_back(u"Line " + DecimalText(file.first_run_together_line) +
                        u" of the file holds lines that end in a carriage return alone: they "
                        u"were read as one line, and only its first channel was set.");
    }
}

} // namespace

SaveAccount AccountOfSave(const CellStore& table, const FileReading* file) {
    SaveAccount account;
    account.written = ChannelsAsSaved(table);
    const auto rows = RowsOfSavedChannels(table);
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        RowAccount& entry = account.rows[At(row)];
        entry.text = RowText(table, row);
        entry.warning = RowWarningFor(entry.text);
    }
    for (int channel = kFirstChannelRow; channel <= kLastChannelRow; ++channel) {
        const int row = rows[At(channel)];
        account.row_of_channel[At(channel)] = row;
        // A channel no text gives may still point at the row Open would fill.
        if (row == 0 || !account.written[At(channel)]) {
            continue;
        }
        account.rows[At(row)].channel = channel;
        account.rows[At(row)].written = FormatFixedWith(*account.written[At(channel)], 4, u'.');
    }
    if (file != nullptr) {
        account.file = *file;
        MatchFileChannels(account, file->channels);
    }
    return account;
}

std::vector<std::u16string> SaveAccountNotes(const SaveAccount& account) {
    std::vector<std::u16string> notes;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        const RowAccount& entry = account.rows[At(row)];
        if (entry.file_channel == 0) {
            if (std::u16string note = RowNote(row, entry); !note.empty()) {
                notes.push_back(std::move(note));
            }
        }
    }
    // The file's channels in the order of their names, as the receiver lists them.
    for (int channel = kFirstChannelRow; channel <= kLastChannelRow; ++channel) {
        for (const RowAccount& entry : account.rows) {
            if (entry.file_channel == channel) {
                if (std::u16string note = FileChannelNote(entry); !note.empty()) {
                    notes.push_back(std::move(note));
                }
            }
        }
    }
    if (account.file) {
        AddFileNotes(*account.file, notes);
    }
    return notes;
}

namespace {

std::u16string QuotedRow(int row, const RowAccount& entry) {
    return u"row " + DecimalText(row) + u" " + Quoted(entry.text);
}

} // namespace

std::vector<std::u16string> RowsSaveLeavesOut(const SaveAccount& account) {
    std::vector<std::u16string> rows;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        const RowAccount& entry = account.rows[At(row)];
        if (DropsRow(entry.warning)) {
            rows.push_back(QuotedRow(row, entry) + u" (" + RowWarningText(entry.warning) + u")");
        }
    }
    return rows;
}

std::vector<std::u16string> RowsSaveLeavesOut(const CellStore& table) {
    return RowsSaveLeavesOut(AccountOfSave(table, nullptr));
}

std::vector<std::u16string> RowsSaveShortens(const SaveAccount& account) {
    std::vector<std::u16string> rows;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        const RowAccount& entry = account.rows[At(row)];
        if (entry.warning == RowWarning::kReadsShort || entry.warning == RowWarning::kRounded) {
            rows.push_back(QuotedRow(row, entry) + u" written as " + entry.written);
        }
    }
    return rows;
}

std::vector<RenameRun> RenameRunsOf(const SaveAccount& account) {
    std::array<int, kChannelCount> saved_as{};
    for (const RowAccount& entry : account.rows) {
        if (entry.Renamed()) {
            saved_as[At(entry.file_channel)] = entry.channel;
        }
    }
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
        while (last < kLastChannelRow && saved_as[At(last + 1)] == saved_as[At(last)] + 1 &&
               bank(last + 1) == bank(first) &&
               bank(saved_as[At(last + 1)]) == bank(saved_as[At(first)])) {
            ++last;
        }
        runs.push_back({first, last, saved_as[At(first)], saved_as[At(last)]});
        first = last + 1;
    }
    return runs;
}

namespace {

std::u16string Span(int first, int last) {
    return first == last ? ChannelName(first) : ChannelName(first) + u"-" + ChannelName(last);
}

} // namespace

std::u16string RenameIfSavedText(const RenameRun& run) {
    return Span(run.from_first, run.from_last) + u" would be written as " +
           Span(run.to_first, run.to_last);
}

std::u16string RenamedBySaveText(const SaveAccount& account) {
    std::u16string text;
    for (const RenameRun& run : RenameRunsOf(account)) {
        if (!text.empty()) {
            text += u"; ";
        }
        text +=
            run.from_first == run.from_last
                ? ChannelName(run.from_first) + u" is now written as " + ChannelName(run.to_first)
                : Span(run.from_first, run.from_last) + u" are now written as " +
                      Span(run.to_first, run.to_last);
    }
    return text;
}

} // namespace rze
