#include "shell/document/plan_document.h"

#include "base/errors.h"
#include "base/text_basics.h"
#include "channel_plan/channel_table.h"
#include "exchange/channel_names.h"
#include "exchange/status_sink.h"
#include "platform/qt/qt_text.h"
#include "shell/dialogs/file_choice.h"
#include "shell/dialogs/unsaved_changes_question.h"
#include "shell/document/table_history.h"
#include "shell/looks/path_wrapping.h"
#include "support/path_routines.h"
#include "support/plan_versions.h"

#include <QCoreApplication>

namespace rze {

namespace {

// The extension of a file's name, the same in every language.
const QString kDefaultSuffix = QStringLiteral("frq");

// The status line as the file routines below the window see it: their texts pass on to it, and
// the last one is kept.
class LastStatus final : public StatusSink {
public:
    explicit LastStatus(const std::function<void(const QString&)>& status) : status_(status) {}
    void Stat(const std::u16string& text) override {
        last_ = text;
        status_(ToQString(text));
    }
    const std::u16string& last() const { return last_; }

private:
    const std::function<void(const QString&)>& status_;
    std::u16string last_;
};

} // namespace

PlanDocument::PlanDocument(Links links) : links_(std::move(links)) {}

bool PlanDocument::HasUnsavedChanges() const {
    return links_.history.IsModified(path_);
}

bool PlanDocument::SettleUnsavedChanges() {
    links_.history.FinishTyping();
    if (!HasUnsavedChanges()) {
        return true;
    }
    switch (links_.unsaved_changes.Ask(path_)) {
    case UnsavedChangesAnswer::kSave:
        SaveFile();
        // A cancelled save leaves the changes; a failed one has raised.
        return !HasUnsavedChanges();
    case UnsavedChangesAnswer::kDiscard:
        return true;
    case UnsavedChangesAnswer::kCancel:
        break;
    }
    return false;
}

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

void PlanDocument::Open() {
    if (!SettleUnsavedChanges()) {
        return;
    }
    // The table is emptied only once a file has been chosen: cancelling keeps it.
    const std::optional<std::u16string> path = AskFrequencyFile(
        FileDialogKind::kOpen, tr("Open From Frequency List File"), open_filter_index_);
    if (!path) {
        return;
    }
    OpenPath(*path);
}

void PlanDocument::OpenPath(const std::u16string& path) {
    // Another plan begins at its first channel, wherever the cursor stood in the last one.
    links_.cells.SetCurrentRow(kFirstChannelRow);
    links_.show_top();
    // One step with the file name: undoing it gives back the plan and the file it came from.
    const QString step = tr("Open", "the name of an undo step");
    links_.history.ChangeFile(step, path_, path, [this, &path] {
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
    links_.opened(path_);
}

void PlanDocument::ReadAtStart(const std::u16string& path) {
    ReadFile(path, false);
}

void PlanDocument::MissingAtStart(const std::u16string& path) {
    // Not looked at again: start-up has just found nothing there, or a drive that is not ready.
    Remember(path, KnownFile{});
}

void PlanDocument::RestorePath(const std::u16string& path) {
    path_ = path;
    links_.plan_file(PlanFile() != nullptr ? std::optional<FileReading>(*PlanFile())
                                           : std::nullopt);
}

void PlanDocument::ReadFile(const std::u16string& path, bool as_open) {
    // Looked at before the read: a change while it runs is a change Save asks about.
    KnownFile known;
    known.on_disk = IdentifyFile(path);
    FrequencyListRead found;
    LastStatus status(links_.status);
    try {
        if (as_open) {
            OpenFrequencyList(links_.cells, path, status, found);
        } else {
            ReadFrequencyList(links_.cells, path, status, found);
        }
    } catch (const Error& error) {
        known.reading = found.reading;
        if (found.stopped_at_line != 0) {
            known.partly_read = PartlyRead{CountValidRows(links_.cells), found.stopped_at_line};
        }
        Remember(path, std::move(known));
        if (found.stopped_at_line != 0) {
            Report(tr("The read of %1 stopped at line %2: %3")
                       .arg(PathInText(path), ToQString(DecimalText(found.stopped_at_line)),
                            ToQString(error.message())));
            // What the read passed over and never reached is told as after a whole read.
            LogSaveNotes(path, found.reading);
        } else {
            Report(tr("Cannot read %1: %2").arg(PathInText(path), ToQString(error.message())));
        }
        throw;
    }
    // A whole read replaces all that was known of the file, a read that stopped early included.
    known.reading = found.reading;
    Remember(path, std::move(known));
    LogSaveNotes(path, found.reading);
}

void PlanDocument::LogSaveNotes(const std::u16string& path, const FileReading& file) {
    const std::vector<std::u16string> notes =
        SaveAccountNotes(AccountOfSave(links_.cells, &file), NumberForm::kLocale);
    if (notes.empty()) {
        return;
    }
    links_.log(tr("A Save of this plan writes it otherwise than %1 holds it:")
                   .arg(ToQString(ExtractFileName(path))));
    for (const std::u16string& note : notes) {
        links_.log(QStringLiteral("  ") + ToQString(note));
    }
}

void PlanDocument::Remember(const std::u16string& path, KnownFile file) {
    known_files_[path] = std::move(file);
    if (path == path_) {
        RestorePath(path);
    }
}

const PlanDocument::KnownFile* PlanDocument::Known(const std::u16string& path) const {
    const auto known = known_files_.find(path);
    return known != known_files_.end() ? &known->second : nullptr;
}

const FileReading* PlanDocument::PlanFile() const {
    const KnownFile* known = Known(path_);
    return known != nullptr && known->reading ? &*known->reading : nullptr;
}

bool PlanDocument::MayReplaceOnDisk(const std::u16string& path) {
    const KnownFile* known = Known(path);
    if (known == nullptr) {
        return true;
    }
    const FileIdentity now = IdentifyFile(path);
    // A file gone since is written anew: nothing of it is lost.
    if (now.state == FileIdentity::State::kAbsent || SameFileIdentity(known->on_disk, now)) {
        return true;
    }
    return links_.unsaved_changes.ReplaceChangedFile(
        path, known->on_disk.state == FileIdentity::State::kAbsent ? FileChangeOnDisk::kAppeared
                                                                   : FileChangeOnDisk::kChanged);
}

void PlanDocument::Save() {
    SaveFile();
}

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

void PlanDocument::SaveFile() {
    links_.history.FinishTyping();
    // Save's Pack changes nothing that the account tells.
    const SaveAccount account = AccountOfSave(links_.cells, PlanFile());
    // Whatever the file will hold otherwise than shown is told before it is written, the
    // licence findings beside it; without such notes, the findings alone are asked about.
    if (const std::vector<std::u16string> notes = NotesBeforeWriting(account); !notes.empty()) {
        if (!links_.unsaved_changes.SaveWritingOtherwise(notes)) {
            return;
        }
    } else if (!links_.confirm_save()) {
        return;
    }
    const std::optional<std::u16string> path = AskFrequencyFile(
        FileDialogKind::kSave, tr("Save to Frequency List File"), save_filter_index_);
    if (!path) {
        return;
    }
    if (const KnownFile* chosen = Known(*path);
        chosen != nullptr && chosen->partly_read &&
        !links_.unsaved_changes.ReplacePartlyRead(*path, chosen->partly_read->channels,
                                                  chosen->partly_read->line)) {
        return;
    }
    // The dialog has asked before it lets Save replace any other file.
    if (*path == path_ && !MayReplaceOnDisk(*path)) {
        return;
    }
    links_.show_top();
    // A version that cannot be kept is said and never stops the Save.
    if (const std::optional<std::u16string> note = links_.versions.KeepBeforeSave(*path)) {
        links_.log(ToQString(*note));
    }
    LastStatus status(links_.status);
    // The step holds what Save's Pack changed.
    const QString step = tr("Save", "the name of an undo step");
    links_.history.Change(step, [this, &path, &status] {
        path_ = *path;
        SaveFrequencyList(links_.cells, path_, status, links_.file_ops);
        links_.history.MarkStored(path_);
    });
    ReportSaveNotes(*path, account, status.last());
    links_.saved(path_);
}

std::vector<std::u16string> PlanDocument::NotesBeforeWriting(const SaveAccount& account) const {
    std::vector<std::u16string> notes = SaveAccountNotes(account, NumberForm::kLocale);
    for (std::u16string& row : links_.split_rows()) {
        notes.push_back(std::move(row));
    }
    if (!notes.empty()) {
        for (std::u16string& finding : links_.save_findings()) {
            notes.push_back(std::move(finding));
        }
    }
    return notes;
}

bool PlanDocument::ConfirmWritingOtherwise() {
    links_.history.FinishTyping();
    const std::vector<std::u16string> notes =
        NotesBeforeWriting(AccountOfSave(links_.cells, PlanFile()));
    return notes.empty() || links_.unsaved_changes.SaveWritingOtherwise(notes);
}

void PlanDocument::ReportSaveNotes(const std::u16string& path, const SaveAccount& account,
                                   const std::u16string& saved_status) {
    int saved_channels = 0;
    for (const RowAccount& entry : account.rows) {
        saved_channels += entry.channel != 0 ? 1 : 0;
    }
    const std::u16string notes = SaveNotes(
        saved_channels, ExtractFileName(path), RowsSaveLeavesOut(account),
        RenamedBySaveText(account), saved_status, RowsSaveShortens(account, NumberForm::kLocale));
    if (!notes.empty()) {
        Report(ToQString(notes));
    }
    // The file now holds what was written, under the names it was written as, and the next
    // Save compares with the file as this one left it.
    KnownFile written;
    written.reading.emplace().channels = account.written;
    written.on_disk = IdentifyFile(path);
    Remember(path, std::move(written));
}

void PlanDocument::Report(const QString& text) {
    links_.status(text);
    links_.log(text);
}

} // namespace rze
