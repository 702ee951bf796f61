/*
 * Makes PDF sheets of a plan through Qt without a display. The constructor routes Qt's log
 * messages to DropNotes and, when no Qt application exists yet, creates one on the offscreen
 * platform. Read, SetLicenceCheck and WritePdf all work on the one PlanSheet held in sheet_. Read
 * replaces that sheet as a whole, so a licence check set before it is lost; it has to come after
 * Read and before WritePdf.
 */
#include "qt_sheet_maker.h"

#include "plan_sheet/plan_sheet.h"
#include "plan_sheet/sheet_layout.h"
#include "platform/qt/paper_locale.h"
#include "platform/whole_file_writer.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>
#include <string_view>

namespace rze {

namespace {

// Qt's notes about the session it runs in ("XDG_RUNTIME_DIR not set") say nothing about the
// sheet; rze's standard error keeps to its own messages.
void DropNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Only critical and fatal messages reach standard error, after "rze: "; debug, info and
    // warning messages are dropped.
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "rze: %s\n", message.toLocal8Bit().constData());
    }
}

class QtSheetMaker final : public SheetMaker {
public:
    QtSheetMaker() {
        qInstallMessageHandler(DropNotes);
        // An application that already exists is used as it is, since Qt allows only one;
        // application_ then stays null.
        if (QGuiApplication::instance() == nullptr) {
            application_ = std::make_unique<QGuiApplication>(argc_, argv_);
        }
    }

    void Read(const std::u16string& plan, ChannelRecorder* recorder) override {
        sheet_ = ReadPlanSheet(plan, QDateTime::currentDateTime(), recorder);
    }

    void SetLicenceCheck(const std::u16string& summary,
                         const std::vector<std::u16string>& findings) override {
        sheet_.licence_summary = QString::fromStdU16String(summary);
        QStringList lines;
        for (const auto& finding : findings) {
            lines << QString::fromStdU16String(finding);
        }
        sheet_.licence_findings = lines;
    }

    void WritePdf(const std::u16string& out) override {
        const QByteArray pdf = PlanSheetPdf(sheet_, PageSizeForLocale(PaperLocale()));
        // The byte count is cast from QByteArray's signed size, which is never negative.
        SaveWholeFile(out, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    }

private:
    // QGuiApplication keeps these for its lifetime.
    int argc_ = 3;
    char program_[4] = "rze";
    char option_[10] = "-platform";
    char platform_[10] = "offscreen";
    // The three named arrays match argc_ 3, and the closing nullptr ends the list as an argv must.
    char* argv_[4] = {program_, option_, platform_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
    PlanSheet sheet_;
};

} // namespace

std::unique_ptr<SheetMaker> MakeQtSheetMaker() {
    return std::make_unique<QtSheetMaker>();
}

} // namespace rze
