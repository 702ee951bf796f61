// The plan sheet read back from its PDF: what a printed page shows must match the file.
#include "base/errors.h"
#include "common/gap_plans.h"
#include "common/pdf_text.h"
#include "common/sheet_pages.h"
#include "common/temp_folder.h"
#include "common/test_data.h"
#include "plan_sheet/plan_sheet.h"
#include "plan_sheet/sheet_layout.h"
#include "plan_sheet/sheet_pages.h"

#include <QCryptographicHash>
#include <QLocale>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <utility>

namespace rze {
namespace {

namespace fs = std::filesystem;
using testing::kReferencePreset;
using testing::PdfPages;
using testing::PdfPageSize;
using testing::PdfText;
using testing::ReadBytes;
using testing::TempFolder;
using testing::U16;
using testing::WriteBytes;

// The hash of the bytes as the test reads them, not as the sheet does.
std::string Sha256Of(const fs::path& file) {
    const std::string bytes = ReadBytes(file);
    return QCryptographicHash::hash(
               QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
               QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

bool Shows(const std::string& text, const std::string& pattern) {
    return std::regex_search(text, std::regex(pattern));
}

TEST(PlanSheet, PaperFollowsTheLocale) {
    struct Case {
        const char* locale;
        QPageSize::PageSizeId size;
    };
    for (const Case& c : {Case{"en_US", QPageSize::Letter}, Case{"fr_CA", QPageSize::Letter},
                          Case{"es_MX", QPageSize::Letter}, Case{"en_GB", QPageSize::A4},
                          Case{"de_DE", QPageSize::A4}, Case{"C", QPageSize::A4}}) {
        EXPECT_EQ(PageSizeForLocale(QLocale(QString::fromLatin1(c.locale))), c.size) << c.locale;
    }
}

// The lines of the check go on page 1 while they fit there with the SHA-256 and the sign-off,
// and on further pages otherwise; every line on one page, in order.
TEST(PlanSheetPages, LinesAreSharedOutInOrder) {
    struct Case {
        const char* label;
        std::vector<double> heights;
        SheetRooms rooms;
        std::vector<std::size_t> pages;
    };
    const Case cases[] = {
        {"all fit on page 1", {1, 1, 1}, {3, 2, 5}, {3}},
        {"none at all", {}, {3, 2, 5}, {0}},
        {"the note takes room", {1, 1, 1, 1}, {3, 2, 5}, {2, 2}},
        {"several further pages", {1, 1, 1, 1, 1, 1, 1, 1}, {3, 2, 2}, {2, 2, 2, 2}},
        {"uneven lines", {2, 1, 2, 1, 1}, {4, 3, 3}, {2, 2, 1}},
        {"each page full after one line", {2, 2, 2}, {4, 3, 3}, {1, 1, 1}},
        {"page 1 too full for any", {2, 1}, {1, 1, 5}, {0, 2}},
        {"a line taller than a page", {1, 9, 1}, {2, 1, 5}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShareOutLines(c.heights, c.rooms), c.pages) << c.label;
    }
}

class PlanSheetPdf : public ::testing::Test {
protected:
    void SetUp() override { RZE_SKIP_WITHOUT_PDF_TOOLS(); }

    // The sheet of the plan with these findings as a PDF of any number of pages.
    fs::path RenderPdf(const fs::path& plan, QPageSize::PageSizeId size,
                       std::optional<QStringList> findings, const QString& summary = {}) {
        PlanSheet sheet = ReadPlanSheet(U16(plan), QDateTime(QDate(2026, 5, 4), QTime(9, 30)));
        sheet.licence_findings = std::move(findings);
        sheet.licence_summary = summary;
        const QByteArray pdf = rze::PlanSheetPdf(sheet, size);
        WriteBytes(dir_ / "sheet.pdf", pdf.toStdString());
        return dir_ / "sheet.pdf";
    }

    std::string Render(const fs::path& plan, QPageSize::PageSizeId size,
                       std::optional<QStringList> findings = std::nullopt) {
        RenderPdf(plan, size, std::move(findings));
        EXPECT_EQ(PdfPages(dir_ / "sheet.pdf"), "1");
        return PdfText(dir_ / "sheet.pdf");
    }

    TempFolder dir_;
};

// The page names the file, its folder and the date, shows each of the 27 channels as the
// receiver takes it (banks as the file writes them, not as the table shows them), and the
// SHA-256 of exactly the file's bytes.
TEST_F(PlanSheetPdf, ShowsTheFileAsTheReceiverTakesIt) {
    const std::string text = Render(kReferencePreset, QPageSize::A4);
    ASSERT_FALSE(text.empty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(Shows(text, "usa_standard\\.cfg")) << text;
    EXPECT_TRUE(Shows(text, std::regex_replace(kReferencePreset.parent_path().string(),
                                               std::regex("[.]"), "\\.")))
        << text;
    EXPECT_TRUE(Shows(text, "2026-05-04 09:30")) << text;
    const char* const expected[] = {"L1 +464\\.6000", "L2 +464\\.6250", "L6 +464\\.7500",
                                    "L7 +\\(none\\)", "L9 +\\(none\\)", "M1 +461\\.0250",
                                    "M9 +464\\.5500", "H1 +\\(none\\)", "H9 +\\(none\\)"};
    for (const char* pattern : expected) {
        EXPECT_TRUE(Shows(text, pattern)) << pattern << "\n" << text;
    }
    EXPECT_TRUE(Shows(text, Sha256Of(kReferencePreset))) << text;
    EXPECT_TRUE(Shows(text, "No licence list loaded")) << text;
    EXPECT_EQ(PdfPageSize(dir_ / "sheet.pdf"), "595 x 842 pts (A4)");
}

// A file written by hand: a fifth decimal, a comment, a channel set twice. Its hash changes
// with any byte, also one the channels do not show.
TEST_F(PlanSheetPdf, HandWrittenFileOnLetter) {
    const std::string plan = "; site B\r\nH9:470.12345,A\nM3:462.5,A\r\nM3:462.525,a\r\n";
    WriteBytes(dir_ / "site b.cfg", plan);
    const std::string text =
        Render(dir_ / "site b.cfg", QPageSize::Letter, QStringList{"M3: 462.5250 is licensed"});
    EXPECT_TRUE(Shows(text, "H9 +470\\.12345")) << text;
    EXPECT_TRUE(Shows(text, "M3 +462\\.5250")) << text;
    EXPECT_TRUE(Shows(text, "L1 +\\(none\\)")) << text;
    EXPECT_TRUE(Shows(text, "M3: 462\\.5250 is licensed")) << text;
    EXPECT_TRUE(Shows(text, Sha256Of(dir_ / "site b.cfg"))) << text;
    EXPECT_EQ(PdfPageSize(dir_ / "sheet.pdf"), "612 x 792 pts (letter)");

    WriteBytes(dir_ / "site b.cfg", plan + "; checked\r\n");
    EXPECT_NE(ReadPlanSheet(U16(dir_ / "site b.cfg"), {}).sha256.toStdString(),
              Sha256Of(kReferencePreset));
    EXPECT_EQ(ReadPlanSheet(U16(dir_ / "site b.cfg"), {}).sha256.toStdString(),
              Sha256Of(dir_ / "site b.cfg"));
}

// A long folder wraps within the page instead of running off it.
TEST_F(PlanSheetPdf, LongFolderStaysOnThePage) {
    fs::path folder = dir_.path();
    for (int i = 0; i < 6; ++i) {
        folder /= "a-rather-long-folder-name-" + std::to_string(i);
    }
    fs::create_directories(folder);
    fs::copy_file(kReferencePreset, folder / "plan.cfg");
    const std::string text = Render(folder / "plan.cfg", QPageSize::A4);
    std::string joined;
    for (const char c : text) {
        if (c != '\n' && c != ' ') {
            joined += c;
        }
    }
    EXPECT_NE(joined.find("a-rather-long-folder-name-5"), std::string::npos) << text;
    EXPECT_TRUE(Shows(text, Sha256Of(folder / "plan.cfg"))) << text;
}

// The bank headings stand over their own channels: the page's row of headings reads L, M, H
// from the left, and so does each row of channels under it.
TEST_F(PlanSheetPdf, BankHeadingsStandOverTheirChannels) {
    const std::string text = Render(kReferencePreset, QPageSize::A4);
    EXPECT_TRUE(Shows(text, "Bank L +MHz +Bank M +MHz +Bank H +MHz")) << text;
    EXPECT_TRUE(Shows(text, "L1 +464\\.6000 +M1 +461\\.0250 +H1 +\\(none\\)")) << text;
    EXPECT_TRUE(Shows(text, "L9 +\\(none\\) +M9 +464\\.5500 +H9 +\\(none\\)")) << text;
}

// A file with gaps: every channel under the name its line carries, the unused ones as none.
TEST_F(PlanSheetPdf, ChannelsOfFilesWithGapsKeepTheirNames) {
    for (const auto& plan : testing::GapPlans()) {
        SCOPED_TRACE(plan.label);
        WriteBytes(dir_ / "plan.cfg", testing::PlanFileText(plan.channels));
        const std::string text = Render(dir_ / "plan.cfg", QPageSize::A4);
        for (const char bank : testing::kPlanBanks) {
            for (char number = '1'; number <= '9'; ++number) {
                const std::string name{bank, number};
                std::string shown = "\\(none\\)";
                for (const auto& channel : plan.channels) {
                    if (channel.name == name) {
                        shown = std::regex_replace(channel.frequency, std::regex("[.]"), "\\.");
                    }
                }
                EXPECT_TRUE(Shows(text, "(^|\\s)" + name + " +" + shown + "(\\s|$)"))
                    << name << "\n"
                    << text;
            }
        }
    }
}

// The SHA-256 the page prints is that of every byte of the file, checked against sha256sum on a
// file of many read blocks and against a digest worked out beforehand.
TEST_F(PlanSheetPdf, Sha256IsThatOfTheFilesBytes) {
    std::string big = testing::PlanFileText(testing::GapPlans()[1].channels);
    for (int i = 0; big.size() < 100'000; ++i) {
        big += "; note " + std::to_string(i) + "\r\n";
    }
    big += "; end\n";
    WriteBytes(dir_ / "big.cfg", big);
    WriteBytes(dir_ / "small.cfg", "M1:461.0250,A\r\n");
    const std::string big_digest =
        testing::CommandOutput("sha256sum '" + (dir_ / "big.cfg").string() + "'").substr(0, 64);
    ASSERT_EQ(big_digest.size(), 64U) << "sha256sum (coreutils) is needed";
    const std::pair<const char*, std::string> cases[] = {
        {"big.cfg", big_digest},
        {"small.cfg", "bb2a1aae23c2ae1f3cc1c94222bb1d25281fa49f6c186b76fc235bf510c6e1f0"},
    };
    for (const auto& [name, digest] : cases) {
        SCOPED_TRACE(name);
        const std::string text = Render(dir_ / name, QPageSize::A4);
        // The heading's "fi" may come back as a ligature: the digest is the next word after it.
        std::smatch printed;
        ASSERT_TRUE(
            std::regex_search(text, printed, std::regex("SHA-256 of the [^\\n]*\\n\\s*(\\S+)")))
            << text;
        EXPECT_EQ(printed[1].str(), digest);
    }
}

// Many findings run over several pages: page 1 keeps the channels, the SHA-256 and the line to
// sign; the further pages say whose findings they carry.
TEST_F(PlanSheetPdf, FindingsThatDoNotFitGoOnFurtherPages) {
    WriteBytes(dir_ / "site c.cfg", testing::ManyFindingsPlan());
    QStringList findings;
    std::vector<std::string> expected;
    for (int i = 1; i <= 81; ++i) {
        findings << QStringLiteral("C%1 470.%2: finding %1 of 81, not on the licence")
                        .arg(i)
                        .arg(i, 4, 10, QLatin1Char('0'));
        expected.push_back(findings.back().toStdString());
    }
    for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(size == QPageSize::A4 ? "A4" : "Letter");
        const fs::path pdf = RenderPdf(dir_ / "site c.cfg", size, findings,
                                       QStringLiteral("0 of 27 channels on the licence (l.txt)"));
        const int pages = testing::ExpectFindingsOverPages(pdf, "site c.cfg",
                                                           Sha256Of(dir_ / "site c.cfg"), expected);
        EXPECT_EQ(pages, 3);
        const std::string first = testing::PdfPageText(pdf, 1);
        EXPECT_TRUE(Shows(first, "L1 +470\\.0030 +M1 +470\\.9030 +H1 +471\\.8030")) << first;
        EXPECT_TRUE(Shows(first, "H9 +472\\.6030")) << first;
        EXPECT_TRUE(Shows(first, "0 of 27 channels on the licence \\(l\\.txt\\)")) << first;
        EXPECT_TRUE(Shows(first, "Continued on pages 2 and 3\\.")) << first;
    }
}

// A finding longer than a line wraps within the page's width, and one longer than three lines
// ends in "…"; a sheet that fits on one page has no page numbers.
TEST_F(PlanSheetPdf, LongFindingsStayWithinThePage) {
    const QString words = QStringLiteral("M1 461.0250: a finding in many words ").repeated(40);
    const QString one_word =
        QStringLiteral("M2 461.0313:") + QString(QLatin1Char('x')).repeated(150);
    struct Case {
        QPageSize::PageSizeId size;
        double right_margin_edge; // the page's width less its margin of 15 mm, in points
    };
    for (const Case& c :
         {Case{QPageSize::A4, 595.28 - 42.52}, Case{QPageSize::Letter, 612 - 42.52}}) {
        const fs::path pdf =
            RenderPdf(kReferencePreset, c.size, QStringList{words, one_word, "M3 462.5000: short"});
        EXPECT_EQ(PdfPages(pdf), "1");
        EXPECT_LE(testing::PdfRightmostWord(pdf), c.right_margin_edge + 0.5);
        const std::string text = testing::PdfPageText(pdf, 1);
        EXPECT_TRUE(Shows(text, "M1 461\\.0250: a finding in many words")) << text;
        EXPECT_TRUE(Shows(text, "[^ ]\u2026\\n")) << text;
        EXPECT_TRUE(Shows(text, "M2\\s+461\\.0313:x+\\n *x+\\n")) << text;
        EXPECT_TRUE(Shows(text, "M3 462\\.5000: short")) << text;
        EXPECT_TRUE(Shows(text, Sha256Of(kReferencePreset))) << text;
        EXPECT_FALSE(Shows(text, "page 1 of")) << text;
    }
}

TEST(PlanSheet, ErrorsOfTheReaderReachTheCaller) {
    TempFolder dir;
    EXPECT_THROW(ReadPlanSheet(U16(dir / "missing.cfg"), {}), InOutError);
    WriteBytes(dir / "bad.cfg", "L1:abc,A\r\n");
    EXPECT_THROW(ReadPlanSheet(U16(dir / "bad.cfg"), {}), ConversionError);
}

} // namespace
} // namespace rze
