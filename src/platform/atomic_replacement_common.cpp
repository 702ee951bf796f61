// The steps of a save that are the same on every system; the rest is in
// posix/atomic_replacement_posix.cpp and windows/atomic_replacement_windows.cpp.
#include "atomic_replacement.h"
#include "file_errors.h"

namespace rze {

AtomicReplacement::~AtomicReplacement() {
    Reset();
}

void AtomicReplacement::CloseFile() noexcept {
    if (fd_ >= 0) {
        ops_.Close(fd_);
        fd_ = -1;
    }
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
    if (const int error = OpenForReadingAt(folder_, name_, fd)) {
        return error;
    }
    const int error = ReadWholeFile(fd, max_size, content);
    CloseQuietly(fd);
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
    const bool regular = now.kind == FileInfo::Kind::kRegular;
    if (error == 0 && regular) {
        error = ops_.Truncate(fd_);
    }
    if (error == 0) {
        error = WriteAll(ops_, fd_, data, size);
    }
    if (error == 0 && regular) {
        error = ops_.Sync(fd_);
    }
    if (error == 0) {
        error = ops_.Close(fd_);
        fd_ = -1;
    }
    CloseFile();
    return error;
}

int AtomicReplacement::WriteStream(const char* data, std::size_t size) {
    int error = WriteAll(ops_, stream_, data, size);
    const int close_error = ops_.Close(stream_);
    stream_ = -1;
    return error != 0 ? error : close_error;
}

} // namespace rze
