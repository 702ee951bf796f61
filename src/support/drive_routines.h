#pragma once

#include "platform/file_system.h"
#include "platform/volume_query.h"

#include <string>

// Existence tests that first make sure the path's drive is present and ready. A path whose
// drive cannot be queried counts as absent, and the entry itself is not looked at.
namespace rze {

// The platform services the drive and folder routines rely on.
struct DriveServices {
    FileSystem& files;
    const VolumeQuery& volumes;
};

// The folder test with links followed: a link counts only when its target is a reachable folder.
bool DirectoryExistsStrict(FileSystem& files, const std::u16string& path);

// Queries the volume at the root of the path's drive (see VolumeRootOf). True when it can be
// read, with its label in label; false with an empty label otherwise.
bool VolumeLabelOf(const DriveServices& drives, const std::u16string& path, std::u16string& label);

// VolumeLabelOf without the label. A missing file or folder on a ready drive leaves it ready.
bool DriveIsReady(const DriveServices& drives, const std::u16string& path);

// True for an existing entry that is not a folder on a ready drive; relative paths are taken
// against the current folder.
bool FileExistsOnReadyDrive(const DriveServices& drives, const std::u16string& path);

// True for an existing folder on a ready drive; relative paths are taken against the current
// folder.
bool DirectoryExistsOnReadyDrive(const DriveServices& drives, const std::u16string& path);

} // namespace rze
