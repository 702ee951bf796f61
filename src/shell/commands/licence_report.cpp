#include "shell/commands/licence_report.h"

#include "base/phrase.h"
#include "channel_plan/frequency_text.h"
#include "platform/qt/qt_text.h"
#include "shell/commands/text_joining.h"

#include <QCoreApplication>
#include <QStringList>

namespace rze {

// The texts of the licence check's reports.
class LicenceReport {
    Q_DECLARE_TR_FUNCTIONS(LicenceReport)
};

namespace {

std::int64_t FindingCount(const PlanCheck& check) {
    return static_cast<std::int64_t>(check.findings.size());
}

// "A", "A and B", "A, B and C".
QString Listed(const QStringList& parts) {
    if (parts.size() < 2) {
        return parts.value(0);
    }
    //: The last two of a list of what the plan is checked against; %1 may itself be a list.
    return LicenceReport::tr("%1 and %2")
        .arg(TextJoining::List(parts.first(parts.size() - 1)), parts.back());
}

} // namespace

// Each part is said after "checked against", as a list of them is: a language that inflects
// its nouns there gives them that form.
QString CheckedAgainst(const QString& list_name, const LicenceSettings& settings) {
    const CheckOptions options = OptionsOf(settings);
    QStringList parts;
    if (!list_name.isEmpty()) {
        //: Said after "Plan checked against"; %1 is the list's file name.
        parts << LicenceReport::tr("the licence list %1").arg(list_name);
    }
    if (options.band) {
        //: Said after "Plan checked against"; %1 is the band, as "403-473".
        parts << LicenceReport::tr("the band %1 MHz")
                     .arg(ToQString(FileFormTextIn(settings.band, NumberForm::kLocale)));
    }
    if (options.raster) {
        //: Said after "Plan checked against".
        parts << LicenceReport::tr("the %1 kHz raster")
                     .arg(ToQString(FileFormTextIn(settings.raster, NumberForm::kLocale)));
    }
    if (options.channel_width) {
        //: Said after "Plan checked against".
        parts << LicenceReport::tr("the %1 kHz channel width")
                     .arg(ToQString(FileFormTextIn(settings.channel_width, NumberForm::kLocale)));
    }
    return Listed(parts);
}

QString ListReadStatus(const QString& list_name, int frequencies, const PlanCheck& check) {
    const std::u16string list = list_name.toStdU16String();
    if (check.findings.empty()) {
        return ToQString(Say(RZE_COUNTED("LicenceReport",
                                         "Licence list read from %1: %n frequencies; no findings "
                                         "on the plan",
                                         "Licence list read from %1: %n frequency; no findings "
                                         "on the plan"),
                             frequencies, {list}));
    }
    // Two counts: the findings are said on their own and put into the sentence of the
    // frequencies.
    const std::u16string findings =
        Say(RZE_COUNTED("LicenceReport", "%n findings", "%n finding"), FindingCount(check));
    return ToQString(Say(RZE_COUNTED("LicenceReport",
                                     "Licence list read from %1: %n frequencies; %2 on the plan, "
                                     "listed in the Log",
                                     "Licence list read from %1: %n frequency; %2 on the plan, "
                                     "listed in the Log"),
                         frequencies, {list, findings}));
}

QString CheckStatus(const QString& against, const PlanCheck& check) {
    if (against.isEmpty()) {
        return LicenceReport::tr(
            "No licence list, band, raster or channel width to check against: the plan is not "
            "checked");
    }
    if (check.findings.empty()) {
        return LicenceReport::tr("Plan checked against %1: no findings").arg(against);
    }
    return ToQString(
        Say(RZE_COUNTED("LicenceReport", "Plan checked against %1: %n findings, listed in the Log",
                        "Plan checked against %1: %n finding, listed in the Log"),
            FindingCount(check), {against.toStdU16String()}));
}

QString CheckLogHeading(const QString& against, const PlanCheck& check) {
    if (check.findings.empty()) {
        return LicenceReport::tr("Plan checked against %1: no findings").arg(against);
    }
    return ToQString(Say(RZE_COUNTED("LicenceReport", "Plan checked against %1: %n findings",
                                     "Plan checked against %1: %n finding"),
                         FindingCount(check), {against.toStdU16String()}));
}

} // namespace rze
