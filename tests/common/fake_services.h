#pragma once

#include "base/errors.h"
#include "shell/commands/clipboard_source.h"
#include "shell/dialogs/error_report.h"
#include "shell/dialogs/file_dialogs.h"
#include "shell/dialogs/unsaved_changes_question.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// Stand-ins for the desktop services of the main window: they answer at once and remember
// what the window asked and showed.
namespace rze::testing {

class FakeFileDialogs final : public FileDialogs {
public:
    // The next dialog returns this answer; nothing queued means the user cancels.
    void Choose(const QString& path, int filter_index = 0) {
        answers_.push_back({false, FileDialogAnswer{path, filter_index}});
    }
    void Cancel() { answers_.push_back({true, {}}); }

    std::optional<FileDialogAnswer> Ask(const FileDialogSetup& setup) override {
        setups.push_back(setup);
        if (answers_.empty()) {
            return std::nullopt;
        }
        const Queued next = answers_.front();
        answers_.pop_front();
        if (next.cancel) {
            return std::nullopt;
        }
        return next.answer;
    }

    // The next question before a file is replaced gets this answer; nothing queued means the
    // user replaces it, as saving did before there was a question.
    void AnswerReplace(bool replace) { replace_answers_.push_back(replace); }

    bool ConfirmReplace(const std::u16string& path) override {
        replace_asked.push_back(path);
        if (replace_answers_.empty()) {
            return true;
        }
        const bool next = replace_answers_.front();
        replace_answers_.pop_front();
        return next;
    }

    std::vector<FileDialogSetup> setups;
    // The path of each file the user was asked to replace.
    std::vector<std::u16string> replace_asked;

private:
    // A plain pair instead of an optional: GCC 12 at -O2 wrongly warns that a copied optional
    // holding a QString may be uninitialised.
    struct Queued {
        bool cancel;
        FileDialogAnswer answer;
    };
    std::deque<Queued> answers_;
    std::deque<bool> replace_answers_;
};

class RecordingErrorReporter final : public ErrorReporter {
public:
    void ShowError(const QString& text) override { shown << text; }
    QStringList shown;
};

class FakeClipboard final : public ClipboardSource {
public:
    std::u16string Text() override {
        if (fails) {
            throw Error(u"Cannot open clipboard: Access is denied");
        }
        return text;
    }
    void SetText(const std::u16string& copied) override {
        if (fails) {
            throw Error(u"Cannot open clipboard: Access is denied");
        }
        text = copied;
    }
    std::u16string text;
    bool fails = false;
};

class FakeUnsavedChangesQuestion final : public UnsavedChangesQuestion {
public:
    // The next question gets this answer; nothing queued means the user discards the changes.
    void Answer(UnsavedChangesAnswer answer) { answers_.push_back(answer); }

    UnsavedChangesAnswer Ask(const std::u16string& file_name) override {
        asked.push_back(file_name);
        if (answers_.empty()) {
            return UnsavedChangesAnswer::kDiscard;
        }
        const UnsavedChangesAnswer next = answers_.front();
        answers_.pop_front();
        return next;
    }

    // The next question about a file read in part gets this answer (false: Cancel).
    void AnswerReplace(bool replace) { replace_answers_.push_back(replace); }

    bool ReplacePartlyRead(const std::u16string& file_name, int channels,
                           std::int64_t line) override {
        replace_asked.push_back({file_name, channels, line});
        if (replace_answers_.empty()) {
            return false;
        }
        const bool next = replace_answers_.front();
        replace_answers_.pop_front();
        return next;
    }

    // The next question about a file that changed on disk gets this answer (nothing queued:
    // Cancel).
    void AnswerReplaceChanged(bool replace) { changed_answers_.push_back(replace); }

    bool ReplaceChangedFile(const std::u16string& file_name, FileChangeOnDisk change) override {
        changed_asked.push_back({file_name, change});
        return Next(changed_answers_, false);
    }

    // The next question when the settings cannot be written at close gets this answer (nothing
    // queued: Cancel).
    void AnswerCloseWithoutSettings(bool close) { close_answers_.push_back(close); }

    bool CloseWithoutSettings(const std::u16string& error) override {
        close_asked.push_back(error);
        return Next(close_answers_, false);
    }

    // The next question about what Save writes otherwise gets this answer (nothing queued:
    // Save).
    void AnswerWritingOtherwise(bool save) { leaving_out_answers_.push_back(save); }

    bool SaveWritingOtherwise(const std::vector<std::u16string>& notes) override {
        written_otherwise_asked.push_back(notes);
        if (leaving_out_answers_.empty()) {
            return true;
        }
        const bool next = leaving_out_answers_.front();
        leaving_out_answers_.pop_front();
        return next;
    }

    // The next question before a plan sheet gets this answer (nothing queued: Cancel).
    void AnswerSaveBeforeSheet(bool save) { sheet_answers_.push_back(save); }

    bool SaveBeforeSheet(const std::u16string& file_name) override {
        sheet_asked.push_back(file_name);
        if (sheet_answers_.empty()) {
            return false;
        }
        const bool next = sheet_answers_.front();
        sheet_answers_.pop_front();
        return next;
    }

    // The file name of each question asked.
    std::vector<std::u16string> asked;
    std::vector<std::u16string> sheet_asked;

    std::vector<std::vector<std::u16string>> written_otherwise_asked;

    struct ReplaceQuestion {
        std::u16string file_name;
        int channels;
        std::int64_t line;
        bool operator==(const ReplaceQuestion&) const = default;
    };
    std::vector<ReplaceQuestion> replace_asked;

    struct ChangedQuestion {
        std::u16string file_name;
        FileChangeOnDisk change;
        bool operator==(const ChangedQuestion&) const = default;
    };
    std::vector<ChangedQuestion> changed_asked;
    // The error each question at close showed.
    std::vector<std::u16string> close_asked;

private:
    static bool Next(std::deque<bool>& answers, bool otherwise) {
        if (answers.empty()) {
            return otherwise;
        }
        const bool next = answers.front();
        answers.pop_front();
        return next;
    }

    std::deque<UnsavedChangesAnswer> answers_;
    std::deque<bool> replace_answers_;
    std::deque<bool> leaving_out_answers_;
    std::deque<bool> sheet_answers_;
    std::deque<bool> changed_answers_;
    std::deque<bool> close_answers_;
};

// The stand-ins that a window test gives the main window, for fixtures to inherit: the window,
// a member of the fixture, is made after them and ends before them.
struct FakeWindowServices {
    FakeFileDialogs dialogs_;
    RecordingErrorReporter errors_;
    FakeClipboard clipboard_;
    FakeUnsavedChangesQuestion question_;
};

} // namespace rze::testing
