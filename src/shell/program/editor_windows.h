#pragma once

#include "platform/file_ops.h"
#include "shell/window/program_windows.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

// The editor's windows in one program: each made with the services they share, placed so that
// it does not cover the one it came from, found again by the plan it holds, and taken down when
// it closes. The program ends when the last one has closed.
namespace rze {

class ClipboardSource;
class ErrorReporter;
class FileDialogs;
class LicenceQuestions;
class TfRiri_UHF_Radio;
class UnsavedChangesQuestion;
class VersionStore;
class VersionsQuestion;
struct StartupServices;

class EditorWindows final : public QObject, public ProgramWindows {
    Q_OBJECT

public:
    // What every window shares; everything named must outlive this object. The file dialogs,
    // the error box and the questions left out are each window's own, over that window.
    struct Shared {
        ClipboardSource& clipboard;
        // The desktop's folders, files and screens; the first window's start-up shows the
        // warning through it, the others never.
        const StartupServices& startup;
        const FileOps* file_ops = &SystemFileOps();
        FileDialogs* file_dialogs = nullptr;
        ErrorReporter* errors = nullptr;
        UnsavedChangesQuestion* unsaved_changes = nullptr;
        LicenceQuestions* licence_questions = nullptr;
        const VersionStore* versions = nullptr;
        VersionsQuestion* versions_question = nullptr;
    };

    explicit EditorWindows(Shared shared, QObject* parent = nullptr);
    ~EditorWindows() override;

    // Shows the first window, which runs the whole start-up sequence, then takes the files
    // handed over meanwhile.
    TfRiri_UHF_Radio& ShowFirst();

    // Files another start of the editor handed over: each comes to the front in the window
    // that holds it, or opens in a window of its own; none brings the newest window forward.
    // Before the first window has started, they wait for it.
    void TakeHandedOver(const QStringList& paths);

    // The open windows, oldest first.
    std::vector<TfRiri_UHF_Radio*> Windows() const;

    void NewWindow(TfRiri_UHF_Radio& from) override;
    void ExitProgram(TfRiri_UHF_Radio& from) override;
    void LicenceChanged(TfRiri_UHF_Radio& from) override;
    void WindowClosed(TfRiri_UHF_Radio& window) override;

signals:
    // The last window has closed.
    void AllClosed();

private:
    struct Slot;

    Slot& Make();
    // A further window with an empty plan, placed down and right of `from` if any, shown.
    TfRiri_UHF_Radio& ShowFurther(const TfRiri_UHF_Radio* from);
    static void BringToFront(TfRiri_UHF_Radio& window);

    Shared shared_;
    // Set once the first window has run its start-up; files handed over before wait here.
    bool started_ = false;
    std::vector<QStringList> waiting_;
    std::vector<std::unique_ptr<Slot>> open_;
    // Closed windows, taken down once the event that closed them has ended.
    std::vector<std::unique_ptr<Slot>> closed_;
};

} // namespace rze
