/*
 * Builds a PlanSheet for a channel file: its name, its folder with native separators, the print
 * time, the channels read from it, and the hex SHA-256 of its bytes. It then reads and hashes the
 * file a second time and throws if either result differs.
 */
#include "plan_sheet.h"

#include "base/errors.h"
#include "base/phrase.h"
#include "base/sha256.h"
#include "platform/file_blocks.h"
#include "platform/qt/qt_text.h"

#include <QDir>
#include <QFileInfo>
#include <string_view>

namespace rze {

QString FileSha256(const std::u16string& path) {
    Sha256 hash;
    // The hash is fed block by block, so the file never has to be held in memory at once.
    ReadFileInBlocks(path, [&hash](std::string_view block) { hash.Add(block); });
    return QString::fromStdString(hash.HexDigest());
}

PlanSheet ReadPlanSheet(const std::u16string& path, const QDateTime& printed,
                        ChannelRecorder* recorder) {
    PlanSheet sheet;
    const QFileInfo file(ToQString(path));
    sheet.file_name = file.fileName();
    sheet.folder = QDir::toNativeSeparators(file.absolutePath());
    sheet.printed = printed;
    sheet.channels = ReadReceiverChannels(path, recorder);
    sheet.sha256 = FileSha256(path);
    // A second reading tells whether the bytes hashed are the bytes whose channels were read.
    if (ReadReceiverChannels(path) != sheet.channels || FileSha256(path) != sheet.sha256) {
        throw Error(Say(RZE_PHRASE("PlanSheet", "The file changed while its sheet was made")));
    }
    return sheet;
}

} // namespace rze
