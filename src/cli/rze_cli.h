#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace rze {

class ChannelRecorder;

// Makes the printed sheet of a plan for "rze sheet". Its page is laid out with Qt, which the
// tool itself does without: a program built with Qt hands in a maker.
class SheetMaker {
public:
    virtual ~SheetMaker() = default;
    // Reads the plan's channels and bytes; raises what ReadFreq raises.
    virtual void Read(const std::u16string& plan, ChannelRecorder* recorder) = 0;
    // The licence check's findings for the sheet, one line each, after the summary of what the
    // plan was checked against (empty when no licence list was read).
    virtual void SetLicenceCheck(const std::u16string& summary,
                                 const std::vector<std::u16string>& findings) = 0;
    // Writes the sheet of the plan read as a PDF; raises InOutError.
    virtual void WritePdf(const std::u16string& out) = 0;
};
using SheetMakerFactory = std::unique_ptr<SheetMaker> (*)();

// Runs the command-line tool with its arguments (without the program name) and returns the
// exit status: 0 success, 1 a failing command, 2 a usage error.
// Without a sheet maker, "rze sheet" says that it is not available.
int RunRze(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, SheetMakerFactory make_sheet = nullptr);

} // namespace rze
