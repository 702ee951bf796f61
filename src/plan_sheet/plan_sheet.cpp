#include "plan_sheet.h"

#include "base/errors.h"
#include "platform/file_errors.h"
#include "platform/file_ops.h"
#include "platform/native_path.h"
#include "platform/qt/qt_text.h"
#include "platform/text_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <vector>

namespace rze {

QString FileSha256(const std::u16string& path) {
    int fd = -1;
    if (const int error = OpenForReading(NativePath(path), fd); error != 0) {
        ThrowFileError(error);
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::vector<char> block(kTextFileBlockSize);
    for (;;) {
        std::size_t got = 0;
        if (const int error = ReadSome(fd, block.data(), block.size(), got); error != 0) {
            CloseQuietly(fd);
            ThrowFileError(error);
        }
        if (got == 0) {
            break;
        }
        hash.addData(QByteArrayView(block.data(), static_cast<qsizetype>(got)));
    }
    CloseQuietly(fd);
    return QString::fromLatin1(hash.result().toHex());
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
        throw Error(u"The file changed while its sheet was made");
    }
    return sheet;
}

} // namespace rze
