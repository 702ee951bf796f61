#pragma once

#include "platform/qt/qt_text.h"

#include <QStringList>
#include <string>
#include <vector>

namespace rze {

// The paths of a start as the listener hands them on (EditorHandoverListener::FilesHandedOver).
inline QStringList HandoverPathList(const std::vector<std::u16string>& paths) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(paths.size()));
    for (const std::u16string& path : paths) {
        list.append(ToQString(path));
    }
    return list;
}

} // namespace rze
