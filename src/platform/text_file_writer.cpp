#include "atomic_replacement.h"
#include "base/code_page_1252.h"
#include "file_errors.h"
#include "native_path.h"
#include "text_file.h"

namespace rze {

struct TextFileWriter::Impl {
    AtomicReplacement file;
    std::string buffer;

    explicit Impl(const FileOps& ops) : file(ops) {}

    [[noreturn]] void Fail(int system_error) {
        file.Abandon();
        ThrowFileError(system_error);
    }

    void Flush() {
        if (const int error = file.Write(buffer.data(), buffer.size())) {
            Fail(error);
        }
        buffer.clear();
    }
};

TextFileWriter::TextFileWriter(const std::u16string& path, const FileOps& ops)
    : impl_(std::make_unique<Impl>(ops)) {
    Impl& f = *impl_;
    if (const int error = f.file.Resolve(NativePath(path))) {
        ThrowFileError(error);
    }
    if (const int error = f.file.Begin()) {
        f.Fail(error);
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
    if (const int error = f.file.Commit()) {
        f.Fail(error);
    }
}

} // namespace rze
