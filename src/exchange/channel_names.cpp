#include "channel_names.h"

#include "channel_plan/channel_table.h"
#include "channel_plan/text_routines.h"
#include "frequency_line.h"

namespace rze {

namespace {

// The banks in the order of their rows.
constexpr std::u16string_view kBankLetters = u"LMH";

} // namespace

std::u16string ChannelName(int row) {
    const int index = row - kFirstChannelRow;
    return {kBankLetters[static_cast<std::size_t>(index / kRowsPerBank)],
            static_cast<char16_t>(u'1' + index % kRowsPerBank)};
}

int ChannelRow(std::u16string_view name) {
    const std::size_t bank =
        name.size() == 2 ? kBankLetters.find(name[0]) : std::u16string_view::npos;
    if (bank == std::u16string_view::npos || name[1] < u'1' || name[1] > u'9') {
        return 0;
    }
    return kFirstChannelRow + static_cast<int>(bank) * kRowsPerBank + (name[1] - u'1');
}

void ChannelRecorder::LineRead(std::int64_t number, const LineOutcome& outcome) {
    lines_ = number;
    if (outcome.lone_carriage_return) {
        if (reading_.run_together_lines++ == 0) {
            reading_.first_run_together_line = number;
        }
    }
    if (outcome.kind != LineOutcome::Kind::SetsRow) {
        return;
    }
    const auto channel = static_cast<std::size_t>(outcome.row - kFirstChannelRow);
    if (reading_.times_set[channel]++ == 0) {
        reading_.first_line[channel] = number;
        reading_.first_value[channel] = outcome.value;
    }
    reading_.last_line[channel] = number;
    reading_.channels[channel] = outcome.value;
}

std::vector<FileChannel> NamedChannels(const ReceiverChannels& channels) {
    std::vector<FileChannel> named;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        if (const auto& value = channels[static_cast<std::size_t>(row - kFirstChannelRow)]) {
            named.push_back({ChannelName(row), FormatFixedWith(*value, 4, u'.')});
        }
    }
    return named;
}

std::vector<FileChannel> ChannelRecorder::Channels() const {
    return NamedChannels(reading_.channels);
}

} // namespace rze
