#include "shell/commands/version_commands.h"

#include "base/errors.h"
#include "base/phrase.h"
#include "exchange/receiver_channels.h"
#include "exchange/save_account.h"
#include "platform/qt/qt_text.h"
#include "shell/commands/command_runner.h"
#include "shell/commands/plan_file_commands.h"
#include "shell/commands/text_joining.h"
#include "shell/dialogs/versions_dialog.h"
#include "shell/document/plan_document.h"
#include "shell/document/table_history.h"
#include "support/plan_versions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>

namespace rze {

namespace {

// When Save kept the version, in the user's time zone and locale.
QString KeptTime(const PlanVersion& version) {
    const QDateTime utc = QDateTime::fromString(QString::fromStdString(version.time), Qt::ISODate);
    if (!utc.isValid()) {
        return QString::fromStdString(version.time);
    }
    return QLocale().toString(utc.toLocalTime(), QLocale::ShortFormat);
}

} // namespace

VersionCommands::VersionCommands(CommandLinks links, PlanDocument& document,
                                 PlanFileCommands& comparison, const VersionStore& store,
                                 VersionsQuestion& question)
    : links_(std::move(links)), document_(document), comparison_(comparison), store_(store),
      question_(question) {}

Commands VersionCommands::MenuRows() {
    return {{"Versions1", tr("V&ersions..."), {}, [this] {
                 Versions();
             }}};
}

ReceiverChannels VersionCommands::ChannelsOf(const std::u16string& plan, int number) const {
    // The bytes go through the reader of Open and Compare, which reads files.
    const std::string bytes = store_.Bytes(plan, number);
    // A file of its own in a folder of its own, closed before the read: Windows refuses to
    // open a file that another handle holds.
    const QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("version.cfg")));
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.flush()) {
        throw Error(tr("Version %1 of %2 cannot be read: %3")
                        .arg(QString::number(number), ToQString(plan), file.errorString())
                        .toStdU16String());
    }
    file.close();
    return ReadReceiverChannels(QDir::toNativeSeparators(file.fileName()).toStdU16String());
}

std::vector<VersionEntry> VersionCommands::Entries(const std::u16string& plan) const {
    // What each version differs in from the table as Save would write it, as Compare says it.
    const ReceiverChannels table = AccountOfSave(links_.cells, nullptr).written;
    std::vector<VersionEntry> entries;
    for (const PlanVersion& version : store_.List(plan).versions) {
        VersionEntry entry{version.number, KeptTime(version), {}};
        try {
            QStringList lines;
            for (const auto& difference :
                 CompareChannels(table, ChannelsOf(plan, version.number))) {
                lines << ToQString(DescribeDifference(difference, NumberForm::kLocale));
            }
            entry.changes = lines.isEmpty() ? tr("The same channels as the table")
                                            : TextJoining::Clauses(lines);
        } catch (const Error& error) {
            entry.changes = ToQString(error.message());
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void VersionCommands::Versions() {
    links_.history.FinishTyping();
    const std::u16string plan = document_.Path();
    const QString shown = ToQString(plan);
    if (plan.empty() || !QFileInfo::exists(shown)) {
        links_.status(tr("The table is not saved as a file yet, so no earlier version of it is "
                         "kept."));
        return;
    }
    const std::vector<VersionEntry> entries = Entries(plan);
    if (entries.empty()) {
        // The sentence rze versions says.
        links_.status(
            ToQString(Say(RZE_PHRASE("RzeVersions", "No earlier version of %1 is kept."), {plan})));
        return;
    }
    const std::optional<VersionChoice> choice = question_.Ask(&links_.parent, shown, entries);
    if (!choice) {
        return;
    }
    if (choice->action == VersionAction::kRestore) {
        Restore(plan, choice->number);
        return;
    }
    comparison_.ShowComparison(
        ChannelsOf(plan, choice->number),
        tr("version %1 of %2").arg(QString::number(choice->number), shown).toStdU16String());
}

void VersionCommands::Restore(const std::u16string& plan, int number) {
    const ReceiverChannels channels = ChannelsOf(plan, number);
    // As Open puts a file's channels into the table; the plan's path stays, and Save asks as
    // it always does.
    links_.history.Change(tr("Restore Version %1").arg(number),
                          [this, &channels] { LoadChannels(links_.cells, channels); });
    links_.runner.ShowTopAfterCommand();
    links_.status(tr("Version %1 of %2 restored into the table; Undo takes it back")
                      .arg(QString::number(number), ToQString(plan)));
}

} // namespace rze
