// Reading a licence list stays within 64 MB beyond what the program held before, whatever the
// input: each case runs in a child process whose address space may grow by no more, on files
// that would need far more if they were held whole.
#include "base/errors.h"
#include "common/memory_limit.h"
#include "common/temp_folder.h"
#include "licence/licence_reader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace rze {
namespace {

using testing::RunWithMemoryLimit;
using testing::U16;

class LicenceMemory : public testing::BoundedMemoryTest {};

// The reason of the LicenceReadError the read raises, or empty text.
std::u16string ReasonOf(const std::filesystem::path& path, const std::u16string& call_sign) {
    Licence licence;
    try {
        (void)ReadLicence(U16(path), call_sign, licence);
    } catch (const LicenceReadError& error) {
        return error.reason();
    }
    return {};
}

// A ULS file of 200 MB, nearly all of it other licences' records: the two of the call sign
// asked for are found.
TEST_F(LicenceMemory, AHugeUlsFileIsReadAsAStream) {
    const auto path = folder_ / "FR.dat";
    {
        std::ofstream out(path, std::ios::binary);
        std::string block;
        for (int i = 0; i < 20000; ++i) {
            block += "FR|1|||KA9XYZ|A|1|1|FB2||461.05000000|||||||||||||||||||||\n";
        }
        out << "FR|2|||WQZZ123|A|1|1|FB2||461.02500000|\n";
        while (static_cast<std::size_t>(out.tellp()) < 200 * kMegabyte) {
            out << block;
        }
        out << "FR|2|||WQZZ123|A|1|1|FB2||462.47500000|\n";
    }
    EXPECT_EQ(RunWithMemoryLimit(kBound,
                                 [&] {
                                     Licence licence;
                                     (void)ReadLicence(U16(path), u"WQZZ123", licence);
                                     return licence.size() == 2;
                                 }),
              "");
}

// 512 MB without a line end (sparse, so cheap to make): the first line is too long.
TEST_F(LicenceMemory, AHugeLineEndsTheRead) {
    const auto path = folder_ / "nul.csv";
    { std::ofstream out(path, std::ios::binary); }
    std::filesystem::resize_file(path, 512 * kMegabyte);
    EXPECT_EQ(RunWithMemoryLimit(kBound,
                                 [&] {
                                     return ReasonOf(path, u"") ==
                                            u"the line is longer than 65536 characters";
                                 }),
              "");
}

// A quoted field left open over 128 MB of short lines: the record grows beyond its bound.
TEST_F(LicenceMemory, AnOpenQuoteEndsTheRead) {
    const auto path = folder_ / "open.csv";
    {
        std::ofstream out(path, std::ios::binary);
        out << "Frequency,Note\n461.025,\"open\n";
        const std::string block(kMegabyte, '\n');
        for (int i = 0; i < 128; ++i) {
            out << block;
        }
    }
    EXPECT_EQ(RunWithMemoryLimit(kBound,
                                 [&] {
                                     return ReasonOf(path, u"") ==
                                            u"the record is longer than 65536 characters";
                                 }),
              "");
}

// Empty fields over 128 MB of lines, each line closing one quoted field and opening the next:
// the delimiters count towards the record's bound too.
TEST_F(LicenceMemory, EmptyFieldsOverManyLinesEndTheRead) {
    const auto path = folder_ / "fields.csv";
    {
        std::ofstream out(path, std::ios::binary);
        out << "Frequency;Note\n461.025;\"\n";
        const std::string line = "\"" + std::string(60000, ';') + "\"\n";
        for (int i = 0; i < 2200; ++i) {
            out << line;
        }
    }
    EXPECT_EQ(RunWithMemoryLimit(kBound,
                                 [&] {
                                     return ReasonOf(path, u"") ==
                                            u"the record is longer than 65536 characters";
                                 }),
              "");
}

// Three hundred thousand different frequencies: the read stops at the most it keeps, long
// before the memory they would take.
TEST_F(LicenceMemory, EndlessDifferentFrequencies) {
    const auto path = folder_ / "many.txt";
    {
        std::ofstream out(path, std::ios::binary);
        for (long hertz = 400000000; hertz < 400300000; ++hertz) {
            out << hertz << '\n';
        }
    }
    EXPECT_EQ(RunWithMemoryLimit(kBound,
                                 [&] {
                                     return ReasonOf(path, u"") ==
                                            u"more than 100000 different frequencies: choose one "
                                            u"licence of the list";
                                 }),
              "");
}

} // namespace
} // namespace rze
