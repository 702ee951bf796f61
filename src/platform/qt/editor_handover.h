#pragma once

#include "platform/editor_handover_name.h"

#include <QObject>
#include <QStringList>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

// One running editor per user: a later start hands its files to the editor that runs already
// and ends, instead of showing the licensing warning and a second window again. The channel is a
// local socket on Linux and a named pipe on Windows; the message is the same on both
// (platform/handover_message.h).
namespace rze {

// Hands `paths` (full paths, possibly none) to the editor that listens on `name`; true once it
// answered that it took them, within `timeout`. False when none listens, when it did not answer
// in time, or when the paths cannot travel unchanged. Works before any QCoreApplication exists
// (it runs before the editor makes its QApplication, so that a second start is fast); never
// blocks longer than `timeout` overall.
[[nodiscard]] bool HandOverToRunningEditor(const std::vector<std::u16string>& paths,
                                           std::chrono::milliseconds timeout,
                                           const std::u16string& name = EditorHandoverName());

// Listens on `name` for later starts; needs a QCoreApplication and runs on its thread.
class EditorHandoverListener : public QObject {
    Q_OBJECT
public:
    explicit EditorHandoverListener(std::u16string name = EditorHandoverName(),
                                    QObject* parent = nullptr);
    ~EditorHandoverListener() override;

    // Starts listening; false when the channel cannot be made (another editor listens already,
    // or the system refuses): the editor then simply runs without it.
    [[nodiscard]] bool Listen();

signals:
    // Emitted on the listener's thread for each start that handed its files over (the list may
    // be empty: a start without a file, which should just bring the editor to the front). The
    // start has ended its wait by then, so a receiver may take its time (ask the user); a start
    // that gave up waiting is never emitted, as it opens its files itself.
    void FilesHandedOver(const QStringList& paths);

private:
    struct Channel; // the system's side: a local server, or a pipe served by a thread
    std::u16string name_;
    std::unique_ptr<Channel> channel_;
};

} // namespace rze
