// The main window's creation, start-up and close: the settings it restores and keeps, the table
// it starts with, and the warning shown before the window appears.
#include "base/errors.h"
#include "base/escaped_controls.h"
#include "channel_plan/channel_table.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/widget_window.h"
#include "profile/settings_store.h"
#include "shell/commands/licence_checking.h"
#include "shell/dialogs/unsaved_changes_question.h"
#include "shell/document/plan_document.h"
#include "shell/document/table_history.h"
#include "shell/looks/path_wrapping.h"
#include "shell/table/channel_grid_model.h"
#include "shell/window/generic_logger.h"
#include "shell/window/main_window.h"
#include "shell/window/program_windows.h"
#include "shell/window/startup_services.h"
#include "support/folder_creation.h"
#include "support/known_folders.h"
#include "support/path_routines.h"
#include "support/version_info.h"
#include "support/window_fitting.h"

#include <QCloseEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>

namespace rze {

namespace {

// Qt keeps window coordinates in int rectangles, whose right edge would overflow near the ends
// of the 32-bit range; its widget sizes stop at this value too. Window fitting brings a window
// placed this far back onto the screen.
constexpr std::int32_t kFarthestCoordinate = QWIDGETSIZE_MAX;

std::int32_t WithinReach(std::int32_t coordinate) {
    return std::clamp(coordinate, -kFarthestCoordinate, kFarthestCoordinate);
}

// The outer frame as the window system has it now. The widget keeps the frame it was last
// told of with a move or resize, which is out of date when the window manager changes only the
// frame (it drops the borders of a maximized window).
QRect OuterFrame(const QWidget& window) {
    const QWindow* native = window.windowHandle();
    return native != nullptr ? native->frameGeometry() : window.frameGeometry();
}

} // namespace

void TfRiri_UHF_Radio::FormCreate() {
    // "[*]" shows as "*" while the table has changes that are not saved, and as nothing else.
    // The program's name and its version read the same in every language.
    setWindowTitle(QStringLiteral("Riri Zazoz Erozide (") + ToQString(VersionCaption()) +
                   QStringLiteral(")[*]"));
    // The table's model has its 28 rows (labels and 27 channels) from its creation.
    static_assert(ChannelGridModel::kRows == kLastChannelRow + 1);
}

void TfRiri_UHF_Radio::FormShow() {
    const StartupServices& services = *services_.startup;
    Stat(tr("Initializing..."));
    InstallLogHandler();
    ChProgINIFilename = SettingsFilePath(LocalAppDataFolder(services.folders));
    LogMessage(tr("Reading configuration from %1").arg(PathInText(ChProgINIFilename)));
    EnsureFileFolder(services.drives, ChProgINIFilename);

    // A missing or unreadable value keeps what the window has, and the minimum size holds for
    // width and height. Setting one value leaves the others as they were, so reading all five
    // first comes to the same as applying each as it is read.
    WidgetWindow frame(*this);
    // No name read from the settings file holds a line end (CanStoreSettingsFN): given as the
    // default, such a name tells that the settings named no plan, as on a first run.
    const std::u16string none_stored = u"\n";
    const StoredSettings stored = ReadStoredSettings(
        ChProgINIFilename, {frame.Left(), frame.Top(), frame.Width(), frame.Height(), none_stored});
    frame.SetLeft(WithinReach(stored.left));
    frame.SetTop(WithinReach(stored.top));
    frame.SetWidth(stored.width);
    frame.SetHeight(stored.height);
    const bool plan_remembered = stored.settings_fn != none_stored;
    SettingsFN =
        plan_remembered ? stored.settings_fn : DefaultSettingsFN(DocumentsFolder(services.folders));

    WriteLabels(cells_);
    // An error reading the file ends start-up here: the rows read so far stay, and the window
    // is neither fitted nor packed, and shows no warning this time. A file named on the command
    // line becomes the current file and is read as Open reads it: a missing one is an error.
    const std::u16string file = StartFile(services, SettingsFN);
    if (!file.empty()) {
        SettingsFN = file;
        document_.ReadAtStart(SettingsFN);
    } else {
        USAStandard1Click();
        document_.MissingAtStart(SettingsFN);
    }
    FitFormToScreen(frame, services.screens);
    Pack();
    Stat(tr("Ready..."));
    // The preset stands under the remembered plan's name: the user is told that it is not the
    // plan (Save asks before it replaces a plan that comes back).
    if (file.empty() && plan_remembered && !SettingsFN.empty()) {
        const QString missing = tr("%1 not found: the USA Standard preset is shown")
                                    .arg(ToQString(ExtractFileName(SettingsFN)));
        Stat(missing);
        LogMessage(missing);
    }
    services.show_warning();
}

void TfRiri_UHF_Radio::FormClose() {
    // The outer frame: a maximized window's frame is its maximized rectangle, and Qt keeps a
    // minimized window's normal rectangle as its geometry.
    const QRect frame = OuterFrame(*this);
    StoredSettings settings{frame.x(), frame.y(), frame.width(), frame.height(), SettingsFN};
    // A name that the file cannot hold (a line end in it, from a hand-edited settings file)
    // would fail every close: the next run starts from the default name instead.
    if (!CanStoreSettingsFN(SettingsFN)) {
        settings.settings_fn = DefaultSettingsFN(DocumentsFolder(services_.startup->folders));
        // This window's own Log: the log hook is the first window's.
        Log(tr("The current file's name cannot be stored in the settings; the default name is "
               "stored instead"));
    }
    WriteStoredSettings(ChProgINIFilename, settings, *services_.file_ops);
}

void TfRiri_UHF_Radio::StartFurther(const std::optional<QRect>& frame) {
    const StartupServices& services = *services_.startup;
    started_ = true;
    ChProgINIFilename = SettingsFilePath(LocalAppDataFolder(services.folders));
    // Every channel empty and no file: Save asks where to write it.
    WriteLabels(cells_);
    SettingsFN.clear();
    RunCommand([this] { Licence().Restore(ChProgINIFilename); });
    history_->StartHere(SettingsFN);
    Stat(tr("Ready..."));
    if (frame) {
        move(frame->topLeft());
        resize(frame->size());
    }
    // The size is the outer one, as start-up's from the settings is.
    pending_outer_size_.Remember(*this);
}

void TfRiri_UHF_Radio::ReloadLicence() {
    RunCommand([this] { Licence().Restore(ChProgINIFilename); });
}

void TfRiri_UHF_Radio::setVisible(bool visible) {
    // Start-up runs before Qt creates the native window. The window is then not on the screen
    // while the warning is shown, and Qt takes the position set as the frame's, which is how
    // the settings keep it; the frame's size is known only later (PendingOuterSize).
    if (visible && services_.startup != nullptr && !started_) {
        started_ = true;
        RunCommand([this] { FormShow(); });
        // The licence list is read once the warning has been answered, also after a start that
        // stopped at an error: the warning does not need it, and a long list would keep it
        // waiting.
        RunCommand([this] { Licence().Restore(ChProgINIFilename); });
        // The table start-up leaves, also after a read that ended by an error, is where undo
        // stops and counts as what the current file holds.
        history_->StartHere(SettingsFN);
        pending_outer_size_.Remember(*this);
    }
    QMainWindow::setVisible(visible);
}

void TfRiri_UHF_Radio::closeEvent(QCloseEvent* event) {
    // Changes not saved: the user saves them, lets them go, or keeps the window open.
    bool may_close = false;
    if (!RunCommand([this, &may_close] { may_close = document_.SettleUnsavedChanges(); }) ||
        !may_close) {
        event->ignore();
        return;
    }
    if (started_ && !RunCommand([this, &may_close] { may_close = SettingsWrittenOrLetGo(); })) {
        may_close = false;
    }
    if (!may_close) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (services_.program_windows != nullptr) {
        services_.program_windows->WindowClosed(*this);
    }
}

bool TfRiri_UHF_Radio::SettingsWrittenOrLetGo() {
    // Settings that cannot be written (a read-only file, a missing folder) must not keep the
    // window open for good: the user is told why and may close without them.
    try {
        FormClose();
        return true;
    } catch (const Error& error) {
        return unsaved_changes_->CloseWithoutSettings(WithFullStop(error.message()));
    }
}

} // namespace rze
