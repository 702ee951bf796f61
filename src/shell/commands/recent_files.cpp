#include "shell/commands/recent_files.h"

#include "base/errors.h"
#include "platform/file_errors.h"
#include "platform/qt/qt_text.h"
#include "platform/std_file_system.h"
#include "profile/recent_files_store.h"
#include "shell/document/plan_document.h"
#include "shell/looks/path_wrapping.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace rze {

RecentFiles::RecentFiles(CommandLinks links, PlanDocument& document,
                         const std::u16string& settings_path, const FileOps& file_ops)
    : links_(std::move(links)), document_(document), settings_path_(settings_path),
      file_ops_(file_ops) {}

Commands RecentFiles::MenuRows() {
    static const char* const kNames[kMostRecentFiles] = {
        "RecentFile1", "RecentFile2", "RecentFile3", "RecentFile4", "RecentFile5"};
    Commands rows;
    for (int i = 0; i < kMostRecentFiles; ++i) {
        rows.push_back({kNames[i],
                        QString(),
                        {},
                        [this, i] { OpenRecent(i); },
                        i == 0,
                        CommandPlace::kMenu,
                        [this, i](QAction& item) {
                            item.setVisible(false);
                            items_ << &item;
                            // The list is shown as the menu opens.
                            if (auto* menu = qobject_cast<QMenu*>(item.parent()); i == 0 && menu) {
                                connect(menu, &QMenu::aboutToShow, this, &RecentFiles::Show);
                            }
                        }});
    }
    return rows;
}

void RecentFiles::OpenRecent(int index) {
    // The file the item shows is the one the user chose, even where another window has
    // remembered a file since the menu opened.
    const QString path = index < items_.size() ? items_[index]->data().toString() : QString();
    if (path.isEmpty()) {
        return;
    }
    // Qt's file calls find no name that is not UTF-8; the program's find every name it keeps.
    if (!StdFileSystem().FileExists(path.toStdU16String())) {
        // The error box says what Open would say; the status line and the Log name the file.
        Load();
        files_.removeAll(path);
        Store();
        try {
            ThrowFileError(kErrorNotFound);
        } catch (const Error& error) {
            //: A file name, then why it cannot be opened.
            const QString named =
                tr("%1: %2.").arg(QFileInfo(path).fileName(), ToQString(error.message()));
            links_.status(named);
            links_.log(named);
            throw;
        }
    }
    if (document_.SettleUnsavedChanges()) {
        document_.OpenPath(path.toStdU16String());
    }
}

void RecentFiles::Load() {
    if (settings_path_.empty()) {
        return;
    }
    // The settings file holds the one list of every window: read anew each time, it has what
    // another window remembered since. Files remembered in this run before the settings were
    // known come first.
    QStringList files = loaded_ ? QStringList() : files_;
    loaded_ = true;
    for (const std::u16string& stored : ReadRecentFiles(settings_path_)) {
        const QString path = ToQString(stored);
        if (!files.contains(path) && files.size() < kMostRecentFiles) {
            files << path;
        }
    }
    files_ = files;
}

void RecentFiles::Store() {
    if (settings_path_.empty()) {
        return;
    }
    std::vector<std::u16string> files;
    for (const QString& path : files_) {
        files.push_back(path.toStdU16String());
    }
    if (!WriteRecentFiles(settings_path_, files, file_ops_)) {
        links_.log(tr("The recent files were not remembered: unable to write to %1")
                       .arg(PathInText(settings_path_)));
    }
}

void RecentFiles::Remember(const std::u16string& path) {
    Load();
    const QString file = ToQString(path);
    files_.removeAll(file);
    files_.prepend(file);
    while (files_.size() > kMostRecentFiles) {
        files_.removeLast();
    }
    Store();
    Show();
}

QStringList RecentFiles::Files() {
    Load();
    return files_;
}

void RecentFiles::Show() {
    Load();
    for (int i = 0; i < items_.size(); ++i) {
        QAction* item = items_[i];
        if (i >= files_.size()) {
            item->setVisible(false);
            continue;
        }
        const QString& path = files_[i];
        QString name = QFileInfo(path).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number is the item's access key in every language.
        item->setText(QStringLiteral("&%1 %2").arg(QString::number(i + 1), name));
        item->setStatusTip(path);
        item->setToolTip(path);
        item->setData(path);
        item->setVisible(true);
    }
}

} // namespace rze
