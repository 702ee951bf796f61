// The safe save on Windows: sharing, the read-only, Hidden and System attributes, links, hard
// links, devices, names in UTF-16 and the temporary file beside the target.
#include "base/errors.h"
#include "common/failing_file_ops.h"
#include "common/temp_folder.h"
#include "platform/text_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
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

void SaveLines(const std::u16string& path, const std::vector<std::u16string>& lines,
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
    SaveLines(path, {u"first"});
    SaveLines(path, {u"second"});
    SaveLines(path, {u"third"});
    EXPECT_EQ(ReadBytes(folder / "plan.cfg"), "third\r\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plan.cfg"});
}

TEST(WindowsSafeSave, AFileHeldWithoutSharingIsLeftAlone) {
    TempFolder folder;
    WriteBytes(folder / "plan.cfg", "old\r\n");
    HANDLE held = ::CreateFileW((folder / "plan.cfg").wstring().c_str(), GENERIC_READ, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const auto error = ErrorOf([&] { SaveLines(U16(folder / "plan.cfg"), {u"new"}); });
    ::CloseHandle(held);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number(), 32);
    EXPECT_EQ(WithFullStop(error->message()), u"I/O error 32.");
    EXPECT_EQ(ReadBytes(folder / "plan.cfg"), "old\r\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plan.cfg"});
    // Once it is let go, the save goes through.
    SaveLines(U16(folder / "plan.cfg"), {u"new"});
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

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Another program's handle on a file, held for the test's length.
class HeldFile {
public:
    HeldFile(const fs::path& path, DWORD access, DWORD share)
        : handle_(::CreateFileW(path.wstring().c_str(), access, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~HeldFile() {
        if (held()) {
            ::CloseHandle(handle_);
        }
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

    // The whole file as this handle sees it.
    std::string Content() const {
        LARGE_INTEGER start{};
        ::SetFilePointerEx(handle_, start, nullptr, FILE_BEGIN);
        char buffer[256];
        DWORD got = 0;
        if (!::ReadFile(handle_, buffer, sizeof buffer, &got, nullptr)) {
            return "(unreadable)";
        }
        return std::string(buffer, got);
    }

private:
    HANDLE handle_;
};

// Reading shares the file for reading alone: while another program holds it open for writing
// (or shares it with no one), the read fails with the sharing violation instead of taking
// content that may be half written.
TEST(WindowsSafeSave, AFileHeldForWritingIsNotRead) {
    struct Case {
        const char* holder;
        DWORD access;
        DWORD share;
        int number; // 0: read
    } const cases[] = {
        {"reading, sharing everything", GENERIC_READ, kShareAll, 0},
        {"reading, sharing reading", GENERIC_READ, FILE_SHARE_READ, 0},
        {"writing, sharing everything", GENERIC_WRITE, kShareAll, 32},
        {"reading and writing, sharing everything", GENERIC_READ | GENERIC_WRITE, kShareAll, 32},
        {"reading, sharing nothing", GENERIC_READ, 0, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        TempFolder folder;
        WriteBytes(folder / "plan.cfg", "L1:461.0250,A\r\n");
        const HeldFile held(folder / "plan.cfg", c.access, c.share);
        ASSERT_TRUE(held.held());
        std::u16string line;
        const auto error = ErrorOf([&] {
            TextFileReader reader(U16(folder / "plan.cfg"));
            ASSERT_EQ(reader.ReadLine(line, 100, false), LineRead::kWhole);
        });
        if (c.number == 0) {
            EXPECT_FALSE(error.has_value());
            EXPECT_EQ(line, u"L1:461.0250,A");
        } else {
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->number(), c.number);
            EXPECT_EQ(WithFullStop(error->message()), u"I/O error 32.");
        }
    }
}

// The system will not replace a file that another program holds open. Where that program
// shares it for writing, the save writes it in place (the holder sees the new content); where
// it shares it for reading only, the file is left alone with the sharing violation.
TEST(WindowsSafeSave, AFileHeldOpenByAnotherProgram) {
    struct Case {
        const char* holder;
        DWORD share;
        int number; // 0: written in place
    } const cases[] = {
        {"sharing reading, writing and deleting", kShareAll, 0},
        {"sharing reading and writing", FILE_SHARE_READ | FILE_SHARE_WRITE, 0},
        {"sharing reading", FILE_SHARE_READ, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        TempFolder folder;
        WriteBytes(folder / "plan.cfg", "old content\r\n");
        const HeldFile held(folder / "plan.cfg", GENERIC_READ, c.share);
        ASSERT_TRUE(held.held());
        const auto error = ErrorOf([&] { SaveLines(U16(folder / "plan.cfg"), {u"new"}); });
        if (c.number == 0) {
            EXPECT_FALSE(error.has_value()) << error->number();
            EXPECT_EQ(held.Content(), "new\r\n");
        } else {
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->number(), c.number);
            EXPECT_EQ(held.Content(), "old content\r\n");
        }
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plan.cfg"});
    }
}

// The new file takes the Hidden and System attributes of the one it replaces, and gains none.
TEST(WindowsSafeSave, TheHiddenAndSystemAttributesAreKept) {
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    for (const DWORD attributes : {DWORD{FILE_ATTRIBUTE_HIDDEN}, DWORD{FILE_ATTRIBUTE_SYSTEM},
                                   kKept, DWORD{FILE_ATTRIBUTE_NORMAL}}) {
        SCOPED_TRACE(attributes);
        TempFolder folder;
        WriteBytes(folder / "plan.cfg", "old\r\n");
        const std::wstring wide = (folder / "plan.cfg").wstring();
        ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), attributes));
        if ((::GetFileAttributesW(wide.c_str()) & kKept) != (attributes & kKept)) {
            GTEST_SKIP() << "this file system keeps no Hidden or System attribute";
        }
        SaveLines(U16(folder / "plan.cfg"), {u"new"});
        EXPECT_EQ(::GetFileAttributesW(wide.c_str()) & kKept, attributes & kKept);
        EXPECT_EQ(ReadBytes(folder / "plan.cfg"), "new\r\n");
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plan.cfg"});
    }
}

// The real file calls, except that some names stand for symbolic links (or junctions) to
// others: Wine makes no links, and a test may not have the privilege to make one.
class LinkingFileOps : public FileOps {
public:
    // Each link's name and the full path of what it leads to; an empty end is a link whose end
    // is missing.
    std::map<std::string, fs::path> links;

    int InspectAt(int folder, const std::string& name, FileInfo& info) const override {
        if (links.contains(Key(name))) {
            info = FileInfo();
            info.kind = FileInfo::Kind::kLink;
            return 0;
        }
        return FileOps::InspectAt(folder, name, info);
    }
    int ReadLinkAt(int folder, const std::string& name, std::string& target) const override {
        const auto link = links.find(Key(name));
        if (link == links.end()) {
            return FileOps::ReadLinkAt(folder, name, target);
        }
        if (link->second.empty()) {
            return ERROR_FILE_NOT_FOUND;
        }
        target = link->second.string();
        return 0;
    }

    // A folder's name may come with a separator at its end.
    static std::string Key(std::string name) {
        while (!name.empty() && (name.back() == '\\' || name.back() == '/')) {
            name.pop_back();
        }
        return fs::path(name).make_preferred().string();
    }
};

// Links are found and followed through the file calls: the save writes the file at the end of
// the link and leaves the link's own entry alone.
TEST(WindowsSafeSave, ALinkIsFollowedThroughTheFileCalls) {
    struct Case {
        const char* what;
        const char* target; // the path saved to, in the test's folder
        const char* link;   // the entry that stands for a link
        const char* end;    // where it leads, in the test's folder ("": missing)
        int number;         // 0: saved into real\plan.cfg
    } const cases[] = {
        {"a link to a file", "link.cfg", "link.cfg", "real\\plan.cfg", 0},
        {"a link whose file is missing", "link.cfg", "link.cfg", "", 2},
        {"a link to a folder", "link.cfg", "link.cfg", "real", 5},
        {"a new file in a folder that is a link to a file", "linked\\new.cfg", "linked",
         "real\\plan.cfg", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        fs::create_directory(folder / "real");
        fs::create_directory(folder / "linked");
        WriteBytes(folder / "real" / "plan.cfg", "old\r\n");
        WriteBytes(folder / "link.cfg", "the link itself\r\n");
        LinkingFileOps ops;
        ops.links[LinkingFileOps::Key((folder / c.link).string())] =
            *c.end == 0 ? fs::path() : folder / c.end;
        const auto error =
            ErrorOf([&] { SaveLines(U16(folder.path() / c.target), {u"new"}, ops); });
        if (c.number == 0) {
            EXPECT_FALSE(error.has_value()) << error->number();
            EXPECT_EQ(ReadBytes(folder / "real" / "plan.cfg"), "new\r\n");
        } else {
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->number(), c.number);
            EXPECT_EQ(ReadBytes(folder / "real" / "plan.cfg"), "old\r\n");
        }
        EXPECT_EQ(ReadBytes(folder / "link.cfg"), "the link itself\r\n");
        EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"link.cfg", "linked", "real"}));
        EXPECT_TRUE(fs::is_empty(folder / "linked"));
        EXPECT_EQ(std::distance(fs::directory_iterator(folder / "real"), fs::directory_iterator()),
                  1);
    }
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
    SaveLines(U16(folder / "link.cfg"), {u"new"});
    EXPECT_TRUE(fs::is_symlink(folder / "link.cfg"));
    EXPECT_EQ(ReadBytes(folder / "real" / "plan.cfg"), "new\r\n");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"link.cfg", "real"}));
}

TEST(WindowsSafeSave, ReadOnlyAttributeRefuses) {
    TempFolder folder;
    WriteBytes(folder / "plan.cfg", "old\r\n");
    const std::wstring wide = (folder / "plan.cfg").wstring();
    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
    const auto error = ErrorOf([&] { SaveLines(U16(folder / "plan.cfg"), {u"new"}); });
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
    SaveLines(path, {u"caf\u00E9"});
    SaveLines(path, {u"caf\u00E9", u"2"});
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
        SaveLines(path, {u"x"}, ops);
        SaveLines(path, {u"y"}, ops);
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
        {Step::kRename, ERROR_NOT_READY, 21},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        WriteBytes(folder / "plan.cfg", "old\r\n");
        const FailingFileOps ops(c.step, 1, c.system_error);
        const auto error = ErrorOf([&] { SaveLines(U16(folder / "plan.cfg"), {u"new"}, ops); });
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number(), c.number);
        EXPECT_EQ(ReadBytes(folder / "plan.cfg"), "old\r\n");
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plan.cfg"});
    }
}

// A rename refused as the system refuses one over a file another program holds open, while
// the file itself may be written: the save writes it in place and leaves no temporary file.
TEST(WindowsSafeSave, ARefusedRenameOfAWritableFileWritesInPlace) {
    using Step = FailingFileOps::Step;
    for (const int refusal : {ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION}) {
        SCOPED_TRACE(refusal);
        TempFolder folder;
        WriteBytes(folder / "plan.cfg", "old content\r\n");
        const FailingFileOps ops(Step::kRename, 1, refusal);
        SaveLines(U16(folder / "plan.cfg"), {u"new"}, ops);
        EXPECT_EQ(ReadBytes(folder / "plan.cfg"), "new\r\n");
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
    SaveLines(U16(folder / "plan.cfg"), {u"new"});
    EXPECT_EQ(ReadBytes(folder / "plan.cfg"), "new\r\n");
    EXPECT_EQ(ReadBytes(folder / "other.cfg"), "new\r\n");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"other.cfg", "plan.cfg"}));
}

// A device is written, never replaced nor read.
TEST(WindowsSafeSave, TheNullDeviceIsWrittenNotReplaced) {
    SaveLines(u"NUL", {u"x"});
    EXPECT_EQ(ErrorOf([] { TextFileReader reader(u"NUL"); })->number(), 5);
}

} // namespace
} // namespace rze
