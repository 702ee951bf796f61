/*
 * Reads a licence list given as CSV. The first complete record is the header, which ColumnsOf
 * searches for the frequency column and the optional bandwidth, emission, licence, call sign and
 * licensee columns; every later record gives one licensed frequency. CsvRecordSplitter joins
 * records that span lines, and errors are reported at the line where the record starts. Values are
 * read in the units the header names, with a decimal comma only where the delimiter is not a
 * comma. Rows are filtered by call sign only when the header names a licence, call sign or
 * licensee; the LicenceChoice keeps or drops each row and is finished after the last line.
 */
#include "csv_licence_list.h"

#include "base/phrase.h"
#include "base/text_basics.h"
#include "channel_plan/text_routines.h"
#include "exchange/csv_record.h"
#include "licence_holders.h"
#include "licence_reader.h"
#include "licence_values.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace rze {

namespace {

std::u16string LowerText(std::u16string_view text) {
    // Lowercases each code unit with LowerAscii, so header names match without regard to case.
    std::u16string lower(text);
    for (char16_t& c : lower) {
        c = LowerAscii(c);
    }
    return lower;
}

bool Contains(std::u16string_view text, std::u16string_view part) {
    return text.find(part) != std::u16string_view::npos;
}

// The columns a CSV header names.
struct CsvColumns {
    // The frequency column is required, so it is a plain index; the other columns are absent when
    // the header names none. Each unit comes from the column's name and is kNone where the name
    // gives none.
    std::size_t frequency = 0;
    std::u16string frequency_name;
    FrequencyUnit frequency_unit = FrequencyUnit::kNone;
    std::optional<std::size_t> bandwidth;
    FrequencyUnit bandwidth_unit = FrequencyUnit::kNone;
    std::optional<std::size_t> emission;
    std::optional<std::size_t> licence;
    std::optional<std::size_t> call_sign;
    std::optional<std::size_t> licensee;
    // The header's count of fields: a row's fields beyond it are none of its columns.
    std::size_t count = 0;
};

// The Australian register's export names its columns in capitals, FREQUENCY and BANDWIDTH in
// Hz, beside EMISSION.
bool IsAustralianRegister(const std::vector<std::u16string>& names) {
    // Names must match exactly after trimming, in capitals, and both columns must be present; a
    // lower-case "frequency" does not count.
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
    // Each role keeps the first column that matches it, and the else-if chain gives a column one
    // role at most.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::u16string name = LowerText(TrimView(names[i]));
        // The frequency test comes first, so the first name with "freq" is always the frequency
        // column. A later name with "freq" falls through to the other tests.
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
        } else if (!columns.licensee &&
                   (Contains(name, u"licensee") || Contains(name, u"holder"))) {
            // This branch is tested before the licence branch because "licensee" contains
            // "license"; in the other order a "Licensee" column would become the licence number.
            columns.licensee = i;
        } else if (!columns.licence && (Contains(name, u"licence") || Contains(name, u"license"))) {
            columns.licence = i;
        } else if (!columns.call_sign &&
                   (Contains(name, u"call sign") || Contains(name, u"callsign") ||
                    Contains(name, u"call_sign") || Contains(name, u"call-sign"))) {
            columns.call_sign = i;
        }
    }
    // Every header field counts, named or not, so RefuseFieldsBeyondHeader refuses only what
    // stands past the last header field.
    columns.count = names.size();
    if (!found) {
        lines.Fail(Say(
            RZE_PHRASE("CsvLicenceList", "no column of the header names a frequency (\"freq\")")));
    }
    // In that export a unit the header names still wins; only a column with no unit named is read
    // in Hz.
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

// A row of blank fields, such as an empty line a spreadsheet adds, is skipped rather than failing
// for a missing frequency.
bool AllEmpty(const std::vector<std::u16string>& fields) {
    for (const auto& field : fields) {
        if (!TrimView(field).empty()) {
            return false;
        }
    }
    return true;
}

// A field beyond the header's columns is a value that went astray, such as a number split at a
// decimal comma ("462,5" read as 462 and 5); the empty fields a spreadsheet adds are harmless.
void RefuseFieldsBeyondHeader(const std::vector<std::u16string>& fields, const CsvColumns& columns,
                              const NumberedLines& lines, std::int64_t line) {
    // Example: with a three-column header whose last column is the frequency, "462,5" split by a
    // comma delimiter gives a fourth field "5", which fails the row. A fourth field of spaces
    // passes.
    for (std::size_t i = columns.count; i < fields.size(); ++i) {
        if (!TrimView(fields[i]).empty()) {
            lines.FailAt(line, Say(RZE_COUNTED("CsvLicenceList",
                                               "the field %1 stands beyond the %n columns of the "
                                               "header",
                                               "the field %1 stands beyond the %n column of the "
                                               "header"),
                                   static_cast<std::int64_t>(columns.count),
                                   {Quoted(TrimView(fields[i]))}));
        }
    }
}

void ReadCsvRow(const std::vector<std::u16string>& fields, const CsvColumns& columns,
                char16_t delimiter, LicenceChoice& choice, Licence& licence,
                const NumberedLines& lines, std::int64_t line) {
    if (AllEmpty(fields)) {
        return;
    }
    // A decimal comma is read where the comma does not part the fields.
    const bool comma_decimal = delimiter != u',';
    // The field number in the message is 1-based, so a frequency column at index 2 is reported as
    // field 3.
    if (columns.frequency >= fields.size()) {
        lines.FailAt(line, Say(RZE_PHRASE("CsvLicenceList", "the row has no field %1 (%2)"),
                               {DecimalText(static_cast<std::int64_t>(columns.frequency + 1)),
                                columns.frequency_name}));
    }
    const std::u16string_view text = TrimView(fields[columns.frequency]);
    // When a field follows the frequency, SplitDecimalCommaReason judges whether the two look like
    // one number split at a decimal comma. A non-empty reason fails the row.
    if (columns.frequency + 1 < fields.size()) {
        const std::u16string split =
            SplitDecimalCommaReason(delimiter, text, fields[columns.frequency + 1]);
        if (!split.empty()) {
            lines.FailAt(line, Say(RZE_PHRASE("CsvLicenceList", "the frequency %1"), {split}));
        }
    }
    // Stray fields are checked before the frequency is parsed.
    RefuseFieldsBeyondHeader(fields, columns, lines, line);
    const auto frequency = FrequencyOf(text, columns.frequency_unit, comma_decimal);
    if (!frequency) {
        lines.FailAt(line, Say(RZE_PHRASE("CsvLicenceList", "%1 (%2)"),
                               {NotAValueReason(text, ValueKind::kFrequency, comma_decimal),
                                columns.frequency_name}));
    }
    LicensedFrequency entry;
    entry.frequency = *frequency;
    // Gives an empty view for an absent column or for a row shorter than the header, so optional
    // columns may be left off at a row's end.
    const auto field = [&](const std::optional<std::size_t>& column) {
        return column && *column < fields.size() ? TrimView(fields[*column])
                                                 : std::u16string_view();
    };
    // A readable emission designator supplies the bandwidth. An unreadable one fails the row.
    if (const auto designator = field(columns.emission); !designator.empty()) {
        const auto bandwidth = DesignatorBandwidth(designator);
        if (!bandwidth) {
            lines.FailAt(line, Say(RZE_PHRASE("CsvLicenceList", "%1 is not an emission designator"),
                                   {Quoted(designator)}));
        }
        entry.bandwidth = bandwidth;
        entry.designator = std::u16string(designator);
    }
    // A filled bandwidth column overrides the designator's bandwidth and clears the designator, so
    // a row with both keeps the stated bandwidth and no designator.
    if (const auto text_bandwidth = field(columns.bandwidth); !text_bandwidth.empty()) {
        const auto bandwidth = BandwidthOf(text_bandwidth, columns.bandwidth_unit, comma_decimal);
        if (!bandwidth) {
            lines.FailAt(line,
                         NotAValueReason(text_bandwidth, ValueKind::kBandwidth, comma_decimal));
        }
        entry.bandwidth = bandwidth;
        entry.designator.clear();
    }
    entry.licence_number = std::u16string(field(columns.licence));
    // The licence, call sign and licensee fields, empty where absent, let the choice decide
    // whether this row belongs to the licence asked for. Only kept rows reach AddTo.
    const LicenceHolder holder{entry.licence_number, std::u16string(field(columns.call_sign)),
                               std::u16string(field(columns.licensee))};
    if (choice.Keeps(holder)) {
        AddTo(licence, entry, lines);
    }
}

} // namespace

// Any first line is accepted as a header; ColumnsOf fails later when no column names a frequency.
bool IsCsvHeader(std::u16string_view) {
    return true;
}

void ReadCsvList(std::u16string first_line, NumberedLines& lines, std::u16string_view call_sign,
                 Licence& licence) {
    // A list without a column naming the licence is one licence, whatever the call sign.
    std::optional<LicenceChoice> choice;
    // The delimiter is guessed once from the first line. It serves every record and the
    // decimal-comma rule in ReadCsvRow.
    const char16_t delimiter = GuessDelimiter(first_line);
    CsvRecordSplitter splitter(delimiter, kMaxLicenceLineLength);
    std::u16string line = std::move(first_line);
    std::int64_t record_line = lines.number(); // where the record being read starts
    std::optional<CsvColumns> columns;
    // Each pass hands one line to the splitter; a record takes several lines when a quoted field
    // spans line ends.
    for (;;) {
        bool complete = false;
        // A LicenceReadError passes through unchanged. Any other Error from the splitter is
        // reported at the line where the record started.
        try {
            complete = splitter.AddLine(line);
        } catch (const LicenceReadError&) {
            throw;
        } catch (const Error& error) {
            lines.FailAt(record_line, error.message());
        }
        // The first complete record is the header. Columns and choice are set together there, so
        // each later record can use both.
        if (complete) {
            if (!columns) {
                columns = ColumnsOf(splitter.fields(), lines);
                // A header with none of the licence, call sign or licensee columns gives the
                // choice an empty call sign, so the whole list is read as one licence.
                const bool names_licences =
                    columns->licence || columns->call_sign || columns->licensee;
                choice.emplace(names_licences ? call_sign : std::u16string_view());
            } else {
                ReadCsvRow(splitter.fields(), *columns, delimiter, *choice, licence, lines,
                           record_line);
            }
        }
        if (!lines.Next(line)) {
            break;
        }
        // record_line moves only after a complete record, so a record that spans lines keeps the
        // number of its first line.
        if (complete) {
            record_line = lines.number();
        }
    }
    // After the last line, an open quote means the last record never completed.
    if (splitter.InQuotes()) {
        lines.FailAt(record_line,
                     Say(RZE_PHRASE("CsvLicenceList", "a quoted field is not closed")));
    }
    // The choice is unset only when no header record completed, such as input that ends inside its
    // first record; otherwise Finish runs on the licence just filled.
    if (choice) {
        choice->Finish(lines.path(), licence);
    }
}

} // namespace rze
