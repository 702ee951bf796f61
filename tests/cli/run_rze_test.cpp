// RunRze itself, with streams that fail: nothing but its message and exit status 1 ends it.
#include "cli/rze_cli.h"
#include "platform/file_errors.h"

#include <gtest/gtest.h>
#include <istream>
#include <new>
#include <ostream>
#include <sstream>
#include <streambuf>

namespace rze {
namespace {

// Input whose every read runs out of memory.
class ExhaustedInput final : public std::streambuf {
protected:
    int_type underflow() override { throw std::bad_alloc(); }
};

// Input that gives some numbers, then fails as a read from the system does.
class FailingInput final : public std::streambuf {
protected:
    int_type underflow() override {
        if (given_) {
            ThrowFileError(kErrorAccessDenied);
        }
        given_ = true;
        setg(text_, text_, text_ + sizeof text_ - 1);
        return traits_type::to_int_type(*gptr());
    }

private:
    char text_[16] = "461.025 462.5 ";
    bool given_ = false;
};

// Output that takes nothing.
class RefusingOutput final : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(RunRze, OutOfMemoryEndsThroughTheMessage) {
    ExhaustedInput source;
    std::istream in(&source);
    in.exceptions(std::ios::badbit); // the error reaches rze instead of a quiet bad stream
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunRze({"import", "-"}, in, out, err), 1);
    EXPECT_EQ(err.str(), "rze: Out of memory.\n");
    EXPECT_EQ(out.str(), "");
}

// A read error is not the end of the input: nothing is saved, not even the numbers before it.
TEST(RunRze, ReadErrorOfStandardInputEndsTheImport) {
    FailingInput source;
    std::istream in(&source);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunRze({"import", "-"}, in, out, err), 1);
    EXPECT_EQ(err.str(), "rze: standard input: File access denied.\n");
    EXPECT_EQ(out.str(), "");
}

TEST(RunRze, OutputThatCannotBeWrittenFails) {
    std::istringstream in;
    RefusingOutput sink;
    std::ostream out(&sink);
    std::ostringstream err;
    EXPECT_EQ(RunRze({"--help"}, in, out, err), 1);
#ifdef _WIN32
    EXPECT_EQ(err.str(), "rze: standard output: I/O error 29.\n"); // ERROR_WRITE_FAULT
#else
    EXPECT_EQ(err.str(), "rze: standard output: I/O error 5.\n");
#endif
}

// A program built without Qt hands in no sheet maker.
TEST(RunRze, SheetWithoutAMakerIsNotAvailable) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunRze({"sheet", "plan.cfg", "sheet.pdf"}, in, out, err), 1);
    EXPECT_EQ(err.str(), "rze: sheet: not available: this rze was built without Qt, which lays "
                         "out the page.\n");
    EXPECT_EQ(out.str(), "");
}

} // namespace
} // namespace rze
