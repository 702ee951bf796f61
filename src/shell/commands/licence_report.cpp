#include "shell/commands/licence_report.h"

#include "base/text_basics.h"
#include "platform/qt/qt_text.h"

#include <QStringList>

namespace rze {

namespace {

QString Findings(const PlanCheck& check) {
    return ToQString(
        CountOf(static_cast<std::int64_t>(check.findings.size()), u"finding", u"findings"));
}

// "A", "A and B", "A, B and C".
QString Listed(const QStringList& parts) {
    if (parts.size() < 2) {
        return parts.join(QString());
    }
    return QStringLiteral("%1 and %2")
        .arg(parts.mid(0, parts.size() - 1).join(u", "), parts.last());
}

} // namespace

QString CheckedAgainst(const QString& list_name, const LicenceSettings& settings) {
    const CheckOptions options = OptionsOf(settings);
    QStringList parts;
    if (!list_name.isEmpty()) {
        parts << QStringLiteral("the licence list %1").arg(list_name);
    }
    if (options.band) {
        parts << QStringLiteral("the band %1 MHz").arg(ToQString(settings.band));
    }
    if (options.raster) {
        parts << QStringLiteral("the %1 kHz raster").arg(ToQString(settings.raster));
    }
    if (options.channel_width) {
        parts << QStringLiteral("the %1 kHz channel width").arg(ToQString(settings.channel_width));
    }
    return Listed(parts);
}

QString ListReadStatus(const QString& list_name, int frequencies, const PlanCheck& check) {
    const QString read = ToQString(CountOf(frequencies, u"frequency", u"frequencies"));
    if (check.findings.empty()) {
        return QStringLiteral("Licence list read from %1: %2; no findings on the plan")
            .arg(list_name, read);
    }
    return QStringLiteral("Licence list read from %1: %2; %3 on the plan, listed in the Log")
        .arg(list_name, read, Findings(check));
}

QString CheckStatus(const QString& against, const PlanCheck& check) {
    if (against.isEmpty()) {
        return QStringLiteral(
            "No licence list, band, raster or channel width to check against: the plan is not "
            "checked");
    }
    if (check.findings.empty()) {
        return QStringLiteral("Plan checked against %1: no findings").arg(against);
    }
    return QStringLiteral("Plan checked against %1: %2, listed in the Log")
        .arg(against, Findings(check));
}

QString CheckLogHeading(const QString& against, const PlanCheck& check) {
    if (check.findings.empty()) {
        return QStringLiteral("Plan checked against %1: no findings").arg(against);
    }
    return QStringLiteral("Plan checked against %1: %2").arg(against, Findings(check));
}

} // namespace rze
