#include "licence_reader.h"

#include "base/text_basics.h"
#include "channel_plan/text_routines.h"
#include "exchange/csv_record.h"
#include "platform/text_file.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace rze {

namespace {

// ULS fields, counted from 1 as the published definitions count them.
constexpr std::size_t kUlsRecordType = 1;
constexpr std::size_t kUlsCallSign = 5;
constexpr std::size_t kFrFrequency = 11;
constexpr std::size_t kEmFrequency = 8;
constexpr std::size_t kEmEmission = 10;

std::u16string LowerText(std::u16string_view text) {
    std::u16string lower(text);
    for (char16_t& c : lower) {
        c = LowerAscii(c);
    }
    return lower;
}

bool Contains(std::u16string_view text, std::u16string_view part) {
    return text.find(part) != std::u16string_view::npos;
}

std::u16string Quoted(std::u16string_view text) {
    constexpr std::size_t kMostQuoted = 40;
    std::u16string quoted = u"'";
    quoted += text.substr(0, kMostQuoted);
    if (text.size() > kMostQuoted) {
        quoted += u"\u2026";
    }
    return quoted + u"'";
}

// Reads the file's lines with their numbers; a line beyond the limit is an error naming it.
class NumberedLines {
public:
    explicit NumberedLines(const std::u16string& path) : path_(path), reader_(path) {}

    bool Next(std::u16string& line) {
        const LineRead read = reader_.ReadLine(line, kMaxLicenceLineLength, false);
        if (read == LineRead::kEnd) {
            return false;
        }
        ++number_;
        if (read == LineRead::kCut) {
            Fail(u"the line is longer than " +
                 IntToZeroPadded(static_cast<std::int64_t>(kMaxLicenceLineLength), 0) +
                 u" characters");
        }
        return true;
    }
    std::int64_t number() const { return number_; }

    [[noreturn]] void Fail(const std::u16string& reason) const { FailAt(number_, reason); }
    [[noreturn]] void FailAt(std::int64_t line, const std::u16string& reason) const {
        throw LicenceReadError(path_, line, reason);
    }

private:
    const std::u16string& path_;
    TextFileReader reader_;
    std::int64_t number_ = 0;
};

void AddTo(Licence& licence, const LicensedFrequency& entry, const NumberedLines& lines) {
    if (!licence.Add(entry)) {
        lines.Fail(u"more than " +
                   IntToZeroPadded(static_cast<std::int64_t>(kMostLicensedFrequencies), 0) +
                   u" different frequencies: choose one licence of the list");
    }
}

// A number of a plain list's line (without its comment) or of a CSV cell, in millihertz. The
// unit written after the number wins over the column's, which wins over `without_unit`, the
// rule for numbers without one.
std::optional<Millihertz> ValueOf(std::u16string_view text, FrequencyUnit column_unit,
                                  bool comma_decimal,
                                  Millihertz (*without_unit)(const LicenceNumber&)) {
    const auto number = ParseLicenceNumber(text, comma_decimal);
    if (!number) {
        return std::nullopt;
    }
    const FrequencyUnit unit = number->unit != FrequencyUnit::kNone ? number->unit : column_unit;
    return unit != FrequencyUnit::kNone ? ToMillihertz(*number, unit) : without_unit(*number);
}

std::optional<Millihertz> FrequencyOf(std::u16string_view text, FrequencyUnit column_unit,
                                      bool comma_decimal) {
    return ValueOf(text, column_unit, comma_decimal, FrequencyWithoutUnit);
}

std::optional<Millihertz> BandwidthOf(std::u16string_view text, FrequencyUnit column_unit,
                                      bool comma_decimal) {
    return ValueOf(text, column_unit, comma_decimal, BandwidthWithoutUnit);
}

void ReadPlainLine(std::u16string_view line, Licence& licence, const NumberedLines& lines) {
    const std::size_t comment = line.find(u'#');
    const std::u16string_view text = TrimView(line.substr(0, comment));
    if (text.empty()) {
        return;
    }
    const auto frequency = FrequencyOf(text, FrequencyUnit::kNone, false);
    if (!frequency) {
        lines.Fail(Quoted(text) + u" is not a frequency");
    }
    LicensedFrequency entry;
    entry.frequency = *frequency;
    AddTo(licence, entry, lines);
}

// The columns a CSV header names.
struct CsvColumns {
    std::size_t frequency = 0;
    std::u16string frequency_name;
    FrequencyUnit frequency_unit = FrequencyUnit::kNone;
    std::optional<std::size_t> bandwidth;
    FrequencyUnit bandwidth_unit = FrequencyUnit::kNone;
    std::optional<std::size_t> emission;
    std::optional<std::size_t> licence;
};

// The Australian register's export names its columns in capitals, FREQUENCY and BANDWIDTH in
// Hz, beside EMISSION.
bool IsAustralianRegister(const std::vector<std::u16string>& names) {
    bool frequency = false;
    bool emission = false;
    for (const auto& name : names) {
        frequency = frequency || TrimView(name) == u"FREQUENCY";
        emission = emission || TrimView(name) == u"EMISSION";
    }
    return frequency && emission;
}

CsvColumns ColumnsOf(const std::vector<std::u16string>& names, const NumberedLines& lines) {
    CsvColumns columns;
    bool found = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::u16string name = LowerText(TrimView(names[i]));
        if (!found && Contains(name, u"freq")) {
            found = true;
            columns.frequency = i;
            columns.frequency_name = std::u16string(TrimView(names[i]));
            columns.frequency_unit = UnitNamedIn(name);
        } else if (!columns.bandwidth &&
                   (Contains(name, u"bandwidth") || Contains(name, u"channel width") ||
                    Contains(name, u"channel_width") || Contains(name, u"channelwidth"))) {
            columns.bandwidth = i;
            columns.bandwidth_unit = UnitNamedIn(name);
        } else if (!columns.emission && Contains(name, u"emission")) {
            columns.emission = i;
        } else if (!columns.licence && (Contains(name, u"licence") || Contains(name, u"license"))) {
            columns.licence = i;
        }
    }
    if (!found) {
        lines.Fail(u"no column of the header names a frequency (\"freq\")");
    }
    if (IsAustralianRegister(names)) {
        if (columns.frequency_unit == FrequencyUnit::kNone) {
            columns.frequency_unit = FrequencyUnit::kHertz;
        }
        if (columns.bandwidth_unit == FrequencyUnit::kNone) {
            columns.bandwidth_unit = FrequencyUnit::kHertz;
        }
    }
    return columns;
}

bool AllEmpty(const std::vector<std::u16string>& fields) {
    for (const auto& field : fields) {
        if (!TrimView(field).empty()) {
            return false;
        }
    }
    return true;
}

void ReadCsvRow(const std::vector<std::u16string>& fields, const CsvColumns& columns,
                bool comma_decimal, Licence& licence, const NumberedLines& lines,
                std::int64_t line) {
    if (AllEmpty(fields)) {
        return;
    }
    if (columns.frequency >= fields.size()) {
        lines.FailAt(line,
                     u"the row has no field " +
                         IntToZeroPadded(static_cast<std::int64_t>(columns.frequency + 1), 0) +
                         u" (" + columns.frequency_name + u")");
    }
    const std::u16string_view text = TrimView(fields[columns.frequency]);
    const auto frequency = FrequencyOf(text, columns.frequency_unit, comma_decimal);
    if (!frequency) {
        lines.FailAt(line, Quoted(text) + u" is not a frequency (" + columns.frequency_name + u")");
    }
    LicensedFrequency entry;
    entry.frequency = *frequency;
    const auto field = [&](const std::optional<std::size_t>& column) {
        return column && *column < fields.size() ? TrimView(fields[*column])
                                                 : std::u16string_view();
    };
    if (const auto designator = field(columns.emission); !designator.empty()) {
        const auto bandwidth = DesignatorBandwidth(designator);
        if (!bandwidth) {
            lines.FailAt(line, Quoted(designator) + u" is not an emission designator");
        }
        entry.bandwidth = bandwidth;
        entry.designator = std::u16string(designator);
    }
    if (const auto text_bandwidth = field(columns.bandwidth); !text_bandwidth.empty()) {
        const auto bandwidth = BandwidthOf(text_bandwidth, columns.bandwidth_unit, comma_decimal);
        if (!bandwidth) {
            lines.FailAt(line, Quoted(text_bandwidth) + u" is not a bandwidth");
        }
        entry.bandwidth = bandwidth;
        entry.designator.clear();
    }
    entry.licence_number = std::u16string(field(columns.licence));
    AddTo(licence, entry, lines);
}

void ReadCsv(const std::u16string& header, NumberedLines& lines, Licence& licence) {
    const char16_t delimiter = GuessDelimiter(header);
    // A decimal comma is read where the comma does not part the fields.
    const bool comma_decimal = delimiter != u',';
    CsvRecordSplitter splitter(delimiter, kMaxLicenceLineLength);
    std::u16string line = header;
    std::int64_t first_line = lines.number();
    std::optional<CsvColumns> columns;
    for (;;) {
        bool complete = false;
        try {
            complete = splitter.AddLine(line);
        } catch (const LicenceReadError&) {
            throw;
        } catch (const Error& error) {
            lines.FailAt(first_line, error.message());
        }
        if (complete) {
            if (!columns) {
                columns = ColumnsOf(splitter.fields(), lines);
            } else {
                ReadCsvRow(splitter.fields(), *columns, comma_decimal, licence, lines, first_line);
            }
        }
        if (!lines.Next(line)) {
            break;
        }
        if (complete) {
            first_line = lines.number();
        }
    }
    if (splitter.InQuotes()) {
        lines.FailAt(first_line, u"a quoted field is not closed");
    }
}

// Field `number` (from 1) of a pipe-separated record, or nullopt when the record is shorter.
std::optional<std::u16string_view> UlsField(std::u16string_view record, std::size_t number) {
    for (std::size_t field = 1; field < number; ++field) {
        const std::size_t bar = record.find(u'|');
        if (bar == std::u16string_view::npos) {
            return std::nullopt;
        }
        record.remove_prefix(bar + 1);
    }
    return TrimView(record.substr(0, record.find(u'|')));
}

bool SameCallSign(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

void ReadUlsLine(std::u16string_view record, std::u16string_view call_sign, Licence& licence,
                 const NumberedLines& lines) {
    if (TrimView(record).empty()) {
        return;
    }
    const auto require = [&](std::size_t number, const char16_t* name) {
        const auto field = UlsField(record, number);
        if (!field) {
            lines.Fail(u"the record has no field " +
                       IntToZeroPadded(static_cast<std::int64_t>(number), 0) + u" (" + name + u")");
        }
        return *field;
    };
    const std::u16string_view type = require(kUlsRecordType, u"record type");
    const bool frequency_record = type == u"FR";
    if (!frequency_record && type != u"EM") {
        lines.Fail(u"record type " + Quoted(type) + u" is neither FR nor EM");
    }
    if (!SameCallSign(require(kUlsCallSign, u"call sign"), call_sign)) {
        return;
    }
    const std::u16string_view text =
        require(frequency_record ? kFrFrequency : kEmFrequency, u"frequency_assigned");
    // ULS gives frequencies in MHz.
    const auto frequency = FrequencyOf(text, FrequencyUnit::kMegahertz, false);
    if (!frequency) {
        lines.Fail(Quoted(text) + u" is not a frequency (frequency_assigned)");
    }
    LicensedFrequency entry;
    entry.frequency = *frequency;
    if (!frequency_record) {
        const std::u16string_view designator = require(kEmEmission, u"emission_code");
        if (!designator.empty()) {
            entry.bandwidth = DesignatorBandwidth(designator);
            if (!entry.bandwidth) {
                lines.Fail(Quoted(designator) + u" is not an emission designator");
            }
            entry.designator = std::u16string(designator);
        }
    }
    AddTo(licence, entry, lines);
}

bool IsPlainListLine(std::u16string_view content) {
    const std::u16string_view text = TrimView(content.substr(0, content.find(u'#')));
    return ParseLicenceNumber(text, false).has_value();
}

} // namespace

LicenceFormat ReadLicence(const std::u16string& path, const std::u16string& call_sign,
                          Licence& licence) {
    NumberedLines lines(path);
    std::u16string line;
    // The first line with content tells the format; a plain list may open with comments.
    while (lines.Next(line)) {
        const std::u16string_view content = TrimView(line);
        if (content.empty() || content.front() == u'#') {
            continue;
        }
        break;
    }
    LicenceFormat format = LicenceFormat::kPlainList;
    if (lines.number() == 0 || TrimView(line).empty() || TrimView(line).front() == u'#') {
        lines.FailAt(0, u"the list holds no frequency");
    }
    const std::u16string_view sign = TrimView(call_sign);
    if (line.find(u'|') != std::u16string::npos) {
        format = LicenceFormat::kUlsRecords;
        if (sign.empty()) {
            throw CallSignNeeded(path);
        }
        do {
            ReadUlsLine(line, sign, licence, lines);
        } while (lines.Next(line));
        if (licence.empty()) {
            lines.FailAt(0, u"no frequency record of call sign " + std::u16string(sign));
        }
        return format;
    }
    if (IsPlainListLine(line)) {
        do {
            ReadPlainLine(line, licence, lines);
        } while (lines.Next(line));
    } else {
        format = LicenceFormat::kCsv;
        ReadCsv(line, lines, licence);
    }
    if (licence.empty()) {
        lines.FailAt(0, u"the list holds no frequency");
    }
    return format;
}

} // namespace rze
