#include "receiver_channels.h"

#include "base/phrase.h"
#include "channel_plan/frequency_text.h"
#include "channel_plan/memory_cell_store.h"
#include "channel_plan/text_routines.h"
#include "frequency_line.h"
#include "status_sink.h"

#include <cstddef>
#include <cstdint>

namespace rze {

namespace {

// As many decimals as the value holds, at least four: a file written by hand may hold more
// than four, and a receiver is not known to round them.
std::u16string ExactText(long double value) {
    return FrequencyTextIn(value, NumberForm::kFile);
}

std::u16string FrequencyOrNone(const std::optional<long double>& value, NumberForm form) {
    return value ? FrequencyTextIn(*value, form) : Say(RZE_PHRASE("ReceiverChannels", "(none)"));
}

} // namespace

ReceiverChannels ReadReceiverChannels(const std::u16string& path, ChannelRecorder* recorder) {
    ChannelRecorder own;
    ChannelRecorder& used = recorder != nullptr ? *recorder : own;
    // The table the reader fills is left aside: it may exchange banks and rounds to four
    // decimals, where the lines' own values are wanted.
    MemoryCellStore scratch;
    NullStatusSink status;
    ReadFreq(scratch, path, status, &used);
    return used.Values();
}

ReceiverChannels ChannelsAsSaved(const CellStore& store) {
    MemoryCellStore copy;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        SetRowText(copy, row, RowText(store, row));
    }
    Pack(copy);
    return ChannelsOfLines(FrequencyListLines(copy));
}

ReceiverChannels ChannelsOfLines(const std::array<std::u16string, kChannelCount>& lines) {
    ReceiverChannels channels;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineOutcome outcome = ClassifyLine(lines[i]);
        if (outcome.kind == LineOutcome::Kind::SetsRow) {
            channels[i] = outcome.value;
        }
    }
    return channels;
}

std::array<int, kChannelCount> RowsOfSavedChannels(const CellStore& store) {
    // Pack moves the valid texts up in their order, so the n-th of them stands in row n, and
    // Save writes row n under WrittenChannelName(n, count).
    std::vector<int> valid_rows;
    std::array<bool, kLastChannelRow + 1> is_valid{};
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        if (IsValidFreq(RowFreq(store, row))) {
            valid_rows.push_back(row);
            is_valid[static_cast<std::size_t>(row)] = true;
        }
    }
    const int count = static_cast<int>(valid_rows.size());
    std::array<int, kChannelCount> rows{};
    for (int packed = kFirstChannelRow; packed <= kLastChannelRow; ++packed) {
        const int channel = ChannelRow(WrittenChannelName(packed, count)) - kFirstChannelRow;
        rows[static_cast<std::size_t>(channel)] =
            packed <= count ? valid_rows[static_cast<std::size_t>(packed - 1)]
                            : (is_valid[static_cast<std::size_t>(packed)] ? 0 : packed);
    }
    return rows;
}

bool PlaceChannels(CellStore& store, const ReceiverChannels& channels) {
    ClearAll(store);
    for (int i = 0; i < kChannelCount; ++i) {
        if (const auto& value = channels[static_cast<std::size_t>(i)]) {
            SetRowText(store, kFirstChannelRow + i, FrequencyText(*value));
        }
    }
    return ExchangeLowBanksIfFew(store);
}

void LoadChannels(CellStore& store, const ReceiverChannels& channels) {
    PlaceChannels(store, channels);
    Pack(store);
}

std::array<std::u16string, kChannelCount> ChannelListLines(const ReceiverChannels& channels) {
    // The writer's bank order mirrors the reader's exchange: the placed table is written back
    // under the names it was read from.
    MemoryCellStore table;
    PlaceChannels(table, channels);
    return FrequencyListLines(table);
}

void SaveChannelList(const ReceiverChannels& channels, const std::u16string& path,
                     StatusSink& status, const FileOps& ops) {
    MemoryCellStore table;
    PlaceChannels(table, channels);
    SaveFreq(table, path, status, ops);
}

std::u16string ChannelFrequencyText(long double value) {
    return ExactText(value);
}

std::vector<ChannelDifference> CompareChannels(const ReceiverChannels& before,
                                               const ReceiverChannels& after) {
    std::vector<ChannelDifference> differences;
    for (int i = 0; i < kChannelCount; ++i) {
        const auto& a = before[static_cast<std::size_t>(i)];
        const auto& b = after[static_cast<std::size_t>(i)];
        // Values are told apart as far as their texts tell them apart (18 significant digits,
        // far below a hertz), so that a difference is always one that can be shown.
        if (a.has_value() != b.has_value() ||
            (a && ChannelFrequencyText(*a) != ChannelFrequencyText(*b))) {
            differences.push_back({i, a, b});
        }
    }
    return differences;
}

std::u16string DescribeDifference(const ChannelDifference& difference, NumberForm form) {
    return ChannelName(difference.index + 1) + u": " + FrequencyOrNone(difference.before, form) +
           u" -> " + FrequencyOrNone(difference.after, form);
}

} // namespace rze
