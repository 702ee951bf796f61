/*
 * Reads pipe-separated ULS FR and EM records and keeps only those whose call sign field equals the
 * given one, ignoring ASCII case. An FR record gives a frequency in MHz. An EM record also gives
 * an emission designator, and its first four characters set the bandwidth. A record of any other
 * type fails the read, and so does having no frequency once all lines are read.
 */
#include "uls_licence_records.h"

#include "base/phrase.h"
#include "base/text_basics.h"
#include "channel_plan/text_routines.h"
#include "licence_values.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace rze {

namespace {

// ULS fields, counted from 1 as the published definitions count them.
constexpr std::size_t kUlsRecordType = 1;
// Positions count from 1, as UlsField expects.
constexpr std::size_t kUlsCallSign = 5;
constexpr std::size_t kFrFrequency = 11;
constexpr std::size_t kEmFrequency = 8;
constexpr std::size_t kEmEmission = 10;

// Field `number` (from 1) of a pipe-separated record, or nullopt when the record is shorter.
std::optional<std::u16string_view> UlsField(std::u16string_view record, std::size_t number) {
    // For "FR|a|b", field 3 skips two bars and gives "b", while field 4 gives nullopt. The last
    // field runs to the end of the record.
    for (std::size_t field = 1; field < number; ++field) {
        const std::size_t bar = record.find(u'|');
        if (bar == std::u16string_view::npos) {
            return std::nullopt;
        }
        record.remove_prefix(bar + 1);
    }
    return TrimView(record.substr(0, record.find(u'|')));
}

void ReadUlsLine(std::u16string_view record, std::u16string_view call_sign, Licence& licence,
                 const NumberedLines& lines) {
    // Blank lines are skipped rather than failing on a missing field.
    if (TrimView(record).empty()) {
        return;
    }
    // `name` is the field's name as a person reads it.
    const auto require = [&](std::size_t number, std::u16string_view name) {
        const auto field = UlsField(record, number);
        if (!field) {
            lines.Fail(Say(RZE_PHRASE("UlsLicenceRecords", "the record has no field %1 (%2)"),
                           {DecimalText(static_cast<std::int64_t>(number)), name}));
        }
        return *field;
    };
    const std::u16string_view type =
        require(kUlsRecordType, Say(RZE_PHRASE("UlsLicenceRecords", "record type")));
    // The trimmed type must be exactly "FR" or "EM", in upper case.
    const bool frequency_record = type == u"FR";
    if (!frequency_record && type != u"EM") {
        lines.Fail(Say(RZE_PHRASE("UlsLicenceRecords", "record type %1 is neither FR nor EM"),
                       {Quoted(type)}));
    }
    // The call sign is checked before the frequency. A record of another call sign is only checked
    // for its type and call sign field, so a bad frequency there never fails the read.
    if (!EqualIgnoringAsciiCase(
            require(kUlsCallSign, Say(RZE_PHRASE("UlsLicenceRecords", "call sign"))), call_sign)) {
        return;
    }
    // The names of the files' own fields stay as the files write them.
    const std::u16string_view text =
        require(frequency_record ? kFrFrequency : kEmFrequency, u"frequency_assigned");
    // ULS gives frequencies in MHz.
    const auto frequency = FrequencyOf(text, FrequencyUnit::kMegahertz, false);
    if (!frequency) {
        lines.Fail(Say(RZE_PHRASE("UlsLicenceRecords", "%1 (frequency_assigned)"),
                       {NotAValueReason(text, ValueKind::kFrequency, false)}));
    }
    LicensedFrequency entry;
    entry.frequency = *frequency;
    if (!frequency_record) {
        const std::u16string_view designator = require(kEmEmission, u"emission_code");
        // An empty emission code leaves the entry without a bandwidth or designator. A non-empty
        // one must parse, and it is then kept whole, for example "11K2F3E" with 11.2 kHz.
        if (!designator.empty()) {
            entry.bandwidth = DesignatorBandwidth(designator);
            if (!entry.bandwidth) {
                lines.Fail(Say(RZE_PHRASE("UlsLicenceRecords", "%1 is not an emission designator"),
                               {Quoted(designator)}));
            }
            entry.designator = std::u16string(designator);
        }
    }
    AddTo(licence, entry, lines);
}

} // namespace

bool IsUlsRecord(std::u16string_view first_line) {
    return first_line.find(u'|') != std::u16string_view::npos;
}

void ReadUlsRecords(std::u16string first_line, NumberedLines& lines, std::u16string_view call_sign,
                    Licence& licence) {
    if (call_sign.empty()) {
        // The check comes before any record is read, so a file of many call signs is not scanned
        // in vain.
        throw CallSignNeeded(lines.path());
    }
    std::u16string line = std::move(first_line);
    do {
        ReadUlsLine(line, call_sign, licence, lines);
    } while (lines.Next(line));
    // Every record may have parsed and yet none carried the call sign.
    if (licence.empty()) {
        lines.FailAt(0, Say(RZE_PHRASE("UlsLicenceRecords", "no frequency record of call sign %1"),
                            {call_sign}));
    }
}

} // namespace rze
