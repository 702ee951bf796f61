#include "code_page_1252.h"
#include "file_errors.h"
#include "native_path.h"
#include "text_file.h"

#include <cerrno>
#include <random>

namespace rze {

namespace {

// More links in a row than this make a loop; the system then reports it on the next call.
constexpr int kMaxLinkHops = 40;
constexpr int kMaxTempNameTries = 100;
constexpr unsigned kWriteBits = 0222;

// The file that the path finally leads to through symbolic links.
std::string FinalTarget(const FileOps& ops, std::string path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::string link;
        if (ops.ReadLink(path, link) != 0) {
            return path;
        }
        path = !link.empty() && link.front() == '/' ? link : FolderPart(path) + link;
    }
    return path;
}

std::string RandomSuffix(std::mt19937& random) {
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kDigits - 2);
    std::string suffix(8, ' ');
    for (char& c : suffix) {
        c = kDigits[pick(random)];
    }
    return suffix;
}

} // namespace

struct TextFileWriter::Impl {
    const FileOps& ops;
    std::string target;
    std::string temp; // empty once renamed or removed
    int fd = -1;
    std::string buffer;

    explicit Impl(const FileOps& file_ops) : ops(file_ops) {}
    ~Impl() { Abandon(); }

    void Abandon() noexcept {
        if (fd >= 0) {
            ops.Close(fd);
            fd = -1;
        }
        if (!temp.empty()) {
            ops.Remove(temp);
            temp.clear();
        }
    }

    [[noreturn]] void Fail(int system_error) {
        Abandon();
        ThrowFileError(system_error);
    }

    void CreateTemp() {
        std::mt19937 random(std::random_device{}());
        const std::string folder = FolderPart(target);
        for (int attempt = 0; attempt < kMaxTempNameTries; ++attempt) {
            std::string name = folder + ".~rze" + RandomSuffix(random) + ".tmp";
            const int error = ops.CreateNew(name, fd);
            if (error == 0) {
                temp = std::move(name);
                return;
            }
            fd = -1;
            if (error != EEXIST) {
                ThrowFileError(error);
            }
        }
        ThrowFileError(EEXIST);
    }

    void Flush() {
        std::size_t done = 0;
        while (done < buffer.size()) {
            std::size_t written = 0;
            const int error = ops.Write(fd, buffer.data() + done, buffer.size() - done, written);
            if (error != 0) {
                Fail(error);
            }
            if (written == 0) {
                Fail(ENOSPC); // no progress: the device takes nothing more
            }
            done += written;
        }
        buffer.clear();
    }
};

TextFileWriter::TextFileWriter(const std::u16string& path, const FileOps& ops)
    : impl_(std::make_unique<Impl>(ops)) {
    Impl& f = *impl_;
    f.target = FinalTarget(ops, NativePath(path));
    FileInfo info;
    const int error = ops.Inspect(f.target, info);
    const bool exists = error == 0;
    if (!exists && error != ENOENT) {
        ThrowFileError(error);
    }
    if (exists && info.is_directory) {
        ThrowFileError(EISDIR);
    }
    // The program runs with rights that may ignore the mode, so it honours it itself.
    if (exists && (info.permissions & kWriteBits) == 0) {
        ThrowFileError(EACCES);
    }
    f.CreateTemp();
    if (exists) {
        if (const int mode_error = ops.SetPermissions(f.fd, info.permissions)) {
            f.Fail(mode_error);
        }
    }
    f.buffer.reserve(kTextFileBlockSize);
}

TextFileWriter::~TextFileWriter() = default;

void TextFileWriter::WriteLine(std::u16string_view line) {
    Impl& f = *impl_;
    AppendCodePage1252(f.buffer, line);
    f.buffer += "\r\n";
    if (f.buffer.size() >= kTextFileBlockSize) {
        f.Flush();
    }
}

void TextFileWriter::Commit() {
    Impl& f = *impl_;
    f.Flush();
    if (const int error = f.ops.Sync(f.fd)) {
        f.Fail(error);
    }
    const int close_error = f.ops.Close(f.fd);
    f.fd = -1;
    if (close_error != 0) {
        f.Fail(close_error);
    }
    if (const int error = f.ops.Rename(f.temp, f.target)) {
        f.Fail(error);
    }
    f.temp.clear();
}

} // namespace rze
