#pragma once

#include "cli/check_request.h"
#include "cli/plan_io.h"
#include "cli/said.h"
#include "exchange/frequency_line.h"
#include "exchange/receiver_channels.h"
#include "exchange/save_account.h"
#include "licence/licence_check.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What "check" finds, told to a printer: as lines for people (check_commands.cpp) or as one
// JSON document for scripts (check_json.cpp). The check decides what is said and in which
// order; a printer only how.
namespace rze {

// A line that sets a channel an earlier line set: that line and the value it gave.
struct Replacement {
    std::int64_t line = 0;
    long double value = 0;
};

// The channels a file sets, after its lines.
struct ChannelsSetSummary {
    int count = 0;
    std::vector<std::string> channels; // "L1", "L2", "L5"
    std::string runs;                  // "L1-L2, L5"
    bool read_to_end = true;
    // The editor lists bank M before bank L for this plan, as its Save writes them.
    bool banks_exchanged = false;
};

// The texts both printers give (check_commands.cpp), to a person in the user's language and to
// a script in English: a line's verdict, "sets L1 to 462.1250, replacing 461.0250 of line 1";
// the note on a line that lone carriage returns ran together; the note on a plan whose banks L
// and M the editor exchanges.
std::string LineVerdictText(const LineOutcome& outcome, const std::optional<Replacement>& replaced,
                            Speech speech);
std::string RunTogetherText(Speech speech);
// The note on a line whose name is read as another channel ("M0" as L9).
std::string NameMisreadText(const LineOutcome& outcome, Speech speech);
std::string BanksExchangedText(int count, Speech speech);
// "3 channels set (L1-L2, L5)", ", read ended by an error" after a read that did not end.
std::string ChannelsSetText(const ChannelsSetSummary& summary, Speech speech);

class CheckPrinter {
public:
    virtual ~CheckPrinter() = default;
    // A licence list could not be read, or holds several licences of which none was chosen;
    // nothing else follows.
    virtual void LicenceError(const LicenceFailure& failure) = 0;
    virtual void BeginFile(const std::string& file) = 0;
    // One line of the file as the reader meets it.
    virtual void Line(std::int64_t number, const LineOutcome& outcome,
                      const std::optional<Replacement>& replaced) = 0;
    // The read stopped at an error (at `failure.line` when it is in a line's text).
    virtual void ReadError(const ReadFailure& failure) = 0;
    virtual void ChannelsSet(const ChannelsSetSummary& summary) = 0;
    virtual void Rename(const RenameRun& run) = 0;
    virtual void Finding(const rze::Finding& finding) = 0;
    // "25 of 27 channels on the licence".
    virtual void OnLicence(const PlanCheck& check) = 0;
    virtual void EndFile() = 0;
    // After the last file.
    virtual void Finish() = 0;
};

// The JSON printer of check_json.cpp; `licences` are the lists the check reads.
std::unique_ptr<CheckPrinter> MakeJsonCheckPrinter(std::ostream& out,
                                                   const std::vector<std::string>& licences);

} // namespace rze
