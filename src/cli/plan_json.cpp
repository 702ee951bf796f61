// The JSON documents of show and diff.
#include "base/json_writer.h"
#include "base/unicode.h"
#include "channel_plan/cell_store.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/frequency_text.h"
#include "cli/json_output.h"
#include "exchange/channel_names.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string_view>

namespace rze {

namespace {

// A row's text as the table shows it, but with "." whatever the locale, so that the document
// is the same in every one; a text that is no frequency stays as it is.
std::string RowTextWithPoint(const CellStore& table, int row) {
    const std::u16string text = RowText(table, row);
    if (text.empty()) {
        return {};
    }
    const long double value = RowFreq(table, row);
    return IsValidFreq(value) ? ToUtf8(FrequencyTextWith(value, u'.')) : ToUtf8(text);
}

// A frequency of DescribeDifference's text, or null for a channel the plan does not set (whose
// text says "(none)").
void DifferenceValue(JsonWriter& json, std::string_view key,
                     const std::optional<long double>& value, std::string_view text) {
    json.Key(key);
    if (!value) {
        json.Null();
    } else {
        json.String(text);
    }
}

} // namespace

void PrintShowJson(std::ostream& out, const std::string& file, const CellStore* table,
                   const ReceiverChannels& channels, const std::optional<ReadFailure>& failure) {
    JsonWriter json(out);
    BeginJsonDocument(json, "show");
    FileFields(json, file);
    if (failure) {
        ErrorField(json, *failure);
    }
    json.Key("rows");
    json.BeginArray();
    if (table != nullptr) {
        for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
            json.BeginObject();
            json.StringField("label", ToUtf8(RowName(row)));
            json.StringField("text", RowTextWithPoint(*table, row));
            json.EndObject();
        }
    }
    json.EndArray();
    json.Key("channels");
    json.BeginArray();
    for (std::size_t index = 0; index < channels.size(); ++index) {
        if (channels[index]) {
            json.BeginObject();
            json.StringField("channel",
                             ToUtf8(ChannelName(static_cast<int>(index) + kFirstChannelRow)));
            json.StringField("frequency", ToUtf8(ChannelFrequencyText(*channels[index])));
            json.EndObject();
        }
    }
    json.EndArray();
    EndJsonDocument(json, out);
}

void PrintDiffJson(std::ostream& out, const std::array<std::string, 2>& files,
                   const std::array<std::optional<ReadFailure>, 2>& failures,
                   const std::vector<ChannelDifference>* differences) {
    JsonWriter json(out);
    BeginJsonDocument(json, "diff");
    json.Key("files");
    json.BeginArray();
    for (std::size_t i = 0; i < files.size(); ++i) {
        json.BeginObject();
        FileFields(json, files[i]);
        if (failures[i]) {
            ErrorField(json, *failures[i]);
        }
        json.EndObject();
    }
    json.EndArray();
    if (differences != nullptr) {
        json.BooleanField("equal", differences->empty());
        json.Key("differences");
        json.BeginArray();
        for (const ChannelDifference& difference : *differences) {
            // "M3: 462.5000 -> 462.5250": both values with the decimals that tell them apart,
            // taken from the very text that rze prints.
            const std::string text = ToUtf8(DescribeDifference(difference));
            const std::size_t colon = text.find(": ");
            const std::size_t arrow = text.find(" -> ", colon);
            json.BeginObject();
            json.StringField("channel", ToUtf8(ChannelName(difference.index + kFirstChannelRow)));
            DifferenceValue(json, "before", difference.before,
                            std::string_view(text).substr(colon + 2, arrow - colon - 2));
            DifferenceValue(json, "after", difference.after,
                            std::string_view(text).substr(arrow + 4));
            json.StringField("text", text);
            json.EndObject();
        }
        json.EndArray();
    }
    EndJsonDocument(json, out);
}

} // namespace rze
