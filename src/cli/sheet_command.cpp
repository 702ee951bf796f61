// sheet: the printed sheet of a plan, with the findings of the check that its options ask for.
#include "base/list_of.h"
#include "base/phrase.h"
#include "base/unicode.h"
#include "cli/check_request.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/plan_io.h"
#include "cli/said.h"
#include "cli/usage_error.h"
#include "licence/licence.h"
#include "support/path_routines.h"

#include <cstddef>
#include <ostream>

namespace rze {

// The plan sheet of PLAN as a PDF in OUT; with a licence list (or band edges or a raster) the
// sheet shows the check's findings, as "rze check" gives them. Findings do not fail the sheet.
int RunSheet(const Invocation& call) {
    const CheckRequest request = ParseCheckRequest(call.operands);
    // A sheet is a PDF: there is nothing to give as JSON.
    if (request.json) {
        ThrowUnknownOption("--json");
    }
    RequireOperands(call.command, request.files);
    RequireOutOtherThanPlan(call.command.name, request.files[0], request.files[1]);
    std::ostream& err = call.err;
    if (call.make_sheet == nullptr) {
        err << "rze: "
            << SayUtf8(RZE_PHRASE("RzeSheet", "%1: not available: this rze was built without Qt, "
                                              "which lays out the page."),
                       {call.command.name})
            << '\n';
        return 1;
    }
    const std::string& plan_file = request.files[0];
    const std::string& out_file = request.files[1];
    Licence licence;
    if (const int status = ReadLicences(request, licence, err); status != 0) {
        return status;
    }
    const std::unique_ptr<SheetMaker> maker = call.make_sheet();
    ChannelRecorder counter;
    if (!ReadPlanReporting(plan_file, counter, err,
                           [&] { maker->Read(FromUtf8(plan_file), &counter); })) {
        return 1;
    }
    const bool has_licence = !request.licences.empty();
    if (has_licence || request.options.band || request.options.raster) {
        // The channels the sheet shows, named as the file names them.
        const PlanCheck check =
            CheckChannels(counter.Values(), has_licence ? &licence : nullptr, request.options);
        std::u16string summary;
        if (has_licence) {
            std::vector<std::u16string> names;
            for (const std::string& list : request.licences) {
                names.push_back(ExtractFileName(FromUtf8(list)));
            }
            const std::u16string lists = JoinedList(names);
            // "25 of 27 channels on the licence (list.txt)".
            summary = Say(RZE_PHRASE("RzeSheet", "%1 (%2)"), {OnLicenceSummary(check), lists});
        }
        std::vector<std::u16string> findings;
        for (const auto& finding : check.findings) {
            findings.push_back(FindingLine(finding));
        }
        maker->SetLicenceCheck(summary, findings);
    }
    try {
        maker->WritePdf(OutPath(out_file));
    } catch (const Error& error) {
        ReportError(err, OutName(out_file), error);
        return 1;
    }
    return 0;
}

} // namespace rze
