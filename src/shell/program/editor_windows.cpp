#include "shell/program/editor_windows.h"

#include "shell/commands/command_runner.h"
#include "shell/dialogs/error_report.h"
#include "shell/dialogs/file_dialogs.h"
#include "shell/window/main_window.h"
#include "shell/window/window_cascade.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <utility>

namespace rze {

// A window with the dialogs and the error box that stand over it. The window is made last and
// taken down first.
struct EditorWindows::Slot {
    std::unique_ptr<QtFileDialogs> own_file_dialogs;
    std::unique_ptr<MessageBoxErrorReporter> own_errors;
    std::unique_ptr<TfRiri_UHF_Radio> window;
};

EditorWindows::EditorWindows(Shared shared, QObject* parent) : QObject(parent), shared_(shared) {}

EditorWindows::~EditorWindows() {
    // Newest first, as Exit closes them; each window's parts before the dialogs it refers to.
    while (!open_.empty()) {
        open_.pop_back();
    }
    closed_.clear();
}

EditorWindows::Slot& EditorWindows::Make() {
    auto slot = std::make_unique<Slot>();
    FileDialogs* file_dialogs = shared_.file_dialogs;
    if (file_dialogs == nullptr) {
        slot->own_file_dialogs = std::make_unique<QtFileDialogs>();
        file_dialogs = slot->own_file_dialogs.get();
    }
    ErrorReporter* errors = shared_.errors;
    if (errors == nullptr) {
        slot->own_errors = std::make_unique<MessageBoxErrorReporter>();
        errors = slot->own_errors.get();
    }
    TfRiri_UHF_Radio::Services services{*file_dialogs, *errors, shared_.clipboard, shared_.file_ops,
                                        &shared_.startup};
    services.unsaved_changes = shared_.unsaved_changes;
    services.licence_questions = shared_.licence_questions;
    services.versions = shared_.versions;
    services.versions_question = shared_.versions_question;
    services.program_windows = this;
    slot->window = std::make_unique<TfRiri_UHF_Radio>(services);
    // Their boxes stand over the window that asks, never over another one.
    if (slot->own_file_dialogs) {
        slot->own_file_dialogs->SetParent(slot->window.get());
    }
    if (slot->own_errors) {
        slot->own_errors->SetParent(slot->window.get());
    }
    open_.push_back(std::move(slot));
    return *open_.back();
}

TfRiri_UHF_Radio& EditorWindows::ShowFirst() {
    TfRiri_UHF_Radio& window = *Make().window;
    // Showing runs the start-up sequence, which ends with the warning.
    window.show();
    started_ = true;
    for (const QStringList& paths : std::exchange(waiting_, {})) {
        TakeHandedOver(paths);
    }
    return window;
}

TfRiri_UHF_Radio& EditorWindows::ShowFurther(const TfRiri_UHF_Radio* from) {
    TfRiri_UHF_Radio& window = *Make().window;
    std::optional<QRect> frame;
    if (from != nullptr) {
        // One title bar down and right. A frame whose top is no thicker than its sides has no
        // title bar (the offscreen platform's): the style's title bar height stands in for one.
        const QRect inner = from->geometry();
        const QRect outer = from->frameGeometry();
        int step = inner.y() - outer.y();
        if (step <= inner.x() - outer.x()) {
            step = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        }
        const QScreen* screen = from->screen();
        const QRect area = screen != nullptr ? screen->availableGeometry() : outer;
        frame = QRect(CascadedTopLeft(outer, step, area), outer.size());
    }
    window.StartFurther(frame);
    window.show();
    BringToFront(window);
    return window;
}

void EditorWindows::NewWindow(TfRiri_UHF_Radio& from) {
    ShowFurther(&from);
}

void EditorWindows::TakeHandedOver(const QStringList& paths) {
    if (!started_) {
        waiting_.push_back(paths);
        return;
    }
    if (open_.empty()) {
        return;
    }
    if (paths.isEmpty()) {
        BringToFront(*open_.back()->window);
        return;
    }
    for (const QString& path : paths) {
        const std::u16string file = path.toStdU16String();
        const auto holder = std::find_if(open_.begin(), open_.end(), [&file](const auto& slot) {
            return slot->window->SettingsFN == file;
        });
        if (holder != open_.end()) {
            BringToFront(*(*holder)->window);
            continue;
        }
        TfRiri_UHF_Radio& window = ShowFurther(open_.back()->window.get());
        // As Open reads it: an error is reported in this window.
        window.Runner().Run([&window, &file] { window.Document().OpenPath(file); });
    }
}

void EditorWindows::BringToFront(TfRiri_UHF_Radio& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

std::vector<TfRiri_UHF_Radio*> EditorWindows::Windows() const {
    std::vector<TfRiri_UHF_Radio*> windows;
    for (const auto& slot : open_) {
        windows.push_back(slot->window.get());
    }
    return windows;
}

void EditorWindows::ExitProgram(TfRiri_UHF_Radio& from) {
    // The others newest first, then `from`, so that the settings keep the window Exit was
    // chosen in. A window whose user keeps it open ends Exit there.
    for (TfRiri_UHF_Radio* window : [this, &from] {
             std::vector<TfRiri_UHF_Radio*> order = Windows();
             std::reverse(order.begin(), order.end());
             std::erase(order, &from);
             order.push_back(&from);
             return order;
         }()) {
        if (!window->close()) {
            return;
        }
    }
}

void EditorWindows::LicenceChanged(TfRiri_UHF_Radio& from) {
    for (TfRiri_UHF_Radio* window : Windows()) {
        if (window != &from) {
            window->ReloadLicence();
        }
    }
}

void EditorWindows::WindowClosed(TfRiri_UHF_Radio& window) {
    const auto closed = std::find_if(open_.begin(), open_.end(), [&window](const auto& slot) {
        return slot->window.get() == &window;
    });
    if (closed == open_.end()) {
        return;
    }
    // The window is still inside its close event, maybe inside its own Exit command.
    closed_.push_back(std::move(*closed));
    open_.erase(closed);
    QTimer::singleShot(0, this, [this] { closed_.clear(); });
    if (open_.empty()) {
        emit AllClosed();
    }
}

} // namespace rze
