/*
 * Finds the label of the volume that holds a path, using QStorageInfo, after climbing from a
 * missing path to an existing ancestor.
 */
#include "platform/qt/qt_volume_query.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace rze {

std::optional<std::u16string> QtVolumeQuery::Label(const std::u16string& root) const {
    const QString path = QString::fromStdU16String(root);
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
        return std::nullopt;
    }
    // QStorageInfo needs an existing entry, so climb to the nearest one that exists.
    QFileInfo entry(path);
    while (!entry.exists()) {
        const QString parent = entry.absolutePath();
        // At the root, the parent is the entry itself, so a path with no existing ancestor ends
        // with nothing.
        if (parent == entry.absoluteFilePath()) {
            return std::nullopt;
        }
        entry = QFileInfo(parent);
    }
    const QStorageInfo volume(entry.absoluteFilePath());
    if (!volume.isValid() || !volume.isReady()) {
        return std::nullopt;
    }
    // A volume without a label gives an empty string, not nothing.
    return volume.name().toStdU16String();
}

} // namespace rze
