// The licence check in the editor, on the real window: the menu items, the marks with their
// tooltips, the status text, the marks following edits, undo and redo, the question before Save
// and the log, the call sign of ULS files and what the settings file keeps. The plan is the
// fixture site_a.cfg (M1 to M6 in rows 1 to 6 once opened); the findings expected were worked
// out by hand, the same as rze's on the same files.
#include "channel_plan/channel_table.h"
#include "common/command_names.h"
#include "common/licence_window_fixture.h"
#include "common/pdf_text.h"
#include "common/test_data.h"
#include "licence/licence_check.h"
#include "profile/profile_file.h"
#include "profile/settings_store.h"
#include "shell/commands/licence_checking.h"
#include "shell/dialogs/licence_dialogs.h"
#include "shell/looks/palette_colours.h"
#include "shell/table/channel_grid_model.h"
#include "shell/table/channel_grid_view.h"
#include "shell/table/row_mark_colours.h"
#include "shell/window/elided_label.h"
#include "shell/window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace rze::testing {
namespace {

TEST_F(LicenceWindowTest, MenuItemsStandInFileAndEdit) {
    const QMenu* file = window_.menuBar()->findChild<QMenu*>(QStringLiteral("File1"));
    const QList<QAction*> items = file->actions();
    const auto licence = items.indexOf(Item("LicenceList1"));
    ASSERT_GE(licence, 0);
    // After the commands on whole plans, before the recent files and Exit.
    EXPECT_EQ(items.indexOf(Item("ExportPdf1")), licence - 1);
    EXPECT_LT(licence, items.indexOf(Item("RecentFile1")));
    EXPECT_LT(licence, items.indexOf(Item("Exit1")));
    EXPECT_EQ(Item("LicenceList1")->text(), QStringLiteral("&Licence List..."));
    const QMenu* edit = window_.menuBar()->findChild<QMenu*>(QStringLiteral("Edit1"));
    EXPECT_TRUE(edit->actions().contains(Item("CheckBandRaster1")));
    EXPECT_EQ(Item("CheckBandRaster1")->text(), QStringLiteral("Check &Band and Raster..."));
}

TEST_F(LicenceWindowTest, MarksTooltipsAndStatusFollowEditsUndoAndRedo) {
    OpenPlan();
    EXPECT_TRUE(MarkedRows().empty()); // no licence yet
    EXPECT_EQ(Status(), QString());
    OpenLicence("plain_list.txt");
    ASSERT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    EXPECT_EQ(Status(), QStringLiteral("3 of 6 channels on the licence (plain_list.txt)"));
    EXPECT_EQ(MarkedRows(), (std::vector<int>{3, 5, 6}));
    EXPECT_EQ(Cell(3, Qt::ToolTipRole).toString(),
              QStringLiteral("not on the licence (nearest 462.4750, 25.0 kHz away)"));
    EXPECT_FALSE(Cell(1, Qt::ToolTipRole).isValid());
    // Tinted as a licence finding, in the view's palette.
    EXPECT_EQ(RowMarkKinds::FromBits(Cell(3, ChannelGridModel::kRowMarkKindsRole).toInt()),
              RowMarkKinds().Add(RowMarkKind::kLicence));

    // Deleting row 3 (M3): the later rows move up with their marks, and the names follow.
    window_.Cells().SetCurrentRow(3);
    RunCommandNamed(window_, "DeleteLine1");
    EXPECT_EQ(MarkedRows(), (std::vector<int>{4, 5}));
    EXPECT_EQ(Status(), QStringLiteral("3 of 5 channels on the licence (plain_list.txt)"));
    EXPECT_EQ(window_.Licence().FindingLines(),
              (QStringList{QStringLiteral("M4 464.5500: not on the licence (nearest 464.550051, "
                                          "0.051 kHz away)"),
                           QStringLiteral("M5 469.9750: not on the licence (nearest 469.98125, "
                                          "6.25 kHz away)")}));
    // Each marked row shows beside it the channel its finding names, after the name the file
    // holds it under.
    EXPECT_EQ(ChannelColumn(4), QStringLiteral("M5 \u2192 M4"));
    EXPECT_EQ(ChannelColumn(5), QStringLiteral("M6 \u2192 M5"));
    RunCommandNamed(window_, "Undo1");
    EXPECT_EQ(MarkedRows(), (std::vector<int>{3, 5, 6}));
    EXPECT_EQ(Status(), QStringLiteral("3 of 6 channels on the licence (plain_list.txt)"));
    RunCommandNamed(window_, "Redo1");
    EXPECT_EQ(MarkedRows(), (std::vector<int>{4, 5}));

    // Typing into a cell: a licensed frequency takes the mark away, another puts one on.
    QAbstractItemModel& model = *window_.Grid().model();
    model.setData(model.index(4, kFrequencyColumn), QStringLiteral("462.475"));
    EXPECT_EQ(MarkedRows(), (std::vector<int>{5}));
    model.setData(model.index(1, kFrequencyColumn), QStringLiteral("461.0260"));
    EXPECT_EQ(MarkedRows(), (std::vector<int>{1, 5}));
    EXPECT_EQ(Status(), QStringLiteral("3 of 5 channels on the licence (plain_list.txt)"));
    EXPECT_EQ(Cell(1, Qt::ToolTipRole).toString(),
              QStringLiteral("not on the licence (nearest 461.0250, 1.0 kHz away)"));
}

TEST_F(LicenceWindowTest, TheSameFindingsAsRze) {
    OpenPlan();
    OpenLicence("spreadsheet.csv");
    questions_.band_and_raster = LicenceSettings{{}, {}, u"403-473", u"6.25", u"25"};
    RunCommandNamed(window_, "CheckBandRaster1");
    // rze check --licence spreadsheet.csv --channel-width 25 --raster 6.25 --band 403-473
    EXPECT_EQ(window_.Licence().FindingLines(),
              (QStringList{QStringLiteral("M1 461.0250: licensed for 11.2 kHz (11K2F1D), narrower "
                                          "than the 25.0 kHz channel"),
                           QStringLiteral("M2 461.0313: licensed for 6.25 kHz (6K25F1D), narrower "
                                          "than the 25.0 kHz channel"),
                           QStringLiteral("M2 461.0313: off the 6.25 kHz raster (nearest "
                                          "461.03125, 0.05 kHz away)"),
                           kM3, kM5, kM6}));
    EXPECT_EQ(MarkedRows(), (std::vector<int>{1, 2, 3, 5, 6}));
    EXPECT_EQ(Cell(2, Qt::ToolTipRole).toString(),
              QStringLiteral("licensed for 6.25 kHz (6K25F1D), narrower than the 25.0 kHz "
                             "channel\noff the 6.25 kHz raster (nearest 461.03125, 0.05 kHz "
                             "away)"));
    // The band and raster alone mark rows too, without a licence's count.
    questions_.band_and_raster = LicenceSettings{{}, {}, u"403-464", u"", u""};
    RunCommandNamed(window_, "CheckBandRaster1");
    EXPECT_EQ(MarkedRows(), (std::vector<int>{3, 4, 5, 6}));
}

// The plan sheet carries the findings of the loaded licence, and a comparison's marks join the
// licence check's on the same rows without taking them away.
TEST_F(LicenceWindowTest, SheetAndComparisonShowTheFindingsToo) {
#ifdef _WIN32
    GTEST_SKIP() << "the PDF is read back with pdftotext, which runs on the build machine only";
#endif
    QTemporaryDir dir;
    OpenPlan();
    const QString sheet = dir.filePath(QStringLiteral("sheet.pdf"));
    dialogs_.Choose(sheet);
    RunCommandNamed(window_, "ExportPdf1");
    ASSERT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    std::string text = rze::testing::PdfText(sheet.toStdString());
    EXPECT_NE(text.find("No licence list loaded"), std::string::npos) << text;

    OpenLicence("plain_list.txt");
    dialogs_.Choose(sheet);
    RunCommandNamed(window_, "ExportPdf1");
    ASSERT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    text = rze::testing::PdfText(sheet.toStdString());
    for (const QString& line :
         {QStringLiteral("3 of 6 channels on the licence (plain_list.txt)"), kM3, kM5, kM6}) {
        EXPECT_NE(text.find(line.toStdString()), std::string::npos) << line.toStdString() << text;
    }

    // site_a.cfg against the reference preset: M3 differs and is off the licence.
    dialogs_.Choose(QString::fromStdString(kReferencePreset.string()));
    RunCommandNamed(window_, "Compare1");
    ASSERT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    const QString tooltip = Cell(3, Qt::ToolTipRole).toString();
    EXPECT_TRUE(tooltip.startsWith(kM3.mid(13))) << tooltip.toStdString();
    EXPECT_TRUE(tooltip.contains(QStringLiteral("Differs from the file: M3")))
        << tooltip.toStdString();
    EXPECT_GT(MarkedRows().size(), 3U); // rows the licence check does not mark too
    // An edit ends the comparison's marks; the licence check's follow the table.
    QAbstractItemModel& model = *window_.Grid().model();
    const QModelIndex first = model.index(1, kFrequencyColumn);
    model.setData(first, first.data().toString() + QLatin1Char('0')); // the same frequency
    EXPECT_EQ(MarkedRows(), (std::vector<int>{3, 5, 6}));
    EXPECT_EQ(Cell(3, Qt::ToolTipRole).toString(), kM3.mid(13));
}

TEST_F(LicenceWindowTest, SaveWithFindingsAsksFirstAndTheLogKeepsThem) {
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("out.cfg"));
    OpenPlan();
    OpenLicence("plain_list.txt");
    const std::size_t dialogs_before = dialogs_.setups.size();

    questions_.save = false;
    dialogs_.Choose(out);
    RunCommandNamed(window_, "Save1");
    ASSERT_EQ(questions_.asked_to_save.size(), 1u);
    EXPECT_EQ(questions_.asked_to_save[0], (QStringList{kM3, kM5, kM6}));
    EXPECT_EQ(dialogs_.setups.size(), dialogs_before); // no save dialog after Cancel
    EXPECT_FALSE(QFile::exists(out));

    questions_.save = true;
    RunCommandNamed(window_, "Save1");
    EXPECT_TRUE(QFile::exists(out));
    // Loading the list logged these findings; Save names them without listing them again.
    EXPECT_TRUE(Log().contains(QStringLiteral("Saved ") + out +
                               QStringLiteral(" with the 3 findings listed above: 3 of 6 channels "
                                              "on the licence (plain_list.txt)")))
        << Log().toStdString();

    // A plan without findings is saved without a question.
    questions_.asked_to_save.clear();
    for (int row = 3; row <= 6; ++row) {
        SetRowText(window_.Cells(), row, u"");
    }
    dialogs_.Choose(out);
    RunCommandNamed(window_, "Save1");
    EXPECT_TRUE(questions_.asked_to_save.empty());
    EXPECT_TRUE(Log().endsWith(QStringLiteral("Saved ") + out +
                               QStringLiteral(": 2 of 2 channels on the licence (plain_list.txt), "
                                              "no findings")))
        << Log().toStdString();
}

TEST_F(LicenceWindowTest, UlsRecordsAskForTheCallSign) {
    OpenPlan();
    questions_.call_sign = std::nullopt; // cancelled: nothing loaded
    OpenLicence("FR.dat");
    EXPECT_EQ(questions_.call_sign_files, QStringList{QStringLiteral("FR.dat")});
    EXPECT_FALSE(window_.Licence().HasLicence());
    EXPECT_TRUE(errors_.shown.isEmpty());

    questions_.call_sign = QStringLiteral("KZZ999"); // matches no record: the error box
    OpenLicence("FR.dat");
    ASSERT_EQ(errors_.shown.size(), 1);
    EXPECT_EQ(errors_.shown[0],
              LicenceData("FR.dat") + QStringLiteral(": no frequency record of call "
                                                     "sign KZZ999."));
    EXPECT_FALSE(window_.Licence().HasLicence());

    questions_.call_sign = QStringLiteral("WQZZ123");
    OpenLicence("FR.dat");
    EXPECT_EQ(Status(), QStringLiteral("3 of 6 channels on the licence (FR.dat)"));
}

TEST_F(LicenceWindowTest, TheSettingsFileKeepsTheListBesideTheFiveKeys) {
    QTemporaryDir folder;
    const std::u16string settings =
        folder.filePath(QStringLiteral("Settings.ini")).toStdU16String();
    WriteStoredSettings(settings, {10, 20, 600, 500, u"/plans/a.cfg"});
    window_.ChProgINIFilename = settings;
    questions_.call_sign = QStringLiteral("WQZZ123");
    OpenLicence("EM.dat");
    questions_.band_and_raster = LicenceSettings{{}, {}, u"403-473", u"12.5", u"25"};
    RunCommandNamed(window_, "CheckBandRaster1");

    const LicenceSettings kept = ReadLicenceSettings(settings);
    EXPECT_EQ(kept, (LicenceSettings{LicenceData("EM.dat").toStdU16String(), u"WQZZ123", u"403-473",
                                     u"12.5", u"25"}));
    EXPECT_EQ(ReadStoredSettings(settings, {}),
              (StoredSettings{10, 20, 600, 500, u"/plans/a.cfg"}));
    // The five keys keep their order: the licence's keys stand in a section after them.
    QFile file(QString::fromStdU16String(settings));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QStringList order{QStringLiteral("Left="),       QStringLiteral("Top="),
                            QStringLiteral("Width="),      QStringLiteral("Height="),
                            QStringLiteral("SettingsFN="), QStringLiteral("[LICENCE]")};
    for (int i = 1; i < order.size(); ++i) {
        EXPECT_LT(text.indexOf(order[i - 1]), text.indexOf(order[i])) << text.toStdString();
    }

    // Another window restores the list, its call sign and the options.
    FakeLicenceQuestions none;
    TfRiri_UHF_Radio again(
        {dialogs_, errors_, clipboard_, &SystemFileOps(), nullptr, &question_, &none});
    WriteLabels(again.Cells());
    again.Licence().Restore(settings);
    EXPECT_TRUE(none.call_sign_files.isEmpty());
    dialogs_.Choose(LicenceData("site_a.cfg"));
    RunCommandNamed(again, "Open1");
    EXPECT_EQ(again.Licence().StatusText(),
              QStringLiteral("3 of 6 channels on the licence (EM.dat)"));
    EXPECT_EQ(again.Licence().FindingLines(),
              (QStringList{QStringLiteral("M1 461.0250: licensed for 20.0 kHz (20K0F1D), narrower "
                                          "than the 25.0 kHz channel"),
                           QStringLiteral("M2 461.0313: licensed for 6.25 kHz (6K25F1D), narrower "
                                          "than the 25.0 kHz channel"),
                           QStringLiteral("M2 461.0313: off the 12.5 kHz raster (nearest "
                                          "461.0375, 6.2 kHz away)"),
                           kM3, kM5, kM6}));
}

TEST_F(LicenceWindowTest, ARememberedListThatCannotBeReadIsLoggedAtStart) {
    QTemporaryDir folder;
    const std::u16string settings =
        folder.filePath(QStringLiteral("Settings.ini")).toStdU16String();
    const std::u16string missing = folder.filePath(QStringLiteral("gone.csv")).toStdU16String();
    WriteLicenceSettings(settings, {missing, u"", u"403-473", u"", u""});
    window_.Licence().Restore(settings);
    EXPECT_FALSE(window_.Licence().HasLicence());
    EXPECT_TRUE(errors_.shown.isEmpty());
    EXPECT_TRUE(Log().contains(QStringLiteral("Licence list not read: File not found")))
        << Log().toStdString();
    // The options still hold, and the list stays remembered for the next start.
    SetRowText(window_.Cells(), 1, u"474.0000");
    EXPECT_EQ(MarkedRows(), (std::vector<int>{1}));
    EXPECT_EQ(window_.Licence().Settings().list, missing);
}

// A remembered list missing at start (a stick not plugged in) is a state the window shows, marked
// and named for screen readers, and Save asks before a plan goes out unchecked, whether the
// question is the licence's own or the one that lists what Save changes.
TEST_F(LicenceWindowTest, AListThatCannotBeReadAtStartIsShownAndAskedAboutBeforeSave) {
    QTemporaryDir folder;
    const std::u16string settings =
        folder.filePath(QStringLiteral("Settings.ini")).toStdU16String();
    WriteLicenceSettings(settings, {folder.filePath(QStringLiteral("licence.csv")).toStdU16String(),
                                    u"", u"", u"", u""});
    window_.Licence().Restore(settings);
    const QString unread =
        QStringLiteral("Not checked against the licence: licence.csv could not be read (File not "
                       "found)");
    const auto* field = window_.findChild<ElidedLabel*>(QStringLiteral("LicenceStatus"));
    EXPECT_EQ(field->text(), unread);
    EXPECT_FALSE(field->isHidden());
    EXPECT_EQ(field->Mark(), RowMarkKind::kWarning);
    EXPECT_EQ(field->accessibleName(), unread);
    EXPECT_EQ(field->accessibleDescription(), QStringLiteral("Warning"));

    OpenPlan();
    const QString out = folder.filePath(QStringLiteral("out.cfg"));
    const QString unchecked = QStringLiteral("The plan was not checked against the licence: "
                                             "licence.csv could not be read (File not found).");
    questions_.save = false;
    dialogs_.Choose(out);
    RunCommandNamed(window_, "Save1");
    ASSERT_EQ(questions_.asked_all_the_same.size(), 1u);
    EXPECT_EQ(questions_.asked_all_the_same[0].first, unchecked);
    EXPECT_TRUE(questions_.asked_all_the_same[0].second.isEmpty());
    EXPECT_FALSE(QFile::exists(out));

    // A value Save rounds: the one question lists the rounding and the unchecked list.
    SetRowText(window_.Cells(), 7, u"467.90005");
    question_.AnswerWritingOtherwise(false);
    RunCommandNamed(window_, "Save1");
    ASSERT_EQ(question_.written_otherwise_asked.size(), 1u);
    EXPECT_EQ(question_.written_otherwise_asked[0].back(), unchecked.toStdU16String());
    EXPECT_FALSE(QFile::exists(out));
    SetRowText(window_.Cells(), 7, u"");

    questions_.save = true;
    RunCommandNamed(window_, "Save1"); // the file chosen first, as no dialog was shown
    EXPECT_TRUE(QFile::exists(out));
    EXPECT_TRUE(Log().contains(QStringLiteral("Saved ") + out +
                               QStringLiteral(" without the licence check: licence.csv could not "
                                              "be read (File not found)")))
        << Log().toStdString();

    // A list read clears the state.
    OpenLicence("plain_list.txt");
    EXPECT_EQ(Status(), QStringLiteral("3 of 6 channels on the licence (plain_list.txt)"));
    EXPECT_FALSE(field->Mark().has_value());
    EXPECT_TRUE(field->accessibleDescription().isEmpty());
}

// The band and the raster are checked at Save without a licence list too.
TEST_F(LicenceWindowTest, BandAndRasterFindingsAreAskedAboutWithoutAList) {
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("out.cfg"));
    OpenPlan();
    questions_.band_and_raster = LicenceSettings{{}, {}, u"403-464.5", u"6.25", u""};
    RunCommandNamed(window_, "CheckBandRaster1");
    questions_.save = false;
    dialogs_.Choose(out);
    RunCommandNamed(window_, "Save1");
    ASSERT_EQ(questions_.asked_all_the_same.size(), 1u);
    EXPECT_EQ(questions_.asked_all_the_same[0].first,
              QStringLiteral("The plan has 3 findings against the band or raster:"));
    EXPECT_EQ(questions_.asked_all_the_same[0].second,
              (QStringList{QStringLiteral("M2 461.0313: off the 6.25 kHz raster (nearest "
                                          "461.03125, 0.05 kHz away)"),
                           QStringLiteral("M5 464.5500: outside the band 403.0000 to 464.5000 MHz"),
                           QStringLiteral("M6 469.9750: outside the band 403.0000 to 464.5000 "
                                          "MHz")}));
    EXPECT_TRUE(questions_.asked_to_save.empty());
    EXPECT_FALSE(QFile::exists(out));
    questions_.save = true;
    RunCommandNamed(window_, "Save1");
    EXPECT_TRUE(QFile::exists(out));
}

// A register's export of two licensees: the editor asks which licence is the user's, checks
// against it alone, says it in the status line and remembers it for the next start.
TEST_F(LicenceWindowTest, AListOfSeveralLicencesAsksWhichAndRemembersIt) {
    QTemporaryDir folder;
    const QString list = folder.filePath(QStringLiteral("register.csv"));
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("licence_number,licensee,frequency_mhz,bandwidth_khz\n"
                   "1000001,Us Survey Ltd,461.0250,12.5\n"
                   "2000002,Other Co,461.0750,25\n"
                   "2000002,Other Co,462.1250,25\n");
    }
    const std::u16string settings =
        folder.filePath(QStringLiteral("Settings.ini")).toStdU16String();
    window_.ChProgINIFilename = settings;
    OpenPlan();

    questions_.licence_chosen = std::nullopt; // cancelled: nothing loaded
    dialogs_.Choose(list);
    RunCommandNamed(window_, "LicenceList1");
    ASSERT_EQ(questions_.licence_choices.size(), 1u);
    EXPECT_EQ(questions_.licence_choices[0].first, QStringLiteral("register.csv"));
    EXPECT_EQ(questions_.licence_choices[0].second,
              (QStringList{QStringLiteral("Us Survey Ltd, licence 1000001: 1 frequency"),
                           QStringLiteral("Other Co, licence 2000002: 2 frequencies")}));
    EXPECT_FALSE(window_.Licence().HasLicence());

    questions_.licence_chosen = 0;
    dialogs_.Choose(list);
    RunCommandNamed(window_, "LicenceList1");
    ASSERT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    const QString ours =
        QStringLiteral("1 of 6 channels on the licence (register.csv: Us Survey Ltd, licence "
                       "1000001)");
    EXPECT_EQ(Status(), ours);
    EXPECT_EQ(ReadLicenceSettings(settings).call_sign, u"1000001");

    // Another window restores the choice without asking.
    FakeLicenceQuestions none;
    TfRiri_UHF_Radio again(
        {dialogs_, errors_, clipboard_, &SystemFileOps(), nullptr, &question_, &none});
    WriteLabels(again.Cells());
    dialogs_.Choose(LicenceData("site_a.cfg"));
    RunCommandNamed(again, "Open1");
    again.Licence().Restore(settings);
    EXPECT_TRUE(none.licence_choices.empty());
    EXPECT_EQ(again.Licence().StatusText(), ours);
}

TEST(LicenceRowColours, ReadableAndApartFromTheWarningInLightAndDarkSchemes) {
    for (const auto& [base, text] : {std::pair{QColor(Qt::white), QColor(Qt::black)},
                                     std::pair{QColor(30, 30, 30), QColor(230, 230, 230)}}) {
        QPalette palette;
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, text);
        const RowColours colours = RowColoursFor(RowMarkKind::kLicence, palette);
        EXPECT_GE(ContrastRatio(colours.text, colours.background), kReadableContrast);
        EXPECT_NE(colours.background, base);
        EXPECT_NE(colours.background, RowColoursFor(RowMarkKind::kWarning, palette).background);
    }
}

} // namespace
} // namespace rze::testing
