#include "licence_formats.h"

#include "csv_licence_list.h"
#include "plain_licence_list.h"
#include "uls_licence_records.h"

#include <iterator>

namespace rze {

namespace {

// In the order they are tried: a "|" marks ULS records whatever else the line holds, a number
// a plain list, and anything else is the header row of a CSV file.
constexpr LicenceFormatReader kLicenceFormats[] = {
    {LicenceFormat::kUlsRecords, IsUlsRecord, ReadUlsRecords},
    {LicenceFormat::kPlainList, IsPlainListLine, ReadPlainList},
    {LicenceFormat::kCsv, IsCsvHeader, ReadCsvList},
};

} // namespace

const LicenceFormatReader& LicenceFormatOf(std::u16string_view first_line) {
    for (const LicenceFormatReader& format : kLicenceFormats) {
        if (format.recognises(first_line)) {
            return format;
        }
    }
    return kLicenceFormats[std::size(kLicenceFormats) - 1];
}

} // namespace rze
