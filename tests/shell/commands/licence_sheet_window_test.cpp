// The plan sheet made in the editor names every channel as the file does, in its table and in
// its findings alike, as rze sheet does: the table may list the plan otherwise.
#include "common/command_names.h"
#include "common/licence_window_fixture.h"
#include "common/pdf_text.h"
#include "exchange/receiver_channels.h"
#include "licence/licence_check.h"
#include "licence/licence_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace rze::testing {
namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST_F(LicenceWindowTest, TheSheetNamesEveryChannelAsTheFileDoes) {
#ifdef _WIN32
    GTEST_SKIP() << "the PDF is read back with pdftotext, which runs on the build machine only";
#endif
    QTemporaryDir dir;
    const QString plan = dir.filePath(QStringLiteral("gaps.cfg"));
    const QString list = dir.filePath(QStringLiteral("licence.txt"));
    Write(plan, "L1:461.0250,A\r\nL5:462.5500,A\r\nM3:464.0000,A\r\n");
    Write(list, "461.025\n464.0\n");
    dialogs_.Choose(plan);
    RunCommandNamed(window_, "Open1");
    dialogs_.Choose(list);
    RunCommandNamed(window_, "LicenceList1");
    ASSERT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    // The table shows the plan as Save would write it: L5's frequency stands as M3.
    EXPECT_EQ(ChannelColumn(3), QStringLiteral("L5 \u2192 M3"));

    const QString sheet = dir.filePath(QStringLiteral("gaps.pdf"));
    dialogs_.Choose(sheet);
    RunCommandNamed(window_, "ExportPdf1");
    ASSERT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    const std::string text = PdfText(sheet.toStdString());

    // The findings a check of the file itself gives, as rze sheet prints them.
    Licence licence;
    (void)ReadLicence(list.toStdU16String(), u"", licence);
    const PlanCheck check =
        CheckChannels(ReadReceiverChannels(plan.toStdU16String()), &licence, {});
    ASSERT_EQ(check.findings.size(), 1U);
    EXPECT_EQ(FindingLine(check.findings[0]),
              u"L5 462.5500: not on the licence (nearest 464.0000, 1450.0 kHz away)");
    EXPECT_NE(text.find("L5 462.5500: not on the licence"), std::string::npos) << text;
    EXPECT_NE(text.find("2 of 3 channels on the licence (licence.txt)"), std::string::npos) << text;
    EXPECT_EQ(text.find("M3 462.5500"), std::string::npos) << text;
}

} // namespace
} // namespace rze::testing
