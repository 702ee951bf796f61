#pragma once

#include "licence/licence_check.h"
#include "profile/licence_settings.h"
#include "shell/commands/command_links.h"
#include "shell/dialogs/given_or_own.h"
#include "shell/dialogs/licence_dialogs.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;

// The licence check in the editor: File › Licence List... and Edit › Check Band and Raster...,
// the rows with findings marked in the table with the findings as their tooltips, the count of
// channels on the licence in the status bar, the question before a plan with findings is saved
// and the log of what was saved with which findings. A remembered list that cannot be read is a
// state of its own: the status bar says it, marked, and Save asks first. A list of several
// licences is read for the one the user chooses, remembered with the list. The marks follow every
// change of the table, undo and redo included, as they are worked out again from the table each
// time. Each command says in the status line what it did and lists the findings it made in the Log.
namespace rze {

class ChannelGridModel;
class ChannelGridView;
class FileDialogs;
class PlanDocument;

class LicenceChecking final : public QObject {
    Q_OBJECT

public:
    // Marks the rows of `grid` and shows its summary in `status_label`, the status line's place
    // for it; keeps the list and options in the file named by `settings_file` (the settings
    // file, empty until start-up knows it). `questions` may be null: the questions are then
    // asked with dialogs. Everything named must outlive this object.
    LicenceChecking(CommandLinks links, ChannelGridView& grid, QLabel& status_label,
                    const std::u16string& settings_file, const PlanDocument& document,
                    FileDialogs& file_dialogs, LicenceQuestions* questions);
    ~LicenceChecking() override;

    // Licence List... for the File menu, Check Band and Raster... for the Edit menu.
    Commands FileMenuRows();
    Commands EditMenuRows();

    // The commands; they raise errors, and the menu runs them through the window's RunCommand.
    void LicenceList1Click();
    void CheckBandRaster1Click();

    // Reads the remembered licence list and options from the settings file at start; a list
    // that cannot be read is logged, left unloaded and shown as unread until a list is read.
    void Restore(const std::u16string& settings_path);

    // Before Save: with findings on the plan (of the licence, the band or the raster), or a
    // remembered list that could not be read, asks whether to save all the same. True when the
    // save may go on.
    bool ConfirmSave();
    // What ConfirmSave would say, one line each: that the list could not be read, then the
    // findings.
    std::vector<std::u16string> SaveFindings();
    // After Save: logs the file with the findings it was saved with, listed unless the Log
    // lists them already from a check that found the same, or that it was saved unchecked.
    void Saved(const std::u16string& path);

    bool HasLicence() const { return licence_ != nullptr; }
    // The check of a file's own channels with the loaded list and options, and its summary
    // ("25 of 27 channels on the licence (site-a licence.csv)").
    PlanCheck CheckFile(const ReceiverChannels& channels) const;
    QString SummaryOf(const PlanCheck& check) const;
    // "M3 462.5000: not on the licence (...)" for each finding.
    QStringList FindingLines() const;
    // "25 of 27 channels on the licence (site-a licence.csv)"; "Not checked against the
    // licence: licence.csv could not be read (File not found)" when the remembered list could
    // not be read; empty without a licence.
    QString StatusText() const;
    const LicenceSettings& Settings() const { return settings_; }

signals:
    // The status line's place for the summary warns (a list that could not be read) or not.
    void StatusWarns(bool warns);
    // The list or the options were kept in the settings file.
    void SettingsRemembered();

private:
    // A remembered list that could not be read: its file name and why.
    struct Unread {
        QString name;
        QString reason;
    };

    void Refresh();
    // "The plan was not checked against the licence: licence.csv could not be read (File not
    // found)."
    QString UncheckedText() const;
    // False when the user cancelled the call sign's question.
    [[nodiscard]] bool Load(const std::u16string& path, std::u16string call_sign);
    void Remember();
    // What the plan is checked against now, as the status line and the Log name it.
    QString CheckedAgainstNow() const;
    // Logs the check just made and its findings; nothing when there is nothing to check.
    void LogCheck();
    void LogFindings();

    CommandLinks links_;
    ChannelGridView& grid_;
    ChannelGridModel& model_;
    const std::u16string& settings_file_;
    const PlanDocument& document_;
    FileDialogs& file_dialogs_;
    GivenOrOwn<LicenceQuestions> questions_;
    std::unique_ptr<Licence> licence_;
    std::optional<Unread> unread_;
    LicenceSettings settings_;
    std::u16string settings_path_;
    PlanCheck check_;
    // The findings last listed in the Log; none listed yet.
    std::optional<QStringList> logged_findings_;
    QLabel* status_ = nullptr;
};

} // namespace rze
