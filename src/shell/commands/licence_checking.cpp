/*
 * Keeps the licence check of the channel table current: a loaded licence list and the band, raster
 * and channel width are checked against the table's cells, each finding becoming a mark on its row
 * and a line for the Log. Refresh makes the check again on every text change or reset of the
 * model, then updates the marks, the status label and StatusWarns. Load reads a list, asking for a
 * call sign or for one of several licences when the reader throws for it. The menu commands and
 * Restore refresh before they report; ConfirmSave, SaveFindings and Saved refresh before they read
 * the findings.
 */
#include "shell/commands/licence_checking.h"

#include "base/errors.h"
#include "base/phrase.h"
#include "licence/licence_reader.h"
#include "platform/qt/qt_text.h"
#include "shell/commands/licence_report.h"
#include "shell/dialogs/file_choice.h"
#include "shell/dialogs/licence_dialogs.h"
#include "shell/document/plan_document.h"
#include "shell/looks/path_wrapping.h"
#include "shell/table/channel_grid_model.h"
#include "shell/table/channel_grid_view.h"
#include "support/path_routines.h"

#include <QLabel>

namespace rze {

namespace {

// An empty role list means that any role may have changed, so it counts as a change of text too.
bool ChangesText(const QList<int>& roles) {
    return roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole);
}

// Any one of band, raster or channel width is enough to check the plan without a list.
bool HasOptions(const CheckOptions& options) {
    return options.band || options.raster || options.channel_width;
}

// Why a list could not be read, without its path, which the status line names by the file's
// name: "File not found", "line 4: 'abc' is not a frequency".
QString UnreadReason(const Error& error) {
    // Only a LicenceReadError carries a line and a reason of its own; any other error gives its
    // whole message.
    const auto* list_error = dynamic_cast<const LicenceReadError*>(&error);
    if (list_error == nullptr) {
        return ToQString(error.message());
    }
    // A line of zero or less means the error belongs to no line of the file, so the reason stands
    // alone.
    if (list_error->line() > 0) {
        return LicenceChecking::tr("line %1: %2")
            .arg(list_error->line())
            .arg(ToQString(list_error->reason()));
    }
    return ToQString(list_error->reason());
}

} // namespace

// questions_ holds the given questions or, by its factory, dialogs parented to links_.parent;
// status_ keeps the label by pointer.
LicenceChecking::LicenceChecking(CommandLinks links, ChannelGridView& grid, QLabel& status_label,
                                 const std::u16string& settings_file, const PlanDocument& document,
                                 FileDialogs& file_dialogs, LicenceQuestions* questions)
    : links_(std::move(links)), grid_(grid), model_(grid.Model()), settings_file_(settings_file),
      document_(document), file_dialogs_(file_dialogs),
      questions_(questions,
                 [this] { return std::make_unique<DialogLicenceQuestions>(&links_.parent); }),
      status_(&status_label) {

    // The marks' own changes come back as dataChanged for their roles alone, and the channel
    // names follow the frequencies that were checked already.
    connect(&model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex&, const QList<int>& roles) {
                // Only the first changed index's column is tested, so a range that starts at the
                // receiver channel column is skipped whole, even if it spans other columns.
                if (first.column() != ChannelGridModel::kReceiverChannelColumn &&
                    ChangesText(roles)) {
                    Refresh();
                }
            });
    // A reset can replace every cell, so the check is made again from the whole table.
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] { Refresh(); });
}

Commands LicenceChecking::FileMenuRows() {
    return {{"LicenceList1", tr("&Licence List..."), {}, [this] {
                 LicenceList1Click();
             }}};
}

Commands LicenceChecking::EditMenuRows() {
    return {{"CheckBandRaster1",
             tr("Check &Band and Raster..."),
             {},
             [this] { CheckBandRaster1Click(); },
             true}};
}

// The window takes its owners down before the model: the connections go with this object.
LicenceChecking::~LicenceChecking() = default;

// With no licence and no option set, check_ is emptied, which clears the marks and empties the
// status text, and the label is then hidden.
void LicenceChecking::Refresh() {
    const CheckOptions options = OptionsOf(settings_);
    const bool active = licence_ != nullptr || HasOptions(options);
    // Said as the table shows numbers, in the locale's form.
    check_ = active ? CheckPlan(links_.cells, licence_.get(), options, NumberForm::kLocale)
                    : PlanCheck{};
    // Each finding is added to its row's marks with "\n" between lines, so several findings on one
    // row share one tooltip.
    ChannelGridModel::RowMarks marks;
    for (const Finding& finding : check_.findings) {
        ChannelGridModel::AddRowMarkLine(marks, finding.row, QStringLiteral("\n"),
                                         ToQString(finding.text));
    }
    model_.SetRowMarks(RowMarkKind::kLicence, marks);
    status_->setText(StatusText());
    // The line may show it shortened; a screen reader reads it whole, with the warning.
    status_->setToolTip(status_->text());
    status_->setAccessibleName(status_->text());
    status_->setAccessibleDescription(unread_ ? tr("Warning") : QString());
    status_->setVisible(!status_->text().isEmpty());
    // Emitted on every Refresh, and true only while a remembered list is unread.
    emit StatusWarns(unread_.has_value());
}

// Built from check_ as last refreshed; ConfirmSave refreshes before it asks for these lines.
QStringList LicenceChecking::FindingLines() const {
    QStringList lines;
    for (const Finding& finding : check_.findings) {
        lines << ToQString(FindingLine(finding, NumberForm::kLocale));
    }
    return lines;
}

// An unread list outranks the options, and options without a list give empty text even when they
// found something.
QString LicenceChecking::StatusText() const {
    if (unread_) {
        return tr("Not checked against the licence: %1 could not be read (%2)")
            .arg(unread_->name, unread_->reason);
    }
    return licence_ ? SummaryOf(check_) : QString();
}

// Dereferences unread_, so callers must check that it holds a value first, as every caller here
// does.
QString LicenceChecking::UncheckedText() const {
    return tr("The plan was not checked against the licence: %1 could not be read (%2).")
        .arg(unread_->name, unread_->reason);
}

// Checks only the given channels, not the table; licence_.get() is null when no list is loaded.
PlanCheck LicenceChecking::CheckFile(const ReceiverChannels& channels) const {
    return CheckChannels(channels, licence_.get(), OptionsOf(settings_));
}

QString LicenceChecking::SummaryOf(const PlanCheck& check) const {
    const QString summary = ToQString(OnLicenceSummary(check));
    const QString list = ToQString(ExtractFileName(settings_.list));
    // The holder is named only when the loaded list gives one.
    if (licence_ && licence_->holder()) {
        //: The summary of the check, the licence list's file name, then the licence of the list
        //: it was checked against ("Us Survey Ltd, licence 1000001").
        return tr("%1 (%2: %3)")
            .arg(summary, list, ToQString(LicenceHolderText(*licence_->holder())));
    }
    //: The summary of the check, then the licence list's file name.
    return tr("%1 (%2)").arg(summary, list);
}

QString LicenceChecking::CheckedAgainstNow() const {
    // With no licence loaded the name is empty, so CheckedAgainst names only the set options, or
    // returns empty when none is set.
    return CheckedAgainst(licence_ ? ToQString(ExtractFileName(settings_.list)) : QString(),
                          settings_);
}

void LicenceChecking::LogCheck() {
    const QString against = CheckedAgainstNow();
    if (against.isEmpty()) {
        return;
    }
    links_.log(CheckLogHeading(against, check_));
    LogFindings();
}

void LicenceChecking::LogFindings() {
    // Keeps exactly the lines it lists, so that Saved can tell whether the Log already shows the
    // same findings.
    logged_findings_ = FindingLines();
    for (const QString& line : *logged_findings_) {
        links_.log(QStringLiteral("  ") + line);
    }
}

bool LicenceChecking::Load(const std::u16string& path, std::u16string call_sign) {
    // Each attempt reads into a fresh Licence, so a half-filled one from a failed read is never
    // kept; any other error of ReadLicence, on either read, reaches the caller with licence_,
    // unread_ and settings_ unchanged.
    auto licence = std::make_unique<Licence>();
    try {
        (void)ReadLicence(path, call_sign, *licence);
    } catch (const CallSignNeeded&) {
        const std::optional<QString> sign =
            questions_->CallSign(ToQString(ExtractFileName(path)), ToQString(settings_.call_sign));
        if (!sign) {
            return false;
        }
        // The answer becomes the remembered call sign, so Restore reads the list with it later
        // without asking.
        call_sign = sign->toStdU16String();
        licence = std::make_unique<Licence>();
        (void)ReadLicence(path, call_sign, *licence);
    } catch (const LicenceChoiceNeeded& error) {
        QStringList licences;
        for (const LicenceFound& found : error.found()) {
            licences << ToQString(LicenceFoundText(found));
        }
        const std::optional<int> chosen =
            questions_->ChooseLicence(ToQString(ExtractFileName(path)), licences);
        if (!chosen) {
            return false;
        }
        // chosen indexes error.found() in the order the licences were listed, and that holder's
        // Choice() is passed as the call sign of the second read.
        call_sign = error.found()[static_cast<std::size_t>(*chosen)].holder.Choice();
        licence = std::make_unique<Licence>();
        (void)ReadLicence(path, call_sign, *licence);
    }
    licence_ = std::move(licence);
    unread_.reset();
    // Settings change only after a successful read, so a failed or cancelled Load leaves the
    // previous list in force.
    settings_.list = path;
    settings_.call_sign = call_sign;
    links_.log(ToQString(
        Say(RZE_COUNTED("rze::LicenceChecking", "Licence list read from %1: %n frequencies",
                        "Licence list read from %1: %n frequency"),
            static_cast<std::int64_t>(licence_->size()), {path})));
    Refresh();
    return true;
}

void LicenceChecking::Remember() {
    if (!settings_file_.empty()) {
        WriteLicenceSettings(settings_file_, settings_);
        emit SettingsRemembered();
    }
}

void LicenceChecking::LicenceList1Click() {
    FileDialogSetup setup;
    setup.kind = FileDialogKind::kOpen;
    setup.title = tr("Open Licence List");
    // The patterns stay out of the texts to translate: the dialogs read them.
    setup.filters = QStringList{tr("Licence lists") + QStringLiteral(" (*.csv *.txt *.dat)"),
                                tr("All files") + QStringLiteral(" (*)")};
    // The last list, or the plan's folder, where a site's licence is likely kept.
    if (settings_.list.empty()) {
        setup.folder = ToQString(ExtractFilePath(document_.Path()));
    } else {
        setup.folder = ToQString(ExtractFilePath(settings_.list));
        setup.file_name = ToQString(ExtractFileName(settings_.list));
    }
    const std::optional<ChosenFile> chosen = ChooseFile(file_dialogs_, setup);
    if (!chosen) {
        return;
    }
    // A ULS file asks for its call sign each time, offering the last one.
    if (!Load(chosen->path, u"")) {
        return;
    }
    // Remember writes only once the settings file's name is known; the status then gives the count
    // of frequencies read and the findings of the check Load refreshed.
    Remember();
    LogCheck();
    links_.status(ListReadStatus(ToQString(ExtractFileName(settings_.list)),
                                 static_cast<int>(licence_->size()), check_));
}

void LicenceChecking::CheckBandRaster1Click() {
    const std::optional<LicenceSettings> chosen = questions_->BandAndRaster(settings_);
    if (!chosen) {
        return;
    }
    settings_.band = chosen->band;
    settings_.raster = chosen->raster;
    settings_.channel_width = chosen->channel_width;
    // Refresh comes first, so that the log and the status line report the check with the new
    // options.
    Refresh();
    Remember();
    LogCheck();
    links_.status(CheckStatus(CheckedAgainstNow(), check_));
}

// A list that fails to read, or whose licence choice is cancelled, leaves licence_ null and
// unread_ set, while settings_ keeps that list's path and call sign.
void LicenceChecking::Restore(const std::u16string& settings_path) {
    settings_ = ReadLicenceSettings(settings_path);
    if (!settings_.list.empty()) {
        const QString name = ToQString(ExtractFileName(settings_.list));
        try {
            if (!Load(settings_.list, settings_.call_sign)) {
                unread_ = Unread{name, tr("no licence of the list was chosen")};
            }
        } catch (const Error& error) {
            links_.log(tr("Licence list not read: %1").arg(ToQString(error.message())));
            unread_ = Unread{name, UnreadReason(error)};
        }
    }
    Refresh();
    // The findings on the plan that start-up opened.
    LogCheck();
}

// Example: with no list but a raster, 3 findings ask "The plan has 3 findings against the band or
// raster:" with the three lines below it.
bool LicenceChecking::ConfirmSave() {
    Refresh();
    // The order of the cases matters: an unread list asks even when there are no findings, and no
    // findings then saves without asking.
    if (unread_) {
        return questions_->SaveAllTheSame(UncheckedText(), FindingLines());
    }
    if (check_.findings.empty()) {
        return true;
    }
    if (licence_) {
        return questions_->SaveWithFindings(FindingLines());
    }
    return questions_->SaveAllTheSame(
        ToQString(Say(RZE_COUNTED("rze::LicenceChecking",
                                  "The plan has %n findings against the band or raster:",
                                  "The plan has %n finding against the band or raster:"),
                      static_cast<std::int64_t>(check_.findings.size()))),
        FindingLines());
}

std::vector<std::u16string> LicenceChecking::SaveFindings() {
    Refresh();
    std::vector<std::u16string> lines;
    if (unread_) {
        lines.push_back(UncheckedText().toStdU16String());
    }
    for (const Finding& finding : check_.findings) {
        lines.push_back(FindingLine(finding, NumberForm::kLocale));
    }
    return lines;
}

void LicenceChecking::Saved(const std::u16string& path) {
    if (unread_) {
        // The Log keeps that this file went out unchecked.
        links_.log(tr("Saved %1 without the licence check: %2 could not be read (%3)")
                       .arg(PathInText(path), unread_->name, unread_->reason));
        return;
    }
    // With no list loaded and none unread, nothing is logged, even when the options found
    // something.
    if (!licence_) {
        return;
    }
    Refresh();
    const std::u16string summary = SummaryOf(check_).toStdU16String();
    if (check_.findings.empty()) {
        links_.log(tr("Saved %1: %2, no findings").arg(PathInText(path), ToQString(summary)));
        return;
    }
    const auto count = static_cast<std::int64_t>(check_.findings.size());
    const std::u16string shown_path = PathInText(path).toStdU16String();
    // Findings the Log shows already, unchanged since, are not listed again.
    if (logged_findings_ == FindingLines()) {
        links_.log(ToQString(Say(RZE_COUNTED("rze::LicenceChecking",
                                             "Saved %1 with the %n findings listed above: %2",
                                             "Saved %1 with the %n finding listed above: %2"),
                                 count, {shown_path, summary})));
        return;
    }
    links_.log(ToQString(Say(RZE_COUNTED("rze::LicenceChecking", "Saved %1 with %n findings: %2",
                                         "Saved %1 with %n finding: %2"),
                             count, {shown_path, summary})));
    LogFindings();
}

} // namespace rze
