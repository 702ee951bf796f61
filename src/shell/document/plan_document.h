#pragma once

#include "exchange/frequency_file.h"
#include "exchange/save_account.h"
#include "platform/file_identity.h"
#include "platform/file_ops.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The plan being edited as a file: which file it is, what the last read of it found, and the
// workflow of Open, Save and the question about unsaved changes. The table stays in the window's
// grid; the history records every change of it and knows whether it differs from the file.
namespace rze {

class CellStore;
class FileDialogs;
enum class FileDialogKind;
class TableHistory;
class UnsavedChangesQuestion;
class VersionStore;

class PlanDocument {
    Q_DECLARE_TR_FUNCTIONS(PlanDocument)

public:
    // What the document needs from the window and the desktop; everything named must outlive it.
    struct Links {
        CellStore& cells;
        TableHistory& history;
        FileDialogs& file_dialogs;
        UnsavedChangesQuestion& unsaved_changes;
        const FileOps& file_ops;
        // The status line's text, and a line for the Log.
        std::function<void(const QString&)> status;
        std::function<void(const QString&)> log;
        // The command changed the table as a whole: it shows row 1 afterwards.
        std::function<void()> show_top;
        // Asked before Save writes a file that holds the plan as shown: true when it may go on.
        std::function<bool()> confirm_save;
        // The licence findings, one line each, for the question before a Save that writes
        // the plan otherwise than shown.
        std::function<std::vector<std::u16string>()> save_findings;
        // A file was opened, or saved (the path then names it).
        std::function<void(const std::u16string&)> opened;
        std::function<void(const std::u16string&)> saved;
        // The plan's file changed: what its read found, or what Save wrote.
        std::function<void(const std::optional<FileReading>&)> plan_file;
        // The rows that hold numbers the import split at a comma, one line for each text, for
        // the question before a Save: values nobody typed as such.
        std::function<std::vector<std::u16string>()> split_rows;
        // Keeps the plan that Save replaces, so that the Save can be taken back.
        const VersionStore& versions;
    };

    explicit PlanDocument(Links links);

    // Full path of the current frequency list file; Open and Save replace it with the file the
    // user chose, and undoing an Open restores the file it replaced (RestorePath).
    std::u16string& Path() { return path_; }
    const std::u16string& Path() const { return path_; }
    // Undo or redo of an Open: `path` is the current file again, and what Save compares with is
    // what was last read from or saved to that file.
    void RestorePath(const std::u16string& path);

    // True while the table differs from what was last opened or saved under Path().
    bool HasUnsavedChanges() const;
    // With unsaved changes, asks whether to save them first. True when the caller may go on:
    // nothing was changed, the user discarded the changes, or they were saved.
    bool SettleUnsavedChanges();

    // Open with its dialog, after settling unsaved changes; cancelling keeps the table.
    void Open();
    // Open without its dialog: the file the user named (a recent file). One undo step with the
    // file name; a read ended by an error counts as the file's content.
    void OpenPath(const std::u16string& path);
    // Save with its dialog; the table then counts as unchanged when the file was written.
    void Save();
    // Before something that shows the file rather than the table (the plan sheet): with
    // unsaved changes, offers to save them first. True when the file now holds the table.
    bool SaveBeforeShowingTheFile();
    // Before another command writes the channels Save would (Export CSV): asks Save's question
    // about what the table holds otherwise than it is written, when there is anything to ask.
    // True when the command may go on.
    [[nodiscard]] bool ConfirmWritingOtherwise();
    // The file start-up reads: its rows where the file puts them, no Clear All or Pack.
    void ReadAtStart(const std::u16string& path);
    // Start-up found no file at `path` and shows the preset under its name: a file that appears
    // there later is asked about before Save replaces it.
    void MissingAtStart(const std::u16string& path);

private:
    // Where a read that ended in an error stopped: Save asks before it replaces that file.
    struct PartlyRead {
        int channels = 0;
        std::int64_t line = 0;
    };
    // What the document knows of a file it read or saved: what the read found or Save wrote,
    // where the read stopped early, and the file as it stood on disk then.
    struct KnownFile {
        std::optional<FileReading> reading;
        std::optional<PartlyRead> partly_read;
        FileIdentity on_disk;
    };

    // Shows the file dialog for a frequency list at Path(). Once a file is confirmed, keeps the
    // file type chosen for the next time and gives the file's path; nothing on cancel. A save
    // asks before it replaces an existing file other than Path().
    std::optional<std::u16string> AskFrequencyFile(FileDialogKind kind, const QString& title,
                                                   int& filter_index);
    // Save: what the file would hold otherwise than shown is asked about first.
    void SaveFile();
    // The lines of the question before the table is written: the account's notes and the rows
    // split at a comma, then, when there are any, the licence findings.
    std::vector<std::u16string> NotesBeforeWriting(const SaveAccount& account) const;
    // Reads a frequency list file into the table (Open also empties and packs it). An error is
    // told in the status line and the log with the file and the line where it stopped; what
    // the next Save would write otherwise than the file holds goes to the log.
    void ReadFile(const std::u16string& path, bool as_open);
    // What is known of `path` from now on; the table shows it when it is the current file.
    void Remember(const std::u16string& path, KnownFile file);
    const KnownFile* Known(const std::u16string& path) const;
    // What the current file held when it was last read or saved; nothing when unknown.
    const FileReading* PlanFile() const;
    // Before Save replaces the plan's own file: true when it is as it was read or saved, gone,
    // or the user lets Save replace it all the same.
    bool MayReplaceOnDisk(const std::u16string& path);
    // Logs what a Save of the table now writes otherwise than `file`, what the read of `path`
    // found, holds.
    void LogSaveNotes(const std::u16string& path, const FileReading& file);
    // A status text that also goes to the log.
    void Report(const QString& text);
    // What the user may not expect of the saved file, from the account made before it was
    // written: rows it does not hold or holds otherwise, channels under other names.
    void ReportSaveNotes(const std::u16string& path, const SaveAccount& account,
                         const std::u16string& saved_status);

    Links links_;
    std::u16string path_;
    // Per file, what its last read found or what the last Save wrote there. Kept by path, so
    // that undoing an Open compares with the file that is current again.
    std::map<std::u16string, KnownFile> known_files_;
    // The file type each dialog shows next: the one last confirmed there.
    int open_filter_index_ = 0;
    int save_filter_index_ = 0;
};

} // namespace rze
