#pragma once

#include "platform/file_ops.h"
#include "shell/commands/command_links.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <string>

class QAction;

// The last plans opened or saved, newest first, listed in the File menu and kept in the
// settings file's section RECENT.
namespace rze {

class PlanDocument;

class RecentFiles final : public QObject {
    Q_OBJECT

public:
    // A file of the list opens in `document`; `settings_path` names the settings file (empty
    // until start-up knows it: the list is then kept for this run only). Everything named must
    // outlive this object.
    RecentFiles(CommandLinks links, PlanDocument& document, const std::u16string& settings_path,
                const FileOps& file_ops);

    // The menu's rows: one per file, hidden while there is none.
    Commands MenuRows();

    // Puts a file just opened or saved at the top of the list and keeps the list in the
    // settings file.
    void Remember(const std::u16string& path);
    QStringList Files();

private:
    // Opens the file that item `index` shows, after the question before unsaved changes are lost;
    // a file that no longer exists is reported as Open reports it and leaves the list.
    void OpenRecent(int index);
    // Loads the list from the settings file once its path is known, again each time.
    void Load();
    void Store();
    void Show();

    CommandLinks links_;
    PlanDocument& document_;
    const std::u16string& settings_path_;
    const FileOps& file_ops_;
    QList<QAction*> items_;
    QStringList files_;
    bool loaded_ = false;
};

} // namespace rze
