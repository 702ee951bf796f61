/*
 * Reads and writes profile files on top of the line rules of profile_text.h. ProfileReading loads
 * and decodes the whole file once, at construction, into UTF-8 and answers every lookup from that
 * copy; the free read functions each build one for a single lookup. Writing decodes the content to
 * UTF-8, applies each entry in order with WithProfileValue, encodes it back to the file's encoding
 * and saves through AtomicReplacement.
 */
#include "profile_file.h"

#include "base/errors.h"
#include "base/phrase.h"
#include "platform/atomic_replacement.h"
#include "platform/file_blocks.h"
#include "platform/file_ops.h"
#include "platform/native_path.h"
#include "profile_integer.h"
#include "profile_text.h"

#include <optional>
#include <string_view>
#include <utility>

namespace rze {

namespace {

// The path in the system's form, or nothing when the system cannot take it.
std::optional<std::string> SystemPath(const std::u16string& path) {
    // NativePath raises Error for a path the system cannot take; here that becomes a missing file.
    try {
        return NativePath(path);
    } catch (const Error&) {
        return std::nullopt;
    }
}

// The whole content of a regular file of at most kMaxProfileFileSize bytes, or nothing.
std::optional<std::string> ReadProfileFile(const std::string& path) {
    std::string content;
    // A nonzero result from ReadFileBlocks drops whatever was appended so far, so a partly read
    // file gives no values at all.
    if (ReadFileBlocks(path, kWholeFileBlockSize, kMaxProfileFileSize,
                       [&content](std::string_view block) { content.append(block); }) != 0) {
        return std::nullopt;
    }
    const ProfileEncoding encoding = DetectProfileEncoding(content);
    return Utf8FromProfileBytes(std::move(content), encoding);
}

} // namespace

ProfileReading::ProfileReading(const std::u16string& path) {
    // A path the system cannot take leaves content_ empty, so every lookup gives its default.
    if (const auto native = SystemPath(path)) {
        content_ = ReadProfileFile(*native);
    }
}

std::u16string ProfileReading::String(std::u16string_view section, std::u16string_view key,
                                      std::u16string_view default_value) const {
    if (!content_) {
        return std::u16string(default_value);
    }
    auto value = FindProfileValue(*content_, section, key);
    return value ? std::move(*value) : std::u16string(default_value);
}

std::int32_t ProfileReading::Integer(std::u16string_view section, std::u16string_view key,
                                     std::int32_t default_value) const {
    // A missing key and an unreadable value both end in the default.
    return ParseProfileInteger(String(section, key, u"")).value_or(default_value);
}

std::u16string ReadProfileString(const std::u16string& path, std::u16string_view section,
                                 std::u16string_view key, std::u16string_view default_value) {
    return ProfileReading(path).String(section, key, default_value);
}

std::int32_t ReadProfileInteger(const std::u16string& path, std::u16string_view section,
                                std::u16string_view key, std::int32_t default_value) {
    return ProfileReading(path).Integer(section, key, default_value);
}

bool WriteProfileStrings(const std::u16string& path, std::initializer_list<ProfileEntry> entries,
                         const FileOps& ops) {
    // Every entry is checked before the file is touched, so one unwritable entry leaves the file
    // as it was.
    for (const ProfileEntry& entry : entries) {
        if (!IsWritableProfileEntry(entry.section, entry.key, entry.value)) {
            return false;
        }
    }
    const auto native = SystemPath(path);
    if (!native) {
        return false;
    }
    AtomicReplacement file(ops);
    std::string content;
    // Resolve and ReadTarget report failure as nonzero; the content read here is what the entries
    // are applied to.
    if (file.Resolve(*native) != 0 || file.ReadTarget(kMaxProfileFileSize, content) != 0) {
        return false;
    }
    // A UTF-16 file stays UTF-16, in its byte order.
    const ProfileEncoding encoding = DetectProfileEncoding(content);
    content = Utf8FromProfileBytes(std::move(content), encoding);
    for (const ProfileEntry& entry : entries) {
        // Entries apply in order to the UTF-8 text, so a later entry for the same key replaces the
        // value an earlier one wrote.
        content = WithProfileValue(content, entry.section, entry.key, entry.value);
    }
    content = ProfileBytesFromUtf8(std::move(content), encoding);
    if (content.size() > kMaxProfileFileSize) {
        return false; // a file the next start could not read would lose every value
    }
    // Only a zero result from Save counts as success; anything else makes the whole write false.
    return file.Save(content.data(), content.size()) == 0;
}

bool WriteProfileString(const std::u16string& path, std::u16string_view section,
                        std::u16string_view key, std::u16string_view value, const FileOps& ops) {
    return WriteProfileStrings(path, {{section, key, value}}, ops);
}

void RaiseUnableToWrite(std::u16string_view shown_path) {
    throw Error(Say(RZE_PHRASE("SettingsStore", "Unable to write to %1"), {shown_path}));
}

} // namespace rze
