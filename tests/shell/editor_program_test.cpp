// The editor's whole run through its program entry: the one-line refusal without a display, and
// a real start (warning first, then the main window) and close that writes the settings file,
// with the desktop folders in a temporary home.
#include "common/temp_folder.h"
#include "shell/editor_program.h"
#include "shell/main_window.h"
#include "shell/warning_dialog.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace rze::testing {
namespace {

// Sets or unsets environment variables for one test and puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                qputenv(it->first.c_str(), *it->second);
            } else {
                qunsetenv(it->first.c_str());
            }
        }
    }

    void Set(const std::string& name, const std::string& value) {
        Save(name);
        qputenv(name.c_str(), QByteArray::fromStdString(value));
    }
    void Unset(const std::string& name) {
        Save(name);
        qunsetenv(name.c_str());
    }

private:
    void Save(const std::string& name) {
        std::optional<QByteArray> value;
        if (qEnvironmentVariableIsSet(name.c_str())) {
            value = qgetenv(name.c_str());
        }
        saved_.emplace_back(name, value);
    }

    std::vector<std::pair<std::string, std::optional<QByteArray>>> saved_;
};

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(EditorProgram, WithoutADisplayRefusesInOneLineBeforeQtStarts) {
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

// What the watcher saw while the program ran.
struct Sightings {
    int warnings_shown = 0;
    bool window_visible_under_warning = true;
    bool warning_has_program_icon = false;
    int windows_shown = 0;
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
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<TfRiri_UHF_Radio*>(widget) != nullptr) {
                    seen_.window_visible_under_warning = widget->isVisible();
                }
            }
            QTimer::singleShot(0, warning, [warning] { warning->BitBtn1->click(); });
        } else if (auto* window = qobject_cast<TfRiri_UHF_Radio*>(watched)) {
            ++seen_.windows_shown;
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
    EXPECT_FALSE(seen.window_visible_under_warning);
    EXPECT_TRUE(seen.warning_has_program_icon);
    EXPECT_EQ(seen.windows_shown, 1);
    // First run: the remembered file is the default one in the documents folder.
    const std::string settings =
        ReadText(home.path() / "config" / "Vessik" / "RiriZazozErozide" / "Settings.ini");
    EXPECT_NE(settings.find("[FORM]"), std::string::npos) << settings;
    EXPECT_NE(
        settings.find("SettingsFN=" + (home.path() / "Documents").string() + "/Oru8_RadioFreq.cfg"),
        std::string::npos)
        << settings;
}

} // namespace
} // namespace rze::testing
