// ReadLicence on arbitrary bytes, steered into each of its readers. It raises nothing but
// LicenceReadError, whose line lies within the file; what it reads holds at most the frequencies
// it keeps, each at most once, and a file read without error holds at least one. Read again, the
// file gives the same licence.
//
// Input: a byte choosing the reader (0 as it stands, 1 after a CSV header, 2 as ULS records of
// the call sign "WQZZ123"), then the file's bytes.
//
// The check then meets the licence: a plan of its first frequencies that a channel can hold
// (100 to 800 MHz), typed with all their decimals, has every channel on the licence, as four
// decimals come within 50 Hz of any frequency.
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "fuzz_support.h"
#include "licence/licence_check.h"
#include "licence/licence_reader.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace rze::fuzz {
namespace {

constexpr const char* kCsvHeader = "Licence;Frequency (Hz);Bandwidth;Emission\r\n";
constexpr const char* kUlsRecord = "FR|1|||WQZZ123|A|1|1|FB2||461.02500000|\n";

void CheckPlanOn(const Licence& licence) {
    MemoryCellStore plan;
    int row = kFirstChannelRow;
    for (const auto& [frequency, entry] : licence.entries()) {
        if (row > kLastChannelRow) {
            break;
        }
        if (frequency >= 100 * kMillihertzPerMegahertz &&
            frequency <= 800 * kMillihertzPerMegahertz) {
            SetRowText(plan, row++, FormatMillihertz(frequency, kMillihertzPerMegahertz, 4));
        }
    }
    CheckOptions options;
    options.channel_width = 25 * kMillihertzPerKilohertz;
    options.raster = 6250 * kMillihertzPerHertz;
    options.band = Band{403 * kMillihertzPerMegahertz, 473 * kMillihertzPerMegahertz};
    const PlanCheck check = CheckPlan(plan, &licence, options);
    RZE_FUZZ_CHECK(check.channels == row - kFirstChannelRow && check.on_licence == check.channels,
                   ToUtf8(OnLicenceSummary(check)));
    for (const Finding& finding : check.findings) {
        RZE_FUZZ_CHECK(finding.kind != FindingKind::kNotOnLicence, ToUtf8(FindingLine(finding)));
    }
}

void CheckFile(std::uint8_t choice, std::string_view input) {
    std::string bytes;
    if (choice % 3 == 1) {
        bytes = kCsvHeader;
    } else if (choice % 3 == 2) {
        bytes = kUlsRecord;
    }
    bytes += input;
    const std::u16string path = TempFilePath("licence");
    WriteBytes(path, bytes);
    const std::u16string call_sign = choice % 3 == 2 ? u"WQZZ123" : u"";

    Licence licence;
    try {
        (void)ReadLicence(path, call_sign, licence);
    } catch (const LicenceReadError& error) {
        RZE_FUZZ_CHECK(error.line() >= 0 && error.line() <= LineCount(std::string_view(bytes)),
                       error.what());
        RZE_FUZZ_CHECK(licence.size() <= kMostLicensedFrequencies, error.what());
        return;
    } catch (const Error& error) {
        Fail("ReadLicence raises only LicenceReadError", __FILE__, __LINE__, error.what());
    }
    RZE_FUZZ_CHECK(!licence.empty() && licence.size() <= kMostLicensedFrequencies,
                   std::to_string(licence.size()));
    Licence again;
    (void)ReadLicence(path, call_sign, again);
    RZE_FUZZ_CHECK(again.size() == licence.size(), "a second read differs");
    auto a = licence.entries().begin();
    for (const auto& [frequency, entry] : again.entries()) {
        RZE_FUZZ_CHECK(frequency == a->first && entry.bandwidth == a->second.bandwidth &&
                           frequency == entry.frequency,
                       "a second read differs at " + std::to_string(frequency));
        ++a;
    }
    CheckPlanOn(licence);
}

} // namespace
} // namespace rze::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rze::fuzz;
    ByteReader input(data, size);
    const std::uint8_t choice = input.Byte();
    CheckFile(choice, input.Rest());
    return 0;
}
