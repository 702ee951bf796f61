#include "platform/qt/qt_special_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace rze {

std::optional<std::u16string> QtSpecialFolders::Find(int csidl) const {
    QStandardPaths::StandardLocation location{};
    switch (csidl) {
    case kCsidlLocalAppData:
        location = QStandardPaths::GenericConfigLocation;
        break;
    case kCsidlPersonal:
        location = QStandardPaths::DocumentsLocation;
        break;
    default:
        return std::nullopt;
    }
    // writableLocation only names the folder; it does not create it.
    const QString folder = QStandardPaths::writableLocation(location);
    return QDir::toNativeSeparators(folder).toStdU16String();
}

} // namespace rze
