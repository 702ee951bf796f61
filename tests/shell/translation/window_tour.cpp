/*
 * Takes the main window on a tour of its dialogs so that their texts can be checked. TourWindow
 * builds the main window around test doubles, and Prepare then writes a plan file, opens and saves
 * it to capture the notes Save asks about, and loads a licence list to collect findings. Later
 * stops reuse those results, so Prepare must run first. DialogTour is a fixed list of named stops:
 * each opens one dialog, hands it to the visit callback and closes it. Modal dialogs are visited
 * through ModalAnswer callbacks set up before the call that opens them.
 */
#include "shell/translation/window_tour.h"

#include "common/command_names.h"
#include "common/modal_answer.h"
#include "exchange/receiver_channels.h"
#include "platform/qt/qt_text.h"
#include "shell/commands/help_commands.h"
#include "shell/commands/licence_checking.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/error_report.h"
#include "shell/dialogs/file_choice.h"
#include "shell/dialogs/licence_dialogs.h"
#include "shell/dialogs/manual_window.h"
#include "shell/dialogs/unsaved_changes_question.h"
#include "shell/dialogs/versions_dialog.h"
#include "shell/dialogs/warning_dialog.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace rze::testing {
namespace {

// Channels the file names otherwise than Save writes them: Save lists what it changes.
constexpr char kPlanName[] = "gaps.cfg";
constexpr char kPlan[] = "L1:461.0250,A\r\nL5:462.5500,A\r\nM3:464.0000,A\r\n";
constexpr char kLicenceList[] = "plain_list.txt";

// Shows a window of its own over the main window, lets it settle (the warning fits its text
// after its first paint) and visits it.
void ShowAndVisit(QWidget& shown, const TourVisit& visit) {
    // Waits until the window is exposed and then briefly longer, so it is measured after its first
    // paint, and closes it after the visit.
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    QTest::qWait(20);
    visit(shown);
    shown.close();
}

// Visits the modal dialog that `ask` opens, then closes it as Cancel would.
void VisitModal(const std::function<void()>& ask, const TourVisit& visit) {
    // The answer is set up before ask(), so it is already in place when the modal dialog opens.
    // Rejecting then ends that dialog as Cancel would.
    const ModalAnswer user([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        visit(*dialog);
        qobject_cast<QDialog*>(dialog)->reject();
    });
    ask();
}

// Band and raster, with `wrong_band` the box that refuses a band typed wrongly instead.
void VisitBandAndRaster(TourWindow& tour, const TourVisit& visit, bool wrong_band) {
    DialogLicenceQuestions questions(&tour.window);
    // refusal is set up before the OK click that opens the message box, so it can answer that box.
    // It shows the box to the visit and dismisses it; after that the band dialog itself is
    // rejected.
    ModalAnswer refusal;
    const ModalAnswer user([&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (wrong_band) {
            dialog->findChild<QLineEdit*>()->setText(QStringLiteral("403"));
            refusal.Post([&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                visit(*box);
                box->done(QMessageBox::Ok);
            });
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        } else {
            visit(*dialog);
        }
        dialog->reject();
    });
    (void)questions.BandAndRaster({u"", u"", u"403-473", u"12.5", u"25"});
}

template <typename Dialog> Dialog* FindShown(TourWindow& tour, const char* name) {
    auto* dialog = tour.window.findChild<Dialog*>(QString::fromLatin1(name));
    // EXPECT rather than ASSERT lets the stop go on, so callers must check for a null result.
    EXPECT_NE(dialog, nullptr) << name;
    if (dialog != nullptr) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog)) << name;
    }
    return dialog;
}

void DeleteClosed() {
    // Runs pending deleteLater deletions now, so a dialog closed at this stop leaves the window's
    // children before the next stop searches by object name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TourWindow::TourWindow()
    : window({dialogs_, errors_, clipboard_, &SystemFileOps(), nullptr, &question_,
              &licence_questions}) {
    // The settings file is set to one inside the tour's folder.
    WriteLabels(window.Cells());
    window.ChProgINIFilename = folder.filePath(QStringLiteral("Settings.ini")).toStdU16String();
}

QString TourWindow::PlanPath() const {
    return QDir::toNativeSeparators(folder.filePath(QString::fromLatin1(kPlanName)));
}

void TourWindow::Prepare() {
    ASSERT_TRUE(folder.isValid());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QFile plan(PlanPath());
    ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
    plan.write(kPlan);
    plan.close();
    // Each Choose queues the path that the next command's file dialog returns, so it must come
    // right before the command.
    dialogs_.Choose(PlanPath());
    RunCommandNamed(window, "Open1");
    dialogs_.Choose(PlanPath());
    RunCommandNamed(window, "Save1");
    // Saving this plan must raise the write-otherwise question exactly once. Its notes feed the
    // stop that shows that question.
    ASSERT_EQ(question_.written_otherwise_asked.size(), 1U);
    save_notes = question_.written_otherwise_asked[0];
    dialogs_.Choose(LicenceData(kLicenceList));
    RunCommandNamed(window, "LicenceList1");
    findings = window.Licence().FindingLines();
    ASSERT_FALSE(findings.isEmpty());
    // Any error shown while preparing fails here and prints its text.
    ASSERT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
}

QString TourWindow::BoxTitle() {
    return ProgramTitle(QApplication::applicationFilePath());
}

QStringList TourWindow::UntranslatedValues() const {
    const QString data = QDir::toNativeSeparators(LicenceData(""));
    // Names, paths and file names that come from data rather than any catalogue. Paths use native
    // separators.
    return {QStringLiteral("Riri Zazoz Erozide"),    BoxTitle(),
            QDir::toNativeSeparators(folder.path()), data,
            QString::fromLatin1(kPlanName),          QString::fromLatin1(kLicenceList)};
}

const std::vector<TourStop>& DialogTour() {
    // Built once on first call. Each entry pairs a stop's name with the code that opens its dialog
    // and visits it.
    static const std::vector<TourStop> stops = {
        {"licensing warning",
         [](TourWindow& tour, const TourVisit& visit) {
             TfWarning warning(&tour.window);
             ShowAndVisit(warning, visit);
         }},
        {"question before changes are lost",
         [](TourWindow& tour, const TourVisit& visit) {
             ShowAndVisit(*MakeUnsavedChangesBox(TourWindow::BoxTitle(),
                                                 tour.PlanPath().toStdU16String(), &tour.window),
                          visit);
         }},
        {"question before Save replaces a file read in part",
         [](TourWindow& tour, const TourVisit& visit) {
             ShowAndVisit(*MakeReplacePartlyReadBox(TourWindow::BoxTitle(),
                                                    tour.PlanPath().toStdU16String(), 12, 40,
                                                    &tour.window),
                          visit);
         }},
        {"question before Save writes otherwise than shown",
         [](TourWindow& tour, const TourVisit& visit) {
             ShowAndVisit(*MakeSaveWritingOtherwiseBox(TourWindow::BoxTitle(), tour.save_notes,
                                                       &tour.window),
                          visit);
         }},
        {"question before the plan sheet",
         [](TourWindow& tour, const TourVisit& visit) {
             ShowAndVisit(*MakeSaveBeforeSheetBox(TourWindow::BoxTitle(),
                                                  tour.PlanPath().toStdU16String(), &tour.window),
                          visit);
         }},
        {"question before another file is replaced",
         [](TourWindow& tour, const TourVisit& visit) {
             ShowAndVisit(*MakeReplaceFileBox(TourWindow::BoxTitle(),
                                              tour.PlanPath().toStdU16String(), &tour.window),
                          visit);
         }},
        {"call sign",
         [](TourWindow& tour, const TourVisit& visit) {
             DialogLicenceQuestions questions(&tour.window);
             VisitModal(
                 [&] { (void)questions.CallSign(QStringLiteral("FR.dat"), QStringLiteral("")); },
                 visit);
         }},
        {"findings before Save",
         [](TourWindow& tour, const TourVisit& visit) {
             DialogLicenceQuestions questions(&tour.window);
             VisitModal([&] { (void)questions.SaveWithFindings(tour.findings); }, visit);
         }},
        {"band, raster and channel width",
         [](TourWindow& tour, const TourVisit& visit) {
             VisitBandAndRaster(tour, visit, false);
         }},
        {"band typed wrongly",
         [](TourWindow& tour, const TourVisit& visit) {
             VisitBandAndRaster(tour, visit, true);
         }},
        {"error report",
         [](TourWindow& tour, const TourVisit& visit) {
             // A file that does not exist in the folder makes Open fail with one error. takeFirst
             // leaves the error list empty again for later checks.
             tour.dialogs_.Choose(tour.folder.filePath(QStringLiteral("missing.cfg")));
             RunCommandNamed(tour.window, "Open1");
             ASSERT_EQ(tour.errors_.shown.size(), 1);
             const QString error = tour.errors_.shown.takeFirst();
             ShowAndVisit(*MakeErrorBox(TourWindow::BoxTitle(), error, &tour.window), visit);
         }},
        {"kept versions",
         [](TourWindow& tour, const TourVisit& visit) {
             // What the list says of a version: a channel the table gives and the version not.
             const QString changes =
                 ToQString(DescribeDifference({4, 462.55L, std::nullopt}, NumberForm::kLocale));
             const QString kept =
                 QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
             // Two kept versions share the same time and description, giving the list two rows to
             // show.
             VersionsDialog dialog(tour.PlanPath(), {{2, kept, changes}, {1, kept, changes}},
                                   &tour.window);
             ShowAndVisit(dialog, visit);
         }},
        {"About",
         [](TourWindow& tour, const TourVisit& visit) {
             RunCommandNamed(tour.window, "About1");
             if (auto* about = FindShown<AboutDialog>(tour, "AboutDialog")) {
                 visit(*about);
                 about->close();
             }
             DeleteClosed();
         }},
        {"manual",
         [](TourWindow& tour, const TourVisit& visit) {
             RunCommandNamed(tour.window, "Manual1");
             if (auto* manual = FindShown<ManualWindow>(tour, "ManualWindow")) {
                 // The find bar is opened first, so its texts are visited as well.
                 manual->OpenFind();
                 visit(*manual);
                 manual->close();
             }
         }},
        {"language",
         [](TourWindow& tour, const TourVisit& visit) {
             RunCommandNamed(tour.window, "Language1");
             // The language choice is found by its object name and rejected after the visit, which
             // leaves the language unchanged.
             if (auto* choice = FindShown<QInputDialog>(tour, "LanguageDialog")) {
                 visit(*choice);
                 choice->reject();
             }
             DeleteClosed();
         }},
    };
    return stops;
}

} // namespace rze::testing
