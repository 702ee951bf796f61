#pragma once

#include "channel_plan/channel_table.h"
#include "common/fake_services.h"
#include "common/temp_folder.h"
#include "platform/qt/qt_screen_info.h"
#include "platform/qt/qt_volume_query.h"
#include "platform/special_folders.h"
#include "platform/std_file_system.h"
#include "shell/window/main_window.h"
#include "shell/window/startup_services.h"
#include "support/path_routines.h"

#include <QAction>
#include <QRect>
#include <QString>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

// The main window started and closed as the program does, with the local application-data and
// documents folders in temporary folders and the warning's modal show replaced by a recorder.
namespace rze::testing {

// Special folders set by the test; one set to nothing is not found.
class FakeSpecialFolders final : public SpecialFolders {
public:
    std::optional<std::u16string> local_app_data;
    std::optional<std::u16string> documents;

    std::optional<std::u16string> Find(SpecialFolder folder) const override {
        if (folder == SpecialFolder::kLocalAppData) {
            return local_app_data;
        }
        if (folder == SpecialFolder::kDocuments) {
            return documents;
        }
        return std::nullopt;
    }
};

// This machine's volumes, except that every path under `unplugged` lies on a drive that is not
// ready (a removable disk taken out). Where paths have drives, the volume asked about is the
// drive's root, so the whole drive that holds `unplugged` is taken out.
class PluggableVolumes final : public VolumeQuery {
public:
    std::u16string unplugged;

    std::optional<std::u16string> Label(const std::u16string& root) const override {
        if (!unplugged.empty() &&
            (root.starts_with(unplugged) || root == VolumeRootOf(unplugged))) {
            return std::nullopt;
        }
        return real_.Label(root);
    }

private:
    QtVolumeQuery real_;
};

// A frame well inside the offscreen platform's 800 x 600 screen, as settings text and as the
// window's frame.
inline constexpr const char* kStoredFrame =
    "[FORM]\r\nLeft=37\r\nTop=53\r\nWidth=601\r\nHeight=457\r\n";
inline const QRect kStoredRect(37, 53, 601, 457);

// The window as the warning found it.
struct WarningRecord {
    int shown = 0;
    bool window_visible = false;
    bool window_on_screen = false;
    QString status;
};

class StartupTest : public ::testing::Test, public FakeWindowServices {
public:
    StartupTest() {
        folders_.local_app_data = U16(app_data_.path());
        folders_.documents = U16(documents_.path());
        show_warning_ = [this] {
            RecordWarning();
        };
    }

    // Creates the main window and shows it as the program entry does; returns once the window
    // is on the screen. `before_show` arranges the new window first.
    TfRiri_UHF_Radio& Start(const std::function<void(TfRiri_UHF_Radio&)>& before_show = {}) {
        window_.reset();
        startup_.file_to_open = file_to_open_;
        window_ = std::make_unique<TfRiri_UHF_Radio>(TfRiri_UHF_Radio::Services{
            dialogs_, errors_, clipboard_, file_ops_, &startup_, &question_});
        if (before_show) {
            before_show(*window_);
        }
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        return *window_;
    }

    // Closes the window as its close box does; true when it closed.
    bool Close() { return window_->close(); }

    // The window's frame as the settings keep it.
    QRect Frame() const { return window_->frameGeometry(); }

    std::u16string Row(int row) const { return RowText(window_->Cells(), row); }
    QAction& Item(const char* name) const {
        return *window_->findChild<QAction*>(QString::fromLatin1(name));
    }

    std::filesystem::path SettingsFile() const {
        return app_data_.path() / "Vessik" / "RiriZazozErozide" / "Settings.ini";
    }
    std::u16string SettingsPath() const { return U16(SettingsFile()); }
    QString SettingsPathText() const { return QString::fromStdU16String(SettingsPath()); }

    void StoreSettings(const std::string& text) {
        std::filesystem::create_directories(SettingsFile().parent_path());
        WriteBytes(SettingsFile(), text);
    }
    std::string StoredSettings() const { return ReadBytes(SettingsFile()); }

    // A file in the documents folder, as a path and as settings text.
    std::filesystem::path Document(const std::string& name) const { return documents_ / name; }
    std::string DocumentText(const std::string& name) const { return Document(name).string(); }

    // The settings file as the first close writes it.
    static std::string SettingsText(int left, int top, int width, int height,
                                    const std::string& settings_fn) {
        return "[FORM]\r\nLeft=" + std::to_string(left) + "\r\nTop=" + std::to_string(top) +
               "\r\nWidth=" + std::to_string(width) + "\r\nHeight=" + std::to_string(height) +
               "\r\n[OPTIONS]\r\nSettingsFN=" + settings_fn + "\r\n";
    }

    void RecordWarning() {
        ++warning_.shown;
        warning_.window_visible = window_->isVisible();
        warning_.window_on_screen =
            window_->windowHandle() != nullptr && window_->windowHandle()->isVisible();
        warning_.status = window_->StatusText();
    }

    TempFolder app_data_;
    TempFolder documents_;
    FakeSpecialFolders folders_;
    StdFileSystem files_;
    PluggableVolumes volumes_;
    QtScreenInfo screens_;
    std::function<void()> show_warning_;
    WarningRecord warning_;
    // A file named on the command line; empty for none.
    std::u16string file_to_open_;
    StartupServices startup_{folders_, DriveServices{files_, volumes_}, screens_, [this] {
                                 show_warning_();
                             }};

    // The file calls of the next window started; they must outlive it.
    const FileOps* file_ops_ = &SystemFileOps();
    std::unique_ptr<TfRiri_UHF_Radio> window_;
};

} // namespace rze::testing
