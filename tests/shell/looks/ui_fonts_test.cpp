// The fonts of the windows where their faces are missing: they fall back to a face of their
// kind, never to the first face the system has (Wine without Tahoma showed a serif one).
#include "shell/looks/ui_fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <array>
#include <gtest/gtest.h>

namespace rze::testing {
namespace {

struct FontCase {
    const char* name;
    QFont font;
    QString first_face;
    QFont::StyleHint hint;
    QString face_of_its_kind;
};

TEST(UiFonts, FallBackToFacesOfTheirKind) {
    for (const FontCase& c : {FontCase{"window", WindowFont(), QStringLiteral("Tahoma"),
                                       QFont::SansSerif, QStringLiteral("DejaVu Sans")},
                              FontCase{"log", LogFont(), QStringLiteral("Courier New"),
                                       QFont::Monospace, QStringLiteral("DejaVu Sans Mono")}}) {
        const QStringList families = c.font.families();
        ASSERT_FALSE(families.isEmpty()) << c.name;
        EXPECT_EQ(families.front(), c.first_face) << c.name;
        EXPECT_TRUE(families.contains(c.face_of_its_kind)) << c.name;
        EXPECT_EQ(c.font.styleHint(), c.hint) << c.name;
        EXPECT_EQ(c.font.pixelSize(), kUiFontPixels) << c.name;
        // What the system gives is one of the faces asked for, whichever it has. A system
        // without fonts to match (Wine's offscreen platform names none) says nothing here.
        const QString matched = QFontInfo(c.font).family();
        if (!matched.isEmpty()) {
            EXPECT_TRUE(families.contains(matched, Qt::CaseInsensitive))
                << c.name << ": " << matched.toStdString() << " is not one of "
                << families.join(u", ").toStdString();
        }
    }
    EXPECT_TRUE(LogFont().fixedPitch());
    if (!QFontInfo(LogFont()).family().isEmpty()) {
        EXPECT_TRUE(QFontInfo(LogFont()).fixedPitch());
    }
}

// The application's own fonts keep the face the platform named first and gain the sans-serif
// faces after it; the menus' font among them.
TEST(UiFonts, ApplicationFontsFallBackToSansSerif) {
    const std::array<const char*, 3> classes = {nullptr, "QMenu", "QStatusBar"};
    std::array<QFont, 3> before;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        before[i] = QApplication::font(classes[i]);
    }
    AddSansSerifFallbacks();
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const QFont font = QApplication::font(classes[i]);
        const char* name = classes[i] != nullptr ? classes[i] : "default";
        ASSERT_FALSE(font.families().isEmpty()) << name;
        EXPECT_EQ(font.families().front(), before[i].families().value(0, before[i].family()))
            << name;
        EXPECT_TRUE(font.families().contains(QStringLiteral("DejaVu Sans"))) << name;
        EXPECT_EQ(font.styleHint(), QFont::SansSerif) << name;
        EXPECT_EQ(font.pointSizeF(), before[i].pointSizeF()) << name;
    }
    for (std::size_t i = 0; i < classes.size(); ++i) {
        QApplication::setFont(before[i], classes[i]);
    }
}

} // namespace
} // namespace rze::testing
