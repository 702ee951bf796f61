/*
 * Runs the plan's Open and Save against the channel table, undo history, dialogs and status that
 * arrive through links_. Each goes through the history as one step that marks path_ as stored, so
 * HasUnsavedChanges is the history's answer for path_. A read that stops partway is kept in
 * partly_read_, so a later Save to that file asks first. file_channels_ holds the channels last
 * read or written, against which a save's renamed channels are reported. SettleUnsavedChanges
 * guards anything that would replace the table.
 */
#include "plan_document.h"

#include "base/errors.h"
#include "base/text_basics.h"
#include "channel_plan/channel_table.h"
#include "exchange/channel_names.h"
#include "file_choice.h"
#include "platform/qt/qt_text.h"
#include "support/path_routines.h"
#include "table_history.h"
#include "unsaved_changes_question.h"

namespace rze {

namespace {

const QString kOpenTitle = QStringLiteral("Open From Frequency List File");
const QString kSaveTitle = QStringLiteral("Save to Frequency List File");
const QString kDefaultSuffix = QStringLiteral("frq");

// Passes the status texts on and keeps the last one.
class LastStatus final : public StatusSink {
public:
    explicit LastStatus(StatusSink& status) : status_(status) {}
    void Stat(const std::u16string& text) override {
        last_ = text;
        status_.Stat(text);
    }
    const std::u16string& last() const { return last_; }

private:
    StatusSink& status_;
    std::u16string last_;
};

} // namespace

PlanDocument::PlanDocument(Links links) : links_(std::move(links)) {}

bool PlanDocument::HasUnsavedChanges() const {
    return links_.history.IsModified(path_);
}

// True when the caller may go on: nothing unsaved, a save that left nothing unsaved, or Discard;
// Cancel and a cancelled save give false.
bool PlanDocument::SettleUnsavedChanges() {
    // Ends the edit still being typed first, so the check below counts it.
    links_.history.FinishTyping();
    if (!HasUnsavedChanges()) {
        return true;
    }
    switch (links_.unsaved_changes.Ask(path_)) {
    case UnsavedChangesAnswer::kSave:
        SaveFile(true);
        // A cancelled save leaves the changes; a failed one has raised.
        return !HasUnsavedChanges();
    case UnsavedChangesAnswer::kDiscard:
        return true;
    case UnsavedChangesAnswer::kCancel:
        break;
    }
    return false;
}

// Gives the chosen path, or nullopt when the dialog is cancelled; the dialog starts in the plan's
// folder with its name, and filter_index carries the chosen filter in and out, kept apart for Open
// and for Save.
std::optional<std::u16string>
PlanDocument::AskFrequencyFile(FileDialogKind kind, const QString& title, int& filter_index) {
    FileDialogSetup setup;
    setup.kind = kind;
    setup.title = title;
    setup.filters = FrequencyFileFilters();
    setup.filter_index = filter_index;
    setup.default_suffix = kDefaultSuffix;
    setup.folder = ToQString(ExtractFilePath(path_));
    setup.file_name = ToQString(ExtractFileName(path_));
    // Save replaces the plan's own file without a question, and asks before any other.
    const std::optional<ChosenFile> chosen = ChooseFile(links_.file_dialogs, setup, path_);
    if (!chosen) {
        return std::nullopt;
    }
    filter_index = chosen->filter_index;
    return chosen->path;
}

// Asks about unsaved changes before the file dialog, so a Cancel there leaves the table and its
// file as they are.
void PlanDocument::Open() {
    if (!SettleUnsavedChanges()) {
        return;
    }
    // The table is emptied only once a file has been chosen: cancelling keeps it.
    const std::optional<std::u16string> path =
        AskFrequencyFile(FileDialogKind::kOpen, kOpenTitle, open_filter_index_);
    if (!path) {
        return;
    }
    OpenPath(*path);
}

void PlanDocument::OpenPath(const std::u16string& path) {
    links_.show_top();
    // One step with the file name: undoing it gives back the plan and the file it came from.
    links_.history.ChangeFile(QStringLiteral("Open"), path_, path, [this, &path] {
        path_ = path;
        // A read ended by an error leaves what the file gave so far, which counts as the
        // file's content: nothing then asks to save those rows; Save asks before it replaces
        // the file with them.
        try {
            ReadFile(path_, true);
        } catch (...) {
            links_.history.MarkStored(path_);
            throw;
        }
        links_.history.MarkStored(path_);
    });
    // Reached only when the step ran without raising, so a failed read reports no opened file.
    links_.opened(path_);
}

void PlanDocument::ReadAtStart(const std::u16string& path) {
    ReadFile(path, false);
}

// as_open picks OpenFrequencyList for the Open command and ReadFrequencyList for the file given at
// start. On an Error it records a partial read when a line was reached, reports it to the status
// and the Log, and rethrows; a full read of the same path clears that record.
void PlanDocument::ReadFile(const std::u16string& path, bool as_open) {
    FrequencyListRead found;
    try {
        if (as_open) {
            OpenFrequencyList(links_.cells, path, links_.status, found);
        } else {
            ReadFrequencyList(links_.cells, path, links_.status, found);
        }
    } catch (const Error& error) {
        // A stopped_at_line of 0 means no line was read, so no partial read is kept and the
        // message only says the file cannot be read.
        if (found.stopped_at_line != 0) {
            partly_read_ = PartlyRead{path, CountValidRows(links_.cells), found.stopped_at_line};
            Report(u"The read of " + path + u" stopped at line " +
                   IntToZeroPadded(partly_read_->line, 0) + u": " + error.message());
        } else {
            Report(u"Cannot read " + path + u": " + error.message());
        }
        throw;
    }
    if (partly_read_ && partly_read_->path == path) {
        partly_read_.reset();
    }
    // Only a read that ended without error replaces the channels that later save notes compare
    // against.
    file_channels_ = std::move(found.channels);
}

void PlanDocument::Save() {
    SaveFile(false);
}

// True when nothing is left unsaved; false when the user declines to save first or the save leaves
// changes, as a cancelled dialog does.
bool PlanDocument::SaveBeforeShowingTheFile() {
    links_.history.FinishTyping();
    if (!HasUnsavedChanges()) {
        return true;
    }
    if (!links_.unsaved_changes.SaveBeforeSheet(path_)) {
        return false;
    }
    Save();
    return !HasUnsavedChanges();
}

// on_the_way_out is true only when called from SettleUnsavedChanges; each early return below
// leaves the changes unsaved.
void PlanDocument::SaveFile(bool on_the_way_out) {
    links_.history.FinishTyping();
    if (!links_.confirm_save()) {
        return;
    }
    const std::optional<std::u16string> path =
        AskFrequencyFile(FileDialogKind::kSave, kSaveTitle, save_filter_index_);
    if (!path) {
        return;
    }
    // Saving over the file whose read stopped partway asks first, with the rows it gave and the
    // line where it stopped; a No ends the save.
    if (partly_read_ && partly_read_->path == *path &&
        !links_.unsaved_changes.ReplacePartlyRead(*path, partly_read_->channels,
                                                  partly_read_->line)) {
        return;
    }
    // Both lists are taken before the step below, whose save changes the cells.
    const std::vector<std::u16string> left_out = RowsSaveLeavesOut(links_.cells);
    // The Log that would name them goes with the window.
    if (on_the_way_out && !left_out.empty() &&
        !links_.unsaved_changes.SaveLeavingOut(*path, left_out)) {
        return;
    }
    links_.show_top();
    const std::vector<std::u16string> shortened = RowsSaveShortens(links_.cells);
    // Wraps the status so the save's last message can go into the notes afterwards.
    LastStatus status(links_.status);
    // The step holds what Save's Pack changed.
    links_.history.Change(QStringLiteral("Save"), [this, &path, &status] {
        path_ = *path;
        SaveFrequencyList(links_.cells, path_, status, links_.file_ops);
        links_.history.MarkStored(path_);
    });
    // The file now holds the table, so its partial read no longer applies.
    if (partly_read_ && partly_read_->path == *path) {
        partly_read_.reset();
    }
    ReportSaveNotes(*path, left_out, shortened, status.last());
    links_.saved(path_);
}

void PlanDocument::ReportSaveNotes(const std::u16string& path,
                                   const std::vector<std::u16string>& left_out,
                                   const std::vector<std::u16string>& shortened,
                                   const std::u16string& saved_status) {
    // Renames are found between the channels the file had before and those just written; the
    // written ones then become the base for the next save.
    std::vector<FileChannel> written = WrittenChannels(links_.cells);
    const std::u16string renamed = RenamedChannelsNote(file_channels_, written);
    file_channels_ = std::move(written);
    const std::u16string notes = SaveNotes(CountValidRows(links_.cells), ExtractFileName(path),
                                           left_out, renamed, saved_status, shortened);
    if (!notes.empty()) {
        Report(notes);
    }
}

// Every report goes both to the status line and to the Log.
void PlanDocument::Report(const std::u16string& text) {
    links_.status.Stat(text);
    links_.log(text);
}

} // namespace rze
