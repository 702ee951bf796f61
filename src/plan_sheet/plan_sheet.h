#pragma once

#include "exchange/frequency_file.h"
#include "exchange/receiver_channels.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

// What the printed sheet of a plan shows, so that the sheet can be matched with the file in a
// receiver.
namespace rze {

struct PlanSheet {
    QString file_name;
    QString folder;
    QDateTime printed;
    ReceiverChannels channels; // as the receiver takes them from the file
    QString sha256;            // of the file's bytes, 64 lower-case hexadecimal digits
    // The findings of the licence check, one line each; none when no licence list is loaded.
    std::optional<QStringList> licence_findings;
    // What the check was against: "25 of 27 channels on the licence (site-a licence.csv)".
    QString licence_summary;
};

// The SHA-256 of a file's bytes, read a block at a time (a FIFO or a device is refused as the
// frequency list reader refuses it). Raises InOutError.
QString FileSha256(const std::u16string& path);

// Reads the sheet of the frequency list file: its channels (raising what ReadFreq raises, the
// recorder, when given, keeping what the read found) and the SHA-256 of its bytes. The bytes are
// hashed before and after the channels are read; a file that changes meanwhile raises Error, as the
// sheet would not describe one content.
PlanSheet ReadPlanSheet(const std::u16string& path, const QDateTime& printed,
                        ChannelRecorder* recorder = nullptr);

} // namespace rze
