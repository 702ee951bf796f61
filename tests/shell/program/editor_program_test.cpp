// The editor's whole run through its program entry: its command line, the one-line refusal
// without a display, and a real start (warning first, then the main window) and close that
// writes the settings file, with the desktop folders in a temporary home.
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "common/console_width.h"
#include "common/scoped_environment.h"
#include "common/temp_folder.h"
#include "platform/qt/qt_special_folders.h"
#include "profile/settings_store.h"
#include "shell/dialogs/warning_dialog.h"
#include "shell/program/editor_program.h"
#include "shell/window/main_window.h"
#include "support/known_folders.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace rze::testing {
namespace {

// The desktop's folders as the program finds them. On POSIX they lie in the test's temporary
// home, which HOME and XDG_CONFIG_HOME lead to; Windows takes its folders from the user's
// profile, whatever the environment says, so there they are the user's own.
std::filesystem::path SettingsFileOfThisUser() {
    return std::filesystem::path(SettingsFilePath(LocalAppDataFolder(QtSpecialFolders())));
}
std::string DefaultPlanOfThisUser() {
    return ToUtf8(DefaultSettingsFN(DocumentsFolder(QtSpecialFolders())));
}

// A file's name as the program holds it: on POSIX its bytes, those that are not UTF-8 kept as
// they are; on Windows its UTF-16 name.
std::u16string NameOf(const std::filesystem::path& path) {
#ifdef _WIN32
    return path.u16string();
#else
    return FromUtf8(path.string());
#endif
}

// Removes the settings file of this user before a run and after it, so that each run is a
// first run and leaves nothing behind in a real profile.
class FreshSettings {
public:
    FreshSettings() { std::filesystem::remove(SettingsFileOfThisUser()); }
    FreshSettings(const FreshSettings&) = delete;
    FreshSettings& operator=(const FreshSettings&) = delete;
    ~FreshSettings() {
        std::error_code ignored;
        std::filesystem::remove(SettingsFileOfThisUser(), ignored);
    }
};

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(EditorProgram, WithoutADisplayRefusesInOneLineBeforeQtStarts) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no display variables: its desktop is always there";
#endif
    ScopedEnvironment environment;
    environment.Unset("DISPLAY");
    environment.Unset("WAYLAND_DISPLAY");
    environment.Unset("QT_QPA_PLATFORM");
    bool hook_ran = false;
    EditorHooks hooks;
    hooks.application_created = [&hook_ran](QApplication&) {
        hook_ran = true;
    };
    char program[] = "RiriZazozErozide";
    char* argv[] = {program, nullptr};

    ::testing::internal::CaptureStderr();
    const int code = RunEditor(1, argv, hooks);
    const std::string error = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(code, 1);
    EXPECT_FALSE(hook_ran);
    EXPECT_EQ(error, "RiriZazozErozide: no display to show the window on "
                     "(DISPLAY and WAYLAND_DISPLAY are empty)\n");
}

// Runs the editor with these arguments after the program's name.
int RunWith(std::vector<std::string> arguments, const EditorHooks& hooks = {}) {
    arguments.insert(arguments.begin(), "RiriZazozErozide");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    return RunEditor(static_cast<int>(arguments.size()), argv.data(), hooks);
}

struct InformationCase {
    const char* option;
    const char* first_line;
};

TEST(EditorProgram, HelpAndVersionArePrintedWithoutADisplay) {
    for (const InformationCase& c :
         {InformationCase{"--help", "Usage: RiriZazozErozide [options] [FILE]"},
          InformationCase{"-h", "Usage: RiriZazozErozide [options] [FILE]"},
          InformationCase{"--version", "RiriZazozErozide (Riri_ZazozErozide) "},
          InformationCase{"-v", "RiriZazozErozide (Riri_ZazozErozide) "}}) {
        ScopedEnvironment environment;
        environment.Unset("DISPLAY");
        environment.Unset("WAYLAND_DISPLAY");
        environment.Unset("QT_QPA_PLATFORM");
        bool hook_ran = false;
        EditorHooks hooks;
        hooks.application_created = [&hook_ran](QApplication&) {
            hook_ran = true;
        };

        ::testing::internal::CaptureStdout();
        const int code = RunWith({c.option}, hooks);
        const std::string out = ::testing::internal::GetCapturedStdout();

        EXPECT_EQ(code, 0) << c.option;
        EXPECT_FALSE(hook_ran) << c.option;
        EXPECT_EQ(out.rfind(c.first_line, 0), 0u) << c.option << ":\n" << out;
        if (std::string(c.option).starts_with("--v") || std::string(c.option) == "-v") {
            EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << "one line:\n" << out;
        }
        if (std::string(c.option).starts_with("--h") || std::string(c.option) == "-h") {
            EXPECT_NE(out.find("--version"), std::string::npos) << out;
            EXPECT_NE(out.find("FILE"), std::string::npos) << out;
            EXPECT_THAT(LinesTooWide(out), ::testing::IsEmpty()) << out;
        }
    }
}

// Qt's own words of the help come from Qt's catalogue, as the program's do from its own: a
// German desktop reads neither "Usage:" nor "Options:".
TEST(EditorProgram, HelpSpeaksTheDesktopLanguageInQtsWordsToo) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows takes the language from the user's display language, not LANGUAGE";
#endif
    QTranslator qt_german;
    if (!qt_german.load(QStringLiteral("qtbase_de"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        GTEST_SKIP() << "Qt's German catalogue is not installed";
    }
    ScopedEnvironment environment;
    environment.Set("LANGUAGE", "de");
    // gettext's rule: LANGUAGE counts where the locale is not C.
    environment.Unset("LC_ALL");
    environment.Unset("LC_MESSAGES");
    environment.Set("LANG", "de_DE.UTF-8");
    environment.Unset("DISPLAY");
    environment.Unset("WAYLAND_DISPLAY");

    ::testing::internal::CaptureStdout();
    const int code = RunWith({"--help"});
    const std::string out = ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(code, 0);
    for (const char* english : {"Usage:", "Options:", "Arguments:"}) {
        const QString german =
            qt_german.translate("QCommandLineParser", english).section(u'%', 0, 0).trimmed();
        EXPECT_EQ(out.find(english), std::string::npos) << english << " in:\n" << out;
        EXPECT_NE(out.find(german.toStdString()), std::string::npos)
            << german.toStdString() << " not in:\n"
            << out;
    }
}

TEST(EditorProgram, CommandLineItCannotUseIsRefusedBeforeAnyWindow) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    for (const Case& c : {Case{{"--bogus"}, "Unknown option 'bogus'."},
                          Case{{"a.cfg", "b.cfg"}, "one file at most, not 2"}}) {
        ScopedEnvironment environment;
        environment.Set("QT_QPA_PLATFORM", "offscreen");
        bool hook_ran = false;
        EditorHooks hooks;
        hooks.application_created = [&hook_ran](QApplication&) {
            hook_ran = true;
        };

        ::testing::internal::CaptureStderr();
        const int code = RunWith(c.arguments, hooks);
        const std::string error = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(code, 2) << c.message;
        EXPECT_FALSE(hook_ran);
        // Qt may have warned of something of its own before.
        const std::string expected =
            std::string("RiriZazozErozide: ") + c.message + "\nTry 'RiriZazozErozide --help'.\n";
        EXPECT_TRUE(error.ends_with(expected)) << error;
    }
}

// What the watcher saw while the program ran.
struct Sightings {
    int warnings_shown = 0;
    // No main window had been built when the warning showed: the warning comes first.
    bool warning_before_window = false;
    bool warning_has_program_icon = false;
    int windows_shown = 0;
    // The window's file and first row when it showed, and the error boxes' texts.
    std::u16string settings_fn;
    std::u16string first_row;
    std::vector<std::string> errors;
};

// Closes the warning once it is shown, then the main window once that is shown, as a user
// would; records what it saw on the way.
class UserStandIn final : public QObject {
public:
    explicit UserStandIn(Sightings& seen) : seen_(seen) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) {
            return false;
        }
        if (auto* warning = qobject_cast<TfWarning*>(watched)) {
            ++seen_.warnings_shown;
            seen_.warning_has_program_icon =
                !warning->windowIcon().isNull() && !QApplication::windowIcon().isNull();
            seen_.warning_before_window = true;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<TfRiri_UHF_Radio*>(widget) != nullptr) {
                    seen_.warning_before_window = false;
                }
            }
            QTimer::singleShot(0, warning, [warning] { warning->BitBtn1->click(); });
        } else if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            seen_.errors.push_back(box->text().toStdString());
            QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
        } else if (auto* window = qobject_cast<TfRiri_UHF_Radio*>(watched)) {
            ++seen_.windows_shown;
            seen_.settings_fn = window->SettingsFN;
            seen_.first_row = RowText(window->Cells(), 1);
            QTimer::singleShot(0, window, [window] { window->close(); });
        }
        return false;
    }

private:
    Sightings& seen_;
};

TEST(EditorProgram, StartsWithTheWarningAloneAndWritesTheSettingsAtClose) {
    TempFolder home;
    ScopedEnvironment environment;
    environment.Set("QT_QPA_PLATFORM", "offscreen");
    environment.Set("HOME", home.path().string());
    environment.Set("XDG_CONFIG_HOME", (home.path() / "config").string());
    // A channel of its own: an editor of another test must not take this start.
    environment.Set("XDG_RUNTIME_DIR", home.path().string());
    FreshSettings fresh;
    Sightings seen;
    UserStandIn user(seen);
    int hook_runs = 0;
    EditorHooks hooks;
    hooks.application_created = [&](QApplication& application) {
        ++hook_runs;
        application.installEventFilter(&user);
    };
    char program[] = "RiriZazozErozide";
    char* argv[] = {program, nullptr};

    EXPECT_EQ(RunEditor(1, argv, hooks), 0);

    EXPECT_EQ(hook_runs, 1);
    EXPECT_EQ(seen.warnings_shown, 1);
    EXPECT_TRUE(seen.warning_before_window);
    EXPECT_TRUE(seen.warning_has_program_icon);
    EXPECT_EQ(seen.windows_shown, 1);
    // First run: the remembered file is the default one in the documents folder.
    const std::string settings = ReadText(SettingsFileOfThisUser());
    EXPECT_NE(settings.find("[FORM]"), std::string::npos) << settings;
    EXPECT_NE(settings.find("SettingsFN=" + DefaultPlanOfThisUser() + "\r\n"), std::string::npos)
        << settings;
}

// A file named on the command line, here relative to the working folder, is opened in place of
// the remembered one and remembered at close; a missing one is reported in the error box.
TEST(EditorProgram, OpensTheFileNamedOnTheCommandLine) {
    struct Case {
        const char* name;
        bool exists;
    };
    // "caf\xe9.cfg" is a Latin-1 name, not UTF-8: on POSIX it opens under its own bytes; on
    // Windows the bytes are read in the ANSI code page, and the name is "caf\u00e9.cfg".
    for (const Case& c :
         {Case{"plan.cfg", true}, Case{"missing.cfg", false}, Case{"caf\xe9.cfg", true}}) {
        TempFolder home;
        ScopedEnvironment environment;
        environment.Set("QT_QPA_PLATFORM", "offscreen");
        environment.Set("HOME", home.path().string());
        environment.Set("XDG_CONFIG_HOME", (home.path() / "config").string());
        // A channel of its own: an editor of another test must not take this start's file.
        environment.Set("XDG_RUNTIME_DIR", home.path().string());
        const std::filesystem::path plan = home.path() / c.name;
        if (c.exists) {
            std::ofstream(plan, std::ios::binary) << "L1:462.5000,A\r\n";
        }
        FreshSettings fresh;
        const std::filesystem::path working = std::filesystem::current_path();
        std::filesystem::current_path(home.path());
        Sightings seen;
        UserStandIn user(seen);
        EditorHooks hooks;
        hooks.application_created = [&](QApplication& application) {
            application.installEventFilter(&user);
        };

        const int code = RunWith({c.name}, hooks);
        std::filesystem::current_path(working);

        EXPECT_EQ(code, 0) << c.name;
        EXPECT_EQ(seen.windows_shown, 1) << c.name;
        if (c.exists) {
            EXPECT_TRUE(seen.errors.empty())
                << c.name << (seen.errors.empty() ? "" : seen.errors[0]);
            EXPECT_EQ(seen.warnings_shown, 1) << c.name;
            EXPECT_TRUE(seen.warning_before_window) << c.name;
            EXPECT_EQ(seen.settings_fn, NameOf(plan));
            EXPECT_EQ(seen.first_row, u"462.5000");
        } else {
            EXPECT_EQ(seen.errors, std::vector<std::string>{"File not found."});
        }
        const std::string settings = ReadText(SettingsFileOfThisUser());
        EXPECT_NE(settings.find("SettingsFN=" + ToUtf8(NameOf(plan)) + "\r\n"), std::string::npos)
            << settings;
    }
}

} // namespace
} // namespace rze::testing
