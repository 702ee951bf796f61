#pragma once

#include "plan_sheet/plan_sheet.h"
#include "platform/file_ops.h"
#include "shell/commands/main_menu.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QPrintPreviewDialog;

// The File menu's commands on whole plans beside Open and Save: comparing the table with a
// file, CSV export and import, and the plan sheet printed or as PDF.
namespace rze {

class FileDialogs;
class TfRiri_UHF_Radio;

class PlanFileCommands final : public QObject {
    Q_OBJECT

public:
    // `file_dialogs` and `file_ops` must outlive this object.
    PlanFileCommands(TfRiri_UHF_Radio& window, FileDialogs& file_dialogs, const FileOps& file_ops);

    // The File menu's rows of the commands below.
    MenuItems MenuRows();

    // Compares the table as Save would write it with a file: the channels that differ go to
    // the Log, one line each, and their rows are marked until the next edit.
    void CompareWithFile();
    // Writes the channels the table would save as a CSV table.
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

    TfRiri_UHF_Radio& window_;
    FileDialogs& file_dialogs_;
    const FileOps& file_ops_;
    std::function<void(QPrintPreviewDialog&)> run_preview_;
};

} // namespace rze
