/*
 * Maps channel rows to the two-character names a frequency file uses, and records what a read of
 * such a file did. ChannelRecorder is called for each line: it keeps the last value set for each
 * row, when and with what value the row was first set, and how often. It also keeps a few sample
 * lines for each kind of line passed over. Lines after the read stopped are counted, and their
 * values are kept apart as unreached.
 */
#include "channel_names.h"

#include "channel_plan/channel_table.h"
#include "channel_plan/text_routines.h"
#include "frequency_line.h"

#include <optional>

namespace rze {

std::u16string ChannelName(int row) {
    // The index counts from the first channel row; with nine rows to a bank, index 10 gives the
    // second bank letter and the digit '2'.
    const int index = row - kFirstChannelRow;
    return {kBankLetters[static_cast<std::size_t>(index / kRowsPerBank)],
            static_cast<char16_t>(u'1' + index % kRowsPerBank)};
}

int ChannelRow(std::u16string_view name) {
    const std::size_t bank =
        name.size() == 2 ? kBankLetters.find(name[0]) : std::u16string_view::npos;
    // The size check comes first, so an empty or one-character name gives 0 before name[1] is
    // read, as does any text but a bank letter and a digit 1 to 9.
    if (bank == std::u16string_view::npos || name[1] < u'1' || name[1] > u'9') {
        return 0;
    }
    return kFirstChannelRow + static_cast<int>(bank) * kRowsPerBank + (name[1] - u'1');
}

namespace {

// The kind under which a line is named, if any, besides a lone CR.
std::optional<PassedOver> PassedOverKind(const LineOutcome& outcome) {
    using Kind = LineOutcome::Kind;
    switch (outcome.kind) {
    case Kind::Comment:
        return PassedOver::kComment;
    case Kind::NotActive:
        return PassedOver::kNotActive;
    case Kind::RowOutOfRange:
        return PassedOver::kNoChannel;
    case Kind::InvalidFreq:
        return PassedOver::kOutOfRange;
    case Kind::SetsRow:
        return outcome.name_misread ? std::optional(PassedOver::kNameMisread) : std::nullopt;
    case Kind::Empty:
    case Kind::Unused:
        break;
    }
    return std::nullopt;
}

void Keep(PassedLines& lines, std::int64_t number, const LineOutcome& outcome) {
    // The count grows for every line of the kind, but only the first kNamedPassedLines are kept,
    // each with its text cut to kPassedLineLength.
    if (lines.count++ >= static_cast<std::int64_t>(kNamedPassedLines)) {
        return;
    }
    const bool names_channel = outcome.kind != LineOutcome::Kind::Comment &&
                               outcome.kind != LineOutcome::Kind::RowOutOfRange &&
                               outcome.kind != LineOutcome::Kind::Empty;
    lines.first.push_back({number, std::u16string(outcome.text.substr(0, kPassedLineLength)),
                           names_channel ? static_cast<int>(outcome.row) : 0});
}

} // namespace

void ChannelRecorder::LineRead(std::int64_t number, const LineOutcome& outcome) {
    lines_ = number;
    // A lone carriage return is recorded besides the line's own kind, so one line can be kept
    // under two kinds.
    if (outcome.lone_carriage_return) {
        Keep(reading_.passed_over[static_cast<std::size_t>(PassedOver::kRunTogether)], number,
             outcome);
    }
    if (const auto kind = PassedOverKind(outcome)) {
        Keep(reading_.passed_over[static_cast<std::size_t>(*kind)], number, outcome);
    }
    if (outcome.kind != LineOutcome::Kind::SetsRow) {
        return;
    }
    const auto channel = static_cast<std::size_t>(outcome.row - kFirstChannelRow);
    // Only the first setting of a row fills first_line and first_value, while last_line and
    // channels follow each later line.
    if (reading_.times_set[channel]++ == 0) {
        reading_.first_line[channel] = number;
        reading_.first_value[channel] = outcome.value;
    }
    reading_.last_line[channel] = number;
    reading_.channels[channel] = outcome.value;
}

void ChannelRecorder::LineAfterStop(std::int64_t /*number*/, const LineOutcome& outcome) {
    ++reading_.lines_after_stop;
    if (outcome.kind == LineOutcome::Kind::SetsRow) {
        reading_.unreached[static_cast<std::size_t>(outcome.row - kFirstChannelRow)] =
            outcome.value;
    }
}

std::vector<FileChannel> NamedChannels(const ReceiverChannels& channels) {
    std::vector<FileChannel> named;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        if (const auto& value = channels[static_cast<std::size_t>(row - kFirstChannelRow)]) {
            named.push_back({ChannelName(row), WrittenFrequencyText(*value)});
        }
    }
    return named;
}

std::vector<FileChannel> ChannelRecorder::Channels() const {
    return NamedChannels(reading_.channels);
}

} // namespace rze
