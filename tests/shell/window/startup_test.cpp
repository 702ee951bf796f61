// Start-up and close of the main window: what the settings file restores and keeps, the table
// the window starts with, the warning shown before the window appears, and a close that cannot
// write its settings.
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "common/command_names.h"
#include "common/log_text.h"
#include "common/modal_answer.h"
#include "common/startup_fixture.h"
#include "platform/ansi_code_page.h"
#include "shell/dialogs/warning_dialog.h"
#include "shell/window/log_memo.h"
#include "shell/window/startup_services.h"

#include <QAction>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <array>
#include <cctype>
#include <functional>
#include <string_view>
#include <sys/stat.h>

namespace rze::testing {
namespace {

namespace fs = std::filesystem;

// The USA Standard preset as start-up leaves it in rows 1 to 15, packed.
const std::array<std::u16string, 15> kPresetRows = {
    u"461.0250", u"461.0750", u"461.1000", u"461.1500", u"462.1250",
    u"462.3750", u"462.4000", u"464.5000", u"464.5500", u"464.6000",
    u"464.6250", u"464.6500", u"464.7000", u"464.7250", u"464.7500",
};

class StartupSequenceTest : public StartupTest {
protected:
    void ExpectPreset() const {
        for (int row = 1; row <= 15; ++row) {
            EXPECT_EQ(Row(row), kPresetRows[row - 1]) << "row " << row;
        }
        for (int row = 16; row <= kLastChannelRow; ++row) {
            EXPECT_EQ(Row(row), u"") << "row " << row;
        }
    }
};

TEST_F(StartupSequenceTest, FirstRunLoadsThePresetShowsTheWarningAloneAndWritesAtClose) {
    TfRiri_UHF_Radio& window = Start();

    EXPECT_EQ(window.ChProgINIFilename, SettingsPath());
    EXPECT_EQ(window.SettingsFN, U16(Document("Oru8_RadioFreq.cfg")));
    const auto& cells = window.Cells();
    EXPECT_EQ(cells.Cell(0, 0), u"Channel");
    EXPECT_EQ(cells.Cell(1, 0), u"Frequency");
    EXPECT_EQ(cells.Cell(0, 1), u" CH 01");
    EXPECT_EQ(cells.Cell(0, 27), u" CH 27");
    ExpectPreset();
    EXPECT_EQ(window.StatusText(), "Ready...");
    EXPECT_EQ(LogLineCount(window.LogMemo()), 1);
    EXPECT_EQ(PlainLogText(window.LogMemo()), "Reading configuration from " + SettingsPathText());
    EXPECT_TRUE(errors_.shown.isEmpty());

    // The warning came last, while the window was not yet on the screen.
    EXPECT_EQ(warning_.shown, 1);
    EXPECT_EQ(warning_.status, "Ready...");
    EXPECT_FALSE(warning_.window_visible);
    EXPECT_FALSE(warning_.window_on_screen);
    EXPECT_TRUE(window.isVisible());

    // The folder is made at start, the file only at close.
    EXPECT_TRUE(fs::is_directory(SettingsFile().parent_path()));
    EXPECT_FALSE(fs::exists(SettingsFile()));
    EXPECT_EQ(Frame(), QRect(0, 0, 535, 435));
    ASSERT_TRUE(Close());
    EXPECT_EQ(StoredSettings(), SettingsText(0, 0, 535, 435, DocumentText("Oru8_RadioFreq.cfg")));
}

// The warning shown through the desktop's own show. The answer runs when the event loop next
// turns: at once inside a modal show; after a show that returned at once, only when the test
// waits for the window to appear, which is then on the screen under the warning.
TEST_F(StartupSequenceTest, RealWarningIsModalAndTheWindowAppearsAfterItCloses) {
    TfWarning warning;
    DesktopServices desktop_services;
    DesktopStartupServices desktop(desktop_services, warning);
    const std::function<void()> modal = desktop.Services().show_warning;
    bool warning_was_visible = false;
    ModalAnswer user;
    show_warning_ = [&] {
        user.Post([&] {
            warning_was_visible = warning.isVisible();
            RecordWarning();
            warning.BitBtn1->click();
        });
        modal();
    };
    TfRiri_UHF_Radio& window = Start();
    EXPECT_TRUE(warning_was_visible);
    EXPECT_EQ(warning_.shown, 1);
    EXPECT_FALSE(warning_.window_on_screen);
    EXPECT_FALSE(warning.isVisible());
    EXPECT_TRUE(window.windowHandle()->isVisible());
}

// Stored widths and heights in the forms the settings allow. The window is given a layout size
// of 640 x 480 so that a value that falls back to the current size differs from the minimum.
struct SizeCase {
    const char* width;
    const char* height;
    int expected_width;
    int expected_height;
};

void PrintTo(const SizeCase& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

class StoredSizeTest : public StartupTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(StoredSizeTest, GivesTheWindowItsOuterSize) {
    const SizeCase& size = GetParam();
    StoreSettings(std::string("[FORM]\r\nLeft=0\r\nTop=0\r\nWidth=") + size.width +
                  "\r\nHeight=" + size.height + "\r\n");
    Start([](TfRiri_UHF_Radio& window) { window.resize(640, 480); });
    EXPECT_EQ(Frame(), QRect(0, 0, size.expected_width, size.expected_height));
    ASSERT_TRUE(Close());
    EXPECT_EQ(StoredSettings(), SettingsText(0, 0, size.expected_width, size.expected_height,
                                             DocumentText("Oru8_RadioFreq.cfg")));
}

INSTANTIATE_TEST_SUITE_P(
    StartupTest, StoredSizeTest,
    ::testing::Values(SizeCase{"100", "0", 535, 435}, SizeCase{"768", "-5", 768, 435},
                      SizeCase{"0x300", "500", 768, 500}, SizeCase{"$300", "0X1F4", 768, 500},
                      SizeCase{"abc", "", 640, 480}, SizeCase{"12px", "480.0", 640, 480}));

TEST_F(StartupSequenceTest, SectionAndKeyNamesMatchInAnyCase) {
    WriteBytes(Document("plan.cfg"), "L2:450.0000,A\r\nM1:451.5000,A\r\n");
    StoreSettings("[form]\r\nleft=37\r\n TOP = 53\r\nwidth=601\r\nheight=457\r\n[options]\r\n"
                  "settingsfn=" +
                  DocumentText("plan.cfg") + "\r\n");
    TfRiri_UHF_Radio& window = Start();
    EXPECT_EQ(Frame(), kStoredRect);
    EXPECT_EQ(window.SettingsFN, U16(Document("plan.cfg")));
    // Read (two valid rows: rows 1 to 9 and 10 to 18 exchanged), then packed.
    EXPECT_EQ(Row(1), u"451.5000");
    EXPECT_EQ(Row(2), u"450.0000");
    EXPECT_EQ(Row(3), u"");
    EXPECT_EQ(window.StatusText(), "Ready...");
    EXPECT_EQ(warning_.shown, 1);
}

// What the remembered frequency list file gives: its rows, or the preset with the name kept and
// the missing plan named in the status line and the Log.
struct RememberedFileCase {
    const char* name;
    bool file_exists;
    bool drive_ready;
    bool file_read;
    const char* status;
};

void PrintTo(const RememberedFileCase& file, std::ostream* out) {
    *out << file.name;
}

class RememberedFileTest : public StartupSequenceTest,
                           public ::testing::WithParamInterface<RememberedFileCase> {};

TEST_P(RememberedFileTest, IsReadOnlyWhenItsDriveHoldsIt) {
    const RememberedFileCase& remembered = GetParam();
    const std::string name = remembered.name[0] == '\0' ? "" : DocumentText(remembered.name);
    if (remembered.file_exists) {
        WriteBytes(Document(remembered.name), "L3:455.0000,A\r\n");
    }
    if (!remembered.drive_ready) {
        volumes_.unplugged = U16(documents_.path());
    }
    StoreSettings(kStoredFrame + ("[OPTIONS]\r\nSettingsFN=" + name + "\r\n"));

    TfRiri_UHF_Radio& window = Start();
    EXPECT_EQ(window.SettingsFN, QString::fromStdString(name).toStdU16String());
    if (remembered.file_read) {
        EXPECT_EQ(Row(1), u"455.0000");
        EXPECT_EQ(Row(2), u"");
    } else {
        ExpectPreset();
    }
    EXPECT_EQ(window.StatusText(), remembered.status);
    EXPECT_EQ(PlainLogText(window.LogMemo()).contains(remembered.status),
              std::string_view(remembered.status) != "Ready...");
    EXPECT_TRUE(errors_.shown.isEmpty());
    EXPECT_EQ(warning_.shown, 1);
    ASSERT_TRUE(Close());
    EXPECT_EQ(StoredSettings(), SettingsText(37, 53, 601, 457, name));
}

INSTANTIATE_TEST_SUITE_P(
    StartupTest, RememberedFileTest,
    ::testing::Values(RememberedFileCase{"plan.cfg", true, true, true, "Ready..."},
                      RememberedFileCase{"gone.cfg", false, true, false,
                                         "gone.cfg not found: the USA Standard preset "
                                         "is shown"},
                      RememberedFileCase{"plan.cfg", true, false, false,
                                         "plan.cfg not found: the USA Standard preset "
                                         "is shown"},
                      RememberedFileCase{"", false, true, false, "Ready..."}));

// The remembered plan is missing at start (its stick not plugged in) and back before Save: Save
// asks before the preset shown replaces it, and Cancel writes nothing. Once the user has let
// Save replace it, the next Save does not ask again.
TEST_F(StartupSequenceTest, SaveAsksBeforeReplacingAPlanThatCameBack) {
    StoreSettings(kStoredFrame +
                  ("[OPTIONS]\r\nSettingsFN=" + DocumentText("site-a.cfg") + "\r\n"));
    TfRiri_UHF_Radio& window = Start();
    ExpectPreset();
    EXPECT_EQ(window.StatusText(), "site-a.cfg not found: the USA Standard preset is shown");
    const std::string plan = "L1:461.0250,A\r\nL2:461.0750,A\r\nL3:467.9000,A\r\n";
    WriteBytes(Document("site-a.cfg"), plan);
    const auto save = [&] {
        dialogs_.Choose(QString::fromStdU16String(window.SettingsFN));
        RunCommandNamed(*window_, "Save1");
    };

    save();
    using Asked = FakeUnsavedChangesQuestion::ChangedQuestion;
    EXPECT_EQ(question_.changed_asked,
              (std::vector<Asked>{{window.SettingsFN, FileChangeOnDisk::kAppeared}}));
    EXPECT_EQ(ReadBytes(Document("site-a.cfg")), plan) << "cancelled: the plan stays whole";

    question_.AnswerReplaceChanged(true);
    save();
    EXPECT_EQ(question_.changed_asked.size(), 2U);
    EXPECT_NE(ReadBytes(Document("site-a.cfg")), plan);
    save();
    EXPECT_EQ(question_.changed_asked.size(), 2U);
    EXPECT_TRUE(errors_.shown.isEmpty());
}

TEST_F(StartupSequenceTest, BadLineInTheRememberedFileEndsStartUpThere) {
    // Rows 2, 4, 6 and 8, then a fifth line whose frequency is not a number.
    WriteBytes(Document("plan.cfg"),
               "L2:450.0000,A\r\nL4:451.0000,A\r\nL6:452.0000,A\r\nL8:453.0000,A\r\nM1:abc,A\r\n"
               "M2:454.0000,A\r\n");
    // A position off the screen, which fitting would have changed.
    StoreSettings("[FORM]\r\nLeft=5000\r\nTop=53\r\nWidth=601\r\nHeight=457\r\n[OPTIONS]\r\n"
                  "SettingsFN=" +
                  DocumentText("plan.cfg") + "\r\n");
    TfRiri_UHF_Radio& window = Start();

    EXPECT_EQ(errors_.shown, QStringList{"'abc' is not a valid floating point value."});
    EXPECT_EQ(window.StatusText(), "The read of " +
                                       QString::fromStdString(DocumentText("plan.cfg")) +
                                       " stopped at line 5: 'abc' is not a valid floating point "
                                       "value");
    EXPECT_EQ(warning_.shown, 0);
    EXPECT_EQ(Frame(), QRect(5000, 53, 601, 457));
    // The four rows read stay where the file put them: the table was not packed.
    const std::u16string expected_rows[] = {u"", u"450.0000", u"", u"451.0000", u"", u"452.0000",
                                            u"", u"453.0000", u"", u""};
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(Row(row), expected_rows[row - 1]) << "row " << row;
    }

    // The window then works as usual.
    EXPECT_TRUE(window.isVisible());
    RunCommandNamed(window, "PacK1");
    EXPECT_EQ(Row(4), u"453.0000");
    ASSERT_TRUE(Close());
    EXPECT_EQ(StoredSettings(), SettingsText(5000, 53, 601, 457, DocumentText("plan.cfg")));
}

// A file named on the command line takes the remembered file's place: it is read as Open reads
// it, and it is the file remembered at close. A missing one is reported as Open reports it, and
// start-up ends there as it does for an error in the remembered file.
struct NamedFileCase {
    const char* name;
    bool exists;
};

void PrintTo(const NamedFileCase& c, std::ostream* out) {
    *out << c.name;
}

class NamedFileTest : public StartupSequenceTest,
                      public ::testing::WithParamInterface<NamedFileCase> {};

TEST_P(NamedFileTest, TakesThePlaceOfTheRememberedFile) {
    const NamedFileCase& named = GetParam();
    WriteBytes(Document("remembered.cfg"), "L1:450.0000,A\r\n");
    StoreSettings(std::string(kStoredFrame) +
                  "[OPTIONS]\r\nSettingsFN=" + DocumentText("remembered.cfg") + "\r\n");
    if (named.exists) {
        WriteBytes(Document(named.name), "M2:461.0250,A\r\nL3:462.5000,A\r\n");
    }
    file_to_open_ = U16(Document(named.name));
    TfRiri_UHF_Radio& window = Start();

    EXPECT_EQ(window.SettingsFN, file_to_open_);
    if (named.exists) {
        EXPECT_TRUE(errors_.shown.isEmpty());
        EXPECT_EQ(warning_.shown, 1);
        // Read, packed: row 3 from L3 and row 11 from M2, the two groups of nine exchanged as
        // for any plan of 18 rows or fewer (rows 12 and 2), then closed up.
        EXPECT_EQ(Row(1), u"461.0250");
        EXPECT_EQ(Row(2), u"462.5000");
        EXPECT_EQ(Row(3), u"");
    } else {
        EXPECT_EQ(errors_.shown, QStringList{"File not found."});
        EXPECT_EQ(warning_.shown, 0);
        for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
            EXPECT_EQ(Row(row), u"") << "row " << row;
        }
    }
    EXPECT_TRUE(window.isVisible());
    ASSERT_TRUE(Close());
    EXPECT_EQ(StoredSettings(), SettingsText(kStoredRect.x(), kStoredRect.y(), kStoredRect.width(),
                                             kStoredRect.height(), DocumentText(named.name)));
}

INSTANTIATE_TEST_SUITE_P(StartupTest, NamedFileTest,
                         ::testing::Values(NamedFileCase{"named.cfg", true},
                                           NamedFileCase{"missing.cfg", false}),
                         [](const auto& info) {
                             return std::string(info.param.exists ? "Existing" : "Missing");
                         });

TEST_F(StartupSequenceTest, OtherSectionsKeysAndCommentsSurviveAClose) {
    const std::string before = "; kept as it is\r\n[Recent]\r\nFile1=/srv/plans/a.cfg\r\n\r\n"
                               "[FORM]\r\nLeft=37\r\nMaximized = 0\r\nTop=53\r\nWidth=601\r\n"
                               "Height=457\r\n\r\n[OPTIONS]\r\nLanguage=de\r\nSettingsFN=" +
                               DocumentText("gone.cfg") + "\r\n[Zed]\r\nZ=1";
    StoreSettings(before);
    Start();
    window_->move(41, 59);
    ASSERT_TRUE(Close());
    std::string after = before;
    after.replace(after.find("Left=37"), 7, "Left=41");
    after.replace(after.find("Top=53"), 6, "Top=59");
    EXPECT_EQ(StoredSettings(), after);
}

// Starting and closing again and again, without touching the window, keeps the stored frame:
// the window neither moves nor grows by its frame from run to run.
class RestartTest : public StartupTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RestartTest, KeepsTheStoredFrame) {
    if (*GetParam() != '\0') {
        StoreSettings(GetParam());
    }
    std::string first_written;
    for (int run = 1; run <= 5; ++run) {
        SCOPED_TRACE(::testing::Message() << "run " << run);
        TfRiri_UHF_Radio& window = Start();
        // Without a frame to lose, the test would prove nothing.
        ASSERT_FALSE((Frame().size() - window.size()).isNull());
        EXPECT_EQ(warning_.shown, run);
        const QRect frame = Frame();
        ASSERT_TRUE(Close());
        const std::string written = StoredSettings();
        if (run == 1) {
            first_written = written;
        }
        EXPECT_EQ(written, first_written);
        EXPECT_EQ(written, SettingsText(frame.x(), frame.y(), frame.width(), frame.height(),
                                        DocumentText("Oru8_RadioFreq.cfg")));
    }
}

INSTANTIATE_TEST_SUITE_P(StartupTest, RestartTest,
                         ::testing::Values("", "[FORM]\r\nLeft=37\r\nTop=53\r\nWidth=601\r\n"
                                               "Height=457\r\n"));

// A maximized window keeps its maximized rectangle, a minimized one the rectangle it has when
// restored: its normal one, or the maximized one when it was minimized while maximized.
// Qt's offscreen platform leaves a window's geometry as it is when minimizing it, so the
// minimized-from-normal close cannot be told from a plain close here; minimizing a maximized
// window does tell the rectangle it shows from its normal geometry.
TEST_F(StartupSequenceTest, MaximizedAndMinimizedWindowsWriteTheRectangleTheyShow) {
    StoreSettings(kStoredFrame);
    Start();
    window_->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->isMinimized(); }));
    ASSERT_TRUE(Close());
    EXPECT_EQ(StoredSettings(), SettingsText(37, 53, 601, 457, DocumentText("Oru8_RadioFreq.cfg")));

    Start();
    window_->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Frame() != kStoredRect; }));
    const QRect maximized = Frame();
    ASSERT_TRUE(Close());
    EXPECT_EQ(StoredSettings(),
              SettingsText(maximized.x(), maximized.y(), maximized.width(), maximized.height(),
                           DocumentText("Oru8_RadioFreq.cfg")));

    // The next run opens in the normal state with that rectangle.
    Start();
    EXPECT_EQ(window_->windowState(), Qt::WindowNoState);
    EXPECT_EQ(Frame(), maximized);
    ASSERT_TRUE(Close());

    StoreSettings(kStoredFrame);
    Start();
    window_->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Frame() == maximized; }));
    window_->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->isMinimized(); }));
    ASSERT_TRUE(Close());
    EXPECT_EQ(StoredSettings(),
              SettingsText(maximized.x(), maximized.y(), maximized.width(), maximized.height(),
                           DocumentText("Oru8_RadioFreq.cfg")));
}

TEST_F(StartupSequenceTest, StoredPositionFarOffTheScreenIsFittedBack) {
    StoreSettings("[FORM]\r\nLeft=2147483647\r\nTop=-2147483648\r\nWidth=601\r\nHeight=457\r\n");
    Start();
    const QRect screen = window_->screen()->availableGeometry();
    EXPECT_EQ(Frame(), QRect(screen.right() + 1 - 601, screen.top(), 601, 457));
}

// A close that cannot write the settings says why and offers to close without them; Cancel keeps
// the window open with the settings file as it was, and once the cause is gone, the next close
// writes every key and closes.
struct UnwritableCase {
    const char* name;
    std::function<void(StartupTest&)> before_start;
    std::function<void(StartupTest&)> block;
    std::function<void(StartupTest&)> unblock;
    // The settings file after the failed close; nothing when there is none.
    const char* after_failed_close;
};

void PrintTo(const UnwritableCase& unwritable, std::ostream* out) {
    *out << unwritable.name;
}

class UnwritableSettingsTest : public StartupTest,
                               public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableSettingsTest, KeepsTheWindowOpenUntilACloseSucceeds) {
    const UnwritableCase& unwritable = GetParam();
    unwritable.before_start(*this);
    Start();
    unwritable.block(*this);
    window_->move(41, 59);

    EXPECT_FALSE(Close());
    EXPECT_TRUE(window_->isVisible());
    ASSERT_EQ(question_.close_asked.size(), 1U);
    EXPECT_EQ(QString::fromStdU16String(question_.close_asked[0]),
              "Unable to write to " + SettingsPathText() + ".");
    EXPECT_TRUE(errors_.shown.isEmpty());
    if (unwritable.after_failed_close != nullptr) {
        EXPECT_EQ(StoredSettings(), unwritable.after_failed_close);
    } else {
        EXPECT_FALSE(fs::exists(SettingsFile()));
    }

    unwritable.unblock(*this);
    window_->move(43, 61);
    const QRect frame = Frame();
    EXPECT_TRUE(Close());
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(question_.close_asked.size(), 1U);
    EXPECT_EQ(StoredSettings(), SettingsText(43, 61, frame.width(), frame.height(),
                                             DocumentText("Oru8_RadioFreq.cfg")));
}

// The user is never kept in the window: closing without the settings closes at once and leaves
// the settings file as it was.
TEST_P(UnwritableSettingsTest, ClosesWithoutThemWhenTheUserSaysSo) {
    const UnwritableCase& unwritable = GetParam();
    unwritable.before_start(*this);
    Start();
    unwritable.block(*this);
    window_->move(41, 59);
    question_.AnswerCloseWithoutSettings(true);

    EXPECT_TRUE(Close());
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(question_.close_asked.size(), 1U);
    EXPECT_TRUE(errors_.shown.isEmpty());
    if (unwritable.after_failed_close != nullptr) {
        EXPECT_EQ(StoredSettings(), unwritable.after_failed_close);
    } else {
        EXPECT_FALSE(fs::exists(SettingsFile()));
    }
}

void StoreFrame(StartupTest& test) {
    test.StoreSettings(kStoredFrame);
}

INSTANTIATE_TEST_SUITE_P(
    StartupTest, UnwritableSettingsTest,
    ::testing::Values(
        UnwritableCase{"read-only file", StoreFrame,
                       [](StartupTest& t) {
                           fs::permissions(t.SettingsFile(), fs::perms::owner_read |
                                                                 fs::perms::group_read |
                                                                 fs::perms::others_read);
                       },
                       [](StartupTest& t) {
                           fs::permissions(t.SettingsFile(), fs::perms::owner_write,
                                           fs::perm_options::add);
                       },
                       kStoredFrame},
        // A file stands where the settings folder should be made, so start-up cannot make it.
        UnwritableCase{"folder that cannot be made",
                       [](StartupTest& t) { WriteBytes(t.app_data_ / "Vessik", ""); },
                       [](StartupTest&) {},
                       [](StartupTest& t) {
                           fs::remove(t.app_data_ / "Vessik");
                           fs::create_directories(t.SettingsFile().parent_path());
                       },
                       nullptr}),
    [](const ::testing::TestParamInfo<UnwritableCase>& info) {
        std::string name;
        for (const char c : std::string(info.param.name)) {
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });

// A name that the settings file cannot hold (a line end in it, say from a file named so):
// the close goes through, the default name is stored, and the log says why.
TEST_F(StartupSequenceTest, NameThatCannotBeStoredIsNotRemembered) {
    StoreSettings(kStoredFrame);
    TfRiri_UHF_Radio& window = Start();
    window.SettingsFN = U16(Document("two\nlines.cfg"));
    const QRect frame = Frame();
    EXPECT_TRUE(Close());
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(' ').toStdString();
    EXPECT_EQ(StoredSettings(), SettingsText(frame.x(), frame.y(), frame.width(), frame.height(),
                                             DocumentText("Oru8_RadioFreq.cfg")));
    EXPECT_TRUE(PlainLogText(window.LogMemo())
                    .endsWith("The current file's name cannot be stored in the settings; the "
                              "default name is stored "
                              "instead"))
        << PlainLogText(window.LogMemo()).toStdString();
}

// A remembered name from an old 8-bit system (byte 0xE9). On POSIX, where a name is bytes, it
// opens the file of exactly its bytes, and the close stores the same bytes again. On Windows,
// where a name is UTF-16, the value is read in the ANSI code page, as the system's own profile
// functions wrote it, and the close stores that name in UTF-8.
TEST_F(StartupSequenceTest, NameThatIsNotUtf8IsOpenedAndKept) {
    const std::string stored = DocumentText("caf") + "\xE9.cfg";
#ifdef _WIN32
    std::u16string name = U16(documents_.path()) + u"\\";
    AppendFromAnsiCodePage(name, "caf\xE9.cfg", true);
    const fs::path file(name);
    const std::string stored_at_close = ToUtf8(name);
#else
    const std::u16string name = U16(documents_.path()) + u"/caf\xDCE9.cfg";
    const fs::path file(stored);
    const std::string& stored_at_close = stored;
#endif
    WriteBytes(file, "L1:461.025,A\r\nL2:462.5,A\r\n");
    StoreSettings(std::string(kStoredFrame) + "[OPTIONS]\r\nSettingsFN=" + stored + "\r\n");
    TfRiri_UHF_Radio& window = Start();
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(' ').toStdString();
    EXPECT_EQ(Row(1), u"461.0250");
    EXPECT_EQ(Row(2), u"462.5000");
    EXPECT_EQ(Row(3), u"");
    EXPECT_EQ(window.SettingsFN, name);
    ASSERT_TRUE(Close());
    EXPECT_EQ(StoredSettings(), SettingsText(37, 53, 601, 457, stored_at_close));
}

// A FIFO is never waited on: as the settings file it reads as no file (every default); as the
// remembered frequency list file it fails to open at once, like an unreadable file. Windows
// has no FIFOs.
#ifndef _WIN32
TEST_F(StartupSequenceTest, FifoAsSettingsOrPlanDoesNotHangStartUp) {
    fs::create_directories(SettingsFile().parent_path());
    ASSERT_EQ(::mkfifo(SettingsFile().c_str(), 0644), 0);
    TfRiri_UHF_Radio& first = Start();
    EXPECT_TRUE(errors_.shown.isEmpty());
    EXPECT_EQ(first.SettingsFN, U16(Document("Oru8_RadioFreq.cfg")));
    EXPECT_EQ(first.StatusText(), "Ready...");
    window_.reset();

    fs::remove(SettingsFile());
    ASSERT_EQ(::mkfifo(Document("plan.cfg").c_str(), 0644), 0);
    StoreSettings(std::string(kStoredFrame) +
                  "[OPTIONS]\r\nSettingsFN=" + DocumentText("plan.cfg") + "\r\n");
    TfRiri_UHF_Radio& second = Start();
    EXPECT_EQ(errors_.shown, QStringList{"File access denied."});
    EXPECT_EQ(second.SettingsFN, U16(Document("plan.cfg")));
    EXPECT_EQ(warning_.shown, 1); // the first start's; the failed read ends this start-up
    EXPECT_TRUE(second.isVisible());
}
#endif // _WIN32

// Without a local application-data folder the settings path is relative. Making its folder
// then runs out of parent folders, which raises; start-up ends there and the window still
// opens.
TEST_F(StartupSequenceTest, MissingApplicationDataFolderReportsAndStillOpens) {
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdU16String(U16(documents_.path()))));
    folders_.local_app_data.reset();
    TfRiri_UHF_Radio& window = Start();
    QDir::setCurrent(current);

    EXPECT_EQ(window.ChProgINIFilename,
              U16(fs::path("Vessik") / "RiriZazozErozide" / "Settings.ini"));
    EXPECT_EQ(errors_.shown, QStringList{"Unable to create directory."});
    EXPECT_EQ(LogLineCount(window.LogMemo()), 1);
    EXPECT_EQ(window.StatusText(), "Initializing...");
    EXPECT_EQ(warning_.shown, 0);
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace rze::testing
