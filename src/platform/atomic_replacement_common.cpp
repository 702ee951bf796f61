// The steps of a save that are the same on every system; the rest is in
// posix/atomic_replacement_posix.cpp and windows/atomic_replacement_windows.cpp.
#include "atomic_replacement.h"
#include "file_errors.h"

#include <random>

namespace rze {

AtomicReplacement::~AtomicReplacement() {
    Reset();
}

std::string AtomicReplacement::RandomTempName() {
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    thread_local std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kDigits - 2);
    std::string name = ".~rze";
    for (int i = 0; i < 8; ++i) {
        name += kDigits[pick(random)];
    }
    name += ".tmp";
    return name;
}

void AtomicReplacement::CloseFile() noexcept {
    if (fd_ >= 0) {
        ops_.Close(fd_);
        fd_ = -1;
    }
}

void AtomicReplacement::RemoveTemporary() noexcept {
    if (!temp_.empty()) {
        ops_.RemoveAt(folder_, temp_);
        temp_.clear();
        DisarmTemporaryCleanup();
    }
}

void AtomicReplacement::Reset() noexcept {
    CloseFile();
    RemoveTemporary();
    if (folder_ >= 0) {
        ops_.CloseFolder(folder_);
        folder_ = -1;
    }
    if (stream_ >= 0) {
        ops_.Close(stream_);
        stream_ = -1;
    }
    name_.clear();
    existing_.reset();
}

int AtomicReplacement::Resolve(const std::string& path) {
    Reset();
    const int stream = DescriptorNamedBy(path);
    if (stream >= 0) {
        return ops_.Duplicate(stream, stream_);
    }
    if (const int error = Walk(path)) {
        Reset();
        return error;
    }
    return existing_ ? MayWrite() : 0;
}

int AtomicReplacement::ReadTarget(std::size_t max_size, std::string& content) const {
    content.clear();
    if (!existing_ || existing_->kind != FileInfo::Kind::kRegular) {
        return 0;
    }
    int fd = -1;
    if (const int error = ops_.OpenToReadAt(folder_, name_, fd)) {
        return error;
    }
    const int error = ReadWholeFile(ops_, fd, max_size, content);
    ops_.Close(fd);
    return error;
}

int AtomicReplacement::WriteInPlace(const char* data, std::size_t size) {
    if (const int error = ops_.OpenExisting(folder_, name_, fd_)) {
        fd_ = -1;
        return error;
    }
    FileInfo now;
    int error = ops_.Inspect(fd_, now);
    if (error == 0 && !now.SameFileAs(*existing_)) {
        error = kErrorReplacedMeanwhile; // leave what stands there now alone
    }
    if (error == 0) {
        error = now.kind == FileInfo::Kind::kRegular ? OverwriteRegular(data, size)
                                                     : WriteAll(ops_, fd_, data, size);
    }
    if (error == 0) {
        error = ops_.Close(fd_);
        fd_ = -1;
    }
    CloseFile();
    return error;
}

// Writes the new content over the old from its start and only then cuts the file to the new
// length, so that the file is never empty on the way and a failure at the first write leaves
// the old content whole. The room is made sure of first, so that a full disk or the file-size
// limit stops the save before it changes anything, and the signals that end the program wait
// until the content is whole.
int AtomicReplacement::OverwriteRegular(const char* data, std::size_t size) {
    {
        const EndingSignalsHeld held;
        int error = ops_.Reserve(fd_, size);
        if (error == 0) {
            error = WriteAll(ops_, fd_, data, size);
        }
        if (error == 0) {
            error = ops_.Truncate(fd_, size);
        }
        if (error != 0) {
            return error;
        }
    }
    return ops_.Sync(fd_);
}

int AtomicReplacement::WriteStream(const char* data, std::size_t size) {
    int error = WriteAll(ops_, stream_, data, size);
    const int close_error = ops_.Close(stream_);
    stream_ = -1;
    return error != 0 ? error : close_error;
}

} // namespace rze
