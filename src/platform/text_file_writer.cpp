/*
 * Gathers the lines in memory as ANSI code page bytes, each followed by CR LF, and hands the whole
 * buffer to AtomicReplacement in a single Save. The target is resolved in the constructor, so a
 * bad path fails before any line is written.
 */
#include "ansi_code_page.h"
#include "atomic_replacement.h"
#include "file_errors.h"
#include "native_path.h"
#include "text_file.h"

namespace rze {

struct TextFileWriter::Impl {
    AtomicReplacement file;
    std::string content;

    explicit Impl(const FileOps& ops) : file(ops) {}
};

TextFileWriter::TextFileWriter(const std::u16string& path, const FileOps& ops)
    : impl_(std::make_unique<Impl>(ops)) {
    if (const int error = impl_->file.Resolve(NativePath(path))) {
        ThrowFileError(error);
    }
}

TextFileWriter::~TextFileWriter() = default;

void TextFileWriter::WriteLine(std::u16string_view line) {
    AppendToAnsiCodePage(impl_->content, line);
    impl_->content += "\r\n";
}

void TextFileWriter::Commit() {
    Impl& f = *impl_;
    if (const int error = f.file.Save(f.content.data(), f.content.size())) {
        ThrowFileError(error);
    }
}

} // namespace rze
