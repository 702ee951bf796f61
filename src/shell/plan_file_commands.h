#pragma once

#include "plan_sheet/plan_sheet.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QAction;
class QMenu;
class QPrintPreviewDialog;

// The File menu's commands on whole plans beside Open and Save: comparing the table with a
// file, CSV export and import, the plan sheet printed or as PDF, and the recent files.
namespace rze {

class TfRiri_UHF_Radio;

class PlanFileCommands final : public QObject {
    Q_OBJECT

public:
    // The most recent files the menu lists.
    static constexpr int kMostRecentFiles = 5;

    // Adds the recent files to the window's File menu, before Exit; the menu table holds the
    // other items, which run the commands below.
    explicit PlanFileCommands(TfRiri_UHF_Radio& window);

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
    // Opens a file of the recent list; a file that no longer exists is reported as Open
    // reports it and leaves the list.
    void OpenRecent(const QString& path);

    // Puts a file just opened or saved at the top of the recent list, and keeps the list in
    // the settings file.
    void Remember(const std::u16string& path);
    QStringList RecentFiles();

    // Runs the print preview; the standard one shows it modally. Tests replace it.
    void SetPreviewRunner(std::function<void(QPrintPreviewDialog&)> runner) {
        run_preview_ = std::move(runner);
    }

private:
    // Loads the list from the settings file once its path is known.
    void LoadRecentFiles();
    void StoreRecentFiles();
    void ShowRecentFiles();
    // The sheet describes the file: a table with unsaved changes must be saved first.
    void RequireSavedPlan() const;
    // The sheet of the current file, with the licence check's findings when a list is loaded.
    PlanSheet CurrentSheet() const;

    TfRiri_UHF_Radio& window_;
    QMenu& menu_;
    QAction* recent_separator_ = nullptr;
    QList<QAction*> recent_items_;
    QStringList recent_;
    bool recent_loaded_ = false;
    std::function<void(QPrintPreviewDialog&)> run_preview_;
};

} // namespace rze
