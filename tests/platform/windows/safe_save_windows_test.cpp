// The safe save on Windows: sharing, the read-only attribute, hard links, devices, names in
// UTF-16 and the temporary file beside the target.
#include "base/errors.h"
#include "common/failing_file_ops.h"
#include "common/temp_folder.h"
#include "platform/text_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace rze {
namespace {

namespace fs = std::filesystem;
using testing::FailingFileOps;
using testing::ReadBytes;
using testing::TempFolder;
using testing::U16;
using testing::WriteBytes;

void WriteLines(const std::u16string& path, const std::vector<std::u16string>& lines,
                const FileOps& ops = SystemFileOps()) {
    TextFileWriter writer(path, ops);
    for (const auto& line : lines) {
        writer.WriteLine(line);
    }
    writer.Commit();
}

// The error the call raises, or nothing.
template <typename Call> std::optional<InOutError> ErrorOf(Call call) {
    try {
        call();
    } catch (const InOutError& error) {
        return error;
    }
    return std::nullopt;
}

// The file calls, recording the names of the new files they make.
class CreationRecorder : public FileOps {
public:
    mutable std::vector<std::string> created;
    int CreateNew(int folder, const std::string& name, unsigned mode, int& fd) const override {
        created.push_back(name);
        return FileOps::CreateNew(folder, name, mode, fd);
    }
};

TEST(WindowsSafeSave, SavingTwiceOverTheSameFile) {
    TempFolder folder;
    const std::u16string path = U16(folder / "plan.cfg");
    WriteLines(path, {u"first"});
    WriteLines(path, {u"second"});
    WriteLines(path, {u"third"});
    EXPECT_EQ(ReadBytes(folder / "plan.cfg"), "third\r\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plan.cfg"});
}

TEST(WindowsSafeSave, AFileHeldWithoutSharingIsLeftAlone) {
    TempFolder folder;
    WriteBytes(folder / "plan.cfg", "old\r\n");
    HANDLE held = ::CreateFileW((folder / "plan.cfg").wstring().c_str(), GENERIC_READ, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const auto error = ErrorOf([&] { WriteLines(U16(folder / "plan.cfg"), {u"new"}); });
    ::CloseHandle(held);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number(), 32);
    EXPECT_EQ(WithFullStop(error->message()), u"I/O error 32.");
    EXPECT_EQ(ReadBytes(folder / "plan.cfg"), "old\r\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plan.cfg"});
    // Once it is let go, the save goes through.
    WriteLines(U16(folder / "plan.cfg"), {u"new"});
    EXPECT_EQ(ReadBytes(folder / "plan.cfg"), "new\r\n");
}

TEST(WindowsSafeSave, AFileHeldWithoutSharingIsNotRead) {
    TempFolder folder;
    WriteBytes(folder / "plan.cfg", "old\r\n");
    HANDLE held = ::CreateFileW((folder / "plan.cfg").wstring().c_str(), GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const auto error = ErrorOf([&] { TextFileReader reader(U16(folder / "plan.cfg")); });
    ::CloseHandle(held);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number(), 32);
}

// A symbolic link is followed: the file it leads to gets the content, the link stays.
TEST(WindowsSafeSave, ALinkLeadsToTheFileThatIsReplaced) {
    TempFolder folder;
    fs::create_directory(folder / "real");
    WriteBytes(folder / "real" / "plan.cfg", "old\r\n");
    // Wine reports success without making the link.
    if (!::CreateSymbolicLinkW((folder / "link.cfg").wstring().c_str(),
                               (folder / "real" / "plan.cfg").wstring().c_str(), 0) ||
        !fs::is_symlink(folder / "link.cfg")) {
        GTEST_SKIP() << "no symbolic link could be made (it needs a privilege; Wine makes none)";
    }
    WriteLines(U16(folder / "link.cfg"), {u"new"});
    EXPECT_TRUE(fs::is_symlink(folder / "link.cfg"));
    EXPECT_EQ(ReadBytes(folder / "real" / "plan.cfg"), "new\r\n");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"link.cfg", "real"}));
}

TEST(WindowsSafeSave, ReadOnlyAttributeRefuses) {
    TempFolder folder;
    WriteBytes(folder / "plan.cfg", "old\r\n");
    const std::wstring wide = (folder / "plan.cfg").wstring();
    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
    const auto error = ErrorOf([&] { WriteLines(U16(folder / "plan.cfg"), {u"new"}); });
    ::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number(), 5);
    EXPECT_EQ(ReadBytes(folder / "plan.cfg"), "old\r\n");
}

TEST(WindowsSafeSave, NamesOutsideAsciiBothWays) {
    TempFolder folder;
    const fs::path sub = folder.path() / fs::path(u"J\u00FCrgen \u20AC \u65E5\u672C");
    fs::create_directory(sub);
    const std::u16string path = U16(sub / fs::path(u"pl\u00E4n.cfg"));
    WriteLines(path, {u"caf\u00E9"});
    WriteLines(path, {u"caf\u00E9", u"2"});
    EXPECT_EQ(fs::directory_iterator(sub)->path().filename().u16string(), u"pl\u00E4n.cfg");
    TextFileReader reader(path);
    std::u16string line;
    ASSERT_EQ(reader.ReadLine(line, 100, false), LineRead::kWhole);
    EXPECT_EQ(line, u"caf\u00E9");
}

// The temporary file is made in the target's own folder, whichever separator the path uses,
// and is gone after the save.
TEST(WindowsSafeSave, TheTemporaryFileIsBesideTheTarget) {
    TempFolder folder;
    fs::create_directory(folder / "sub");
    const std::u16string base = U16(folder.path());
    for (const std::u16string& path : {base + u"\\sub\\plan.cfg", base + u"/sub/plan.cfg"}) {
        const CreationRecorder ops;
        WriteLines(path, {u"x"}, ops);
        WriteLines(path, {u"y"}, ops);
        ASSERT_EQ(ops.created.size(), 2u);
        for (const std::string& name : ops.created) {
            EXPECT_EQ(fs::path(name).parent_path(), folder / "sub") << name;
        }
        EXPECT_EQ(ReadBytes(folder / "sub" / "plan.cfg"), "y\r\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder / "sub"), fs::directory_iterator()),
                  1);
    }
}

TEST(WindowsSafeSave, AFailedStepKeepsTheOldFileAndLeavesNoTemporaryFile) {
    using Step = FailingFileOps::Step;
    struct Case {
        Step step;
        int system_error;
        int number;
    } const cases[] = {
        {Step::kCreate, ERROR_TOO_MANY_OPEN_FILES, 4}, {Step::kWrite, ERROR_DISK_FULL, 101},
        {Step::kSync, ERROR_HANDLE_DISK_FULL, 101},    {Step::kClose, ERROR_INVALID_HANDLE, 6},
        {Step::kRename, ERROR_SHARING_VIOLATION, 32},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        WriteBytes(folder / "plan.cfg", "old\r\n");
        const FailingFileOps ops(c.step, 1, c.system_error);
        const auto error = ErrorOf([&] { WriteLines(U16(folder / "plan.cfg"), {u"new"}, ops); });
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number(), c.number);
        EXPECT_EQ(ReadBytes(folder / "plan.cfg"), "old\r\n");
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plan.cfg"});
    }
}

// A file with two names is written in place, so that both names keep showing the same file.
TEST(WindowsSafeSave, AFileWithSeveralNamesIsWrittenInPlace) {
    TempFolder folder;
    WriteBytes(folder / "plan.cfg", "old content\r\n");
    if (!::CreateHardLinkW((folder / "other.cfg").wstring().c_str(),
                           (folder / "plan.cfg").wstring().c_str(), nullptr)) {
        GTEST_SKIP() << "no hard links on this file system";
    }
    WriteLines(U16(folder / "plan.cfg"), {u"new"});
    EXPECT_EQ(ReadBytes(folder / "plan.cfg"), "new\r\n");
    EXPECT_EQ(ReadBytes(folder / "other.cfg"), "new\r\n");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"other.cfg", "plan.cfg"}));
}

// A device is written, never replaced nor read.
TEST(WindowsSafeSave, TheNullDeviceIsWrittenNotReplaced) {
    WriteLines(u"NUL", {u"x"});
    EXPECT_EQ(ErrorOf([] { TextFileReader reader(u"NUL"); })->number(), 5);
}

} // namespace
} // namespace rze
