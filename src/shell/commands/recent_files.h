#pragma once

#include "platform/file_ops.h"
#include "shell/commands/main_menu.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <string>

class QAction;

// The last plans opened or saved, newest first, listed in the File menu and kept in the
// settings file's section RECENT.
namespace rze {

class RecentFiles final : public QObject {
    Q_OBJECT

public:
    // `settings_path` names the settings file (empty until start-up knows it: the list is then
    // kept for this run only); `open` opens a file of the list, `run` runs a menu command with
    // its errors reported, `log` takes a line for the Log and `stat` a status text. All must
    // outlive this object.
    RecentFiles(const std::u16string& settings_path, const FileOps& file_ops,
                std::function<void(const std::u16string&)> open,
                std::function<bool(const std::function<void()>&)> run,
                std::function<void(const QString&)> log, std::function<void(const QString&)> stat,
                QObject* parent);

    // The menu's rows: one per file, hidden while there is none.
    MenuItems MenuRows();

    // Puts a file just opened or saved at the top of the list and keeps the list in the
    // settings file.
    void Remember(const std::u16string& path);
    QStringList Files();

private:
    // Opens a file of the list; a file that no longer exists is reported as Open reports it and
    // leaves the list.
    void OpenRecent(const QString& path);
    // Loads the list from the settings file once its path is known, again each time.
    void Load();
    void Store();
    void Show();

    const std::u16string& settings_path_;
    const FileOps& file_ops_;
    std::function<void(const std::u16string&)> open_;
    std::function<bool(const std::function<void()>&)> run_;
    std::function<void(const QString&)> log_;
    std::function<void(const QString&)> stat_;
    QList<QAction*> items_;
    QStringList files_;
    bool loaded_ = false;
};

} // namespace rze
