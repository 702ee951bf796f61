#pragma once

#include "exchange/file_reading.h"
#include "plan_sheet/plan_sheet.h"
#include "platform/file_ops.h"
#include "shell/commands/command_links.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QPrintPreviewDialog;

// The File menu's commands on whole plans beside Open and Save: comparing the table with a
// file, CSV export and import, and the plan sheet printed or as PDF.
namespace rze {

class ChannelGridView;
class FileDialogs;
class LicenceChecking;
class PlanDocument;

class PlanFileCommands final : public QObject {
    Q_OBJECT

public:
    // The comparison marks the rows of `grid`; the plan sheet lists the findings of `licence`.
    // Everything named must outlive this object.
    PlanFileCommands(CommandLinks links, ChannelGridView& grid, PlanDocument& document,
                     const LicenceChecking& licence, FileDialogs& file_dialogs,
                     const FileOps& file_ops);

    // The File menu's rows of the commands below.
    Commands MenuRows();

    // Compares the table as Save would write it with a file: the channels that differ go to
    // the Log, one line each, and their rows are marked until the next edit.
    void CompareWithFile();
    // CompareWithFile's comparison with the channels `file` gives, which `path` names in the Log
    // and the status line (a file, or a kept version of one).
    void ShowComparison(const ReceiverChannels& file, const std::u16string& path);
    // Writes the channels the table would save as a CSV table, after the question Save asks
    // when they differ from what the table shows.
    void ExportCsv();
    // Replaces the table with the channels of a CSV table, as one undo step; channels that the
    // table would save otherwise are named in the Log.
    void ImportCsv();
    // The plan sheet of the current file, previewed and printed.
    void Print();
    // The plan sheet of the current file as a PDF.
    void ExportPdf();
    // Runs the print preview; the standard one shows it modally. Tests replace it.
    void SetPreviewRunner(std::function<void(QPrintPreviewDialog&)> runner) {
        run_preview_ = std::move(runner);
    }

private:
    // Ends the typing in a cell, so that the commands see the table with it.
    void FinishTyping() const;
    // The sheet describes the file: a table with unsaved changes is offered to be saved
    // first. True when the file holds the table; false when the user cancelled.
    bool SettleSavedPlan() const;
    // The sheet of the current file, with the licence check's findings when a list is loaded.
    PlanSheet CurrentSheet() const;

    CommandLinks links_;
    ChannelGridView& grid_;
    PlanDocument& document_;
    const LicenceChecking& licence_;
    FileDialogs& file_dialogs_;
    const FileOps& file_ops_;
    std::function<void(QPrintPreviewDialog&)> run_preview_;
};

} // namespace rze
