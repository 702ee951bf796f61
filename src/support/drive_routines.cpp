/*
 * Answers existence questions in two stages: the path is made full, the root of its volume is
 * queried for a label, and only when that query succeeds is the file or folder itself tested
 * through FileSystem.
 */
#include "support/drive_routines.h"

#include "support/path_routines.h"

namespace rze {

bool DirectoryExistsStrict(FileSystem& files, const std::u16string& path) {
    return files.DirectoryExists(path);
}

bool VolumeLabelOf(const DriveServices& drives, const std::u16string& path, std::u16string& label) {
    const std::u16string root = VolumeRootOf(drives.files.FullPath(path));
    std::optional<std::u16string> volume_label = drives.volumes.Label(root);
    // The label is moved out of the optional, and cleared when the query fails, so the caller's
    // earlier value never survives.
    label = volume_label ? std::move(*volume_label) : std::u16string();
    return volume_label.has_value();
}

bool DriveIsReady(const DriveServices& drives, const std::u16string& path) {
    std::u16string label;
    return VolumeLabelOf(drives, path, label);
}

bool FileExistsOnReadyDrive(const DriveServices& drives, const std::u16string& path) {
    const std::u16string full_path = drives.files.FullPath(path);
    // && short-circuits, so on an unready drive FileExists is never called.
    return DriveIsReady(drives, full_path) && drives.files.FileExists(full_path);
}

bool DirectoryExistsOnReadyDrive(const DriveServices& drives, const std::u16string& path) {
    const std::u16string full_path = drives.files.FullPath(path);
    return DriveIsReady(drives, full_path) && DirectoryExistsStrict(drives.files, full_path);
}

} // namespace rze
