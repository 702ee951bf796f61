/*
 * Maps each SpecialFolder to a QStandardPaths location and returns that location's path with
 * native separators.
 */
#include "platform/qt/qt_special_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace rze {

std::optional<std::u16string> QtSpecialFolders::Find(SpecialFolder folder) const {
    QStandardPaths::StandardLocation location{};
    switch (folder) {
    case SpecialFolder::kLocalAppData:
        location = QStandardPaths::GenericConfigLocation;
        break;
    case SpecialFolder::kDocuments:
        location = QStandardPaths::DocumentsLocation;
        break;
    }
    // writableLocation only names the folder; it does not create it.
    const QString path = QStandardPaths::writableLocation(location);
    // The result always has a value; a location Qt cannot name comes back as an empty string.
    return QDir::toNativeSeparators(path).toStdU16String();
}

} // namespace rze
