// The tints of marked rows: the text on each kind's tint stays readable in every scheme, the
// kinds differ in lightness and not in hue alone, and a high-contrast scheme keeps its own
// colours.
#include "common/colour_schemes.h"
#include "shell/looks/palette_colours.h"
#include "shell/table/row_mark_colours.h"

#include <QPalette>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace rze::testing {
namespace {

constexpr std::array<std::pair<RowMarkKind, const char*>, kRowMarkKindCount> kKinds = {{
    {RowMarkKind::kWarning, "Warning"},
    {RowMarkKind::kLicence, "Licence"},
    {RowMarkKind::kDifference, "Difference"},
}};

// Ordinary schemes, light and dark, and schemes of odd text colours.
std::vector<SchemeCase> OrdinarySchemes() {
    return {{"FusionLight", LightPalette()},
            {"Dark", DarkPalette()},
            {"YellowOnBlack", Scheme(Qt::black, Qt::yellow)},
            {"GreyOnWhite", Scheme(Qt::white, QColor(0x76, 0x76, 0x76))},
            {"Solarized", Scheme(QColor(0xfd, 0xf6, 0xe3), QColor(0x58, 0x6e, 0x75))},
            {"DarkBlue", Scheme(QColor(0x1e, 0x23, 0x33), QColor(0xd0, 0xd8, 0xe8))}};
}

std::vector<SchemeCase> HighContrastSchemes() {
    return {{"HighContrastBlack", HighContrastBlack()},
            {"HighContrastWhite", HighContrastWhite()},
            {"Desert", HighContrastDesert()},
            {"Dusk", HighContrastDusk()}};
}

std::string Hex(const QColor& colour) {
    return colour.name().toStdString();
}

struct TintCase {
    std::string name;
    QPalette palette;
    RowMarkKind kind;
};

void PrintTo(const TintCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<TintCase> EveryTint() {
    std::vector<TintCase> cases;
    auto schemes = OrdinarySchemes();
    for (auto& scheme : HighContrastSchemes()) {
        schemes.push_back(scheme);
    }
    for (const SchemeCase& scheme : schemes) {
        for (const auto& [kind, kind_name] : kKinds) {
            cases.push_back({std::string(scheme.name) + kind_name, scheme.palette, kind});
        }
    }
    return cases;
}

class TintContrastTest : public ::testing::TestWithParam<TintCase> {};

// The figures go to the test's XML report (--gtest_output=xml).
TEST_P(TintContrastTest, TextOnTheTintIsReadable) {
    const RowColours colours = RowColoursFor(GetParam().kind, GetParam().palette);
    const double contrast = ContrastRatio(colours.text, colours.background);
    RecordProperty("text", Hex(colours.text));
    RecordProperty("tint", Hex(colours.background));
    RecordProperty("contrast", std::to_string(contrast));
    EXPECT_GE(contrast, kReadableContrast)
        << Hex(colours.text) << " on " << Hex(colours.background);
}

INSTANTIATE_TEST_SUITE_P(Schemes, TintContrastTest, ::testing::ValuesIn(EveryTint()),
                         [](const auto& info) { return info.param.name; });

class OrdinarySchemeTest : public ::testing::TestWithParam<SchemeCase> {};

// Seen without hue (in grey, or by an eye that mixes violet and blue), each kind stands apart
// from the plain cells and from the other kinds; the stronger the mark, the further from the
// cells' background.
TEST_P(OrdinarySchemeTest, KindsDifferInLightness) {
    const QPalette& palette = GetParam().palette;
    const QColor base = palette.color(QPalette::Base);
    constexpr double kApart = 1.15;
    std::array<QColor, kRowMarkKindCount> tints;
    for (const auto& [kind, name] : kKinds) {
        tints[static_cast<std::size_t>(kind)] = RowColoursFor(kind, palette).background;
        EXPECT_GE(ContrastRatio(tints[static_cast<std::size_t>(kind)], base), kApart)
            << name << " " << Hex(tints[static_cast<std::size_t>(kind)]) << " on " << Hex(base);
    }
    for (std::size_t a = 0; a < tints.size(); ++a) {
        for (std::size_t b = a + 1; b < tints.size(); ++b) {
            EXPECT_GE(ContrastRatio(tints[a], tints[b]), kApart)
                << kKinds[a].second << " " << Hex(tints[a]) << ", " << kKinds[b].second << " "
                << Hex(tints[b]);
        }
    }
    const auto from_base = [&](RowMarkKind kind) {
        return ContrastRatio(tints[static_cast<std::size_t>(kind)], base);
    };
    EXPECT_GT(from_base(RowMarkKind::kWarning), from_base(RowMarkKind::kLicence));
    EXPECT_GT(from_base(RowMarkKind::kLicence), from_base(RowMarkKind::kDifference));
}

TEST_P(OrdinarySchemeTest, IsNoHighContrastScheme) {
    EXPECT_FALSE(IsHighContrast(GetParam().palette));
}

INSTANTIATE_TEST_SUITE_P(Schemes, OrdinarySchemeTest, ::testing::ValuesIn(OrdinarySchemes()),
                         [](const auto& info) { return std::string(info.param.name); });

class HighContrastSchemeTest : public ::testing::TestWithParam<SchemeCase> {};

// The scheme's own background and text stay on marked rows: their symbols carry the marks.
TEST_P(HighContrastSchemeTest, MarksKeepTheSchemesColours) {
    const QPalette& palette = GetParam().palette;
    ASSERT_TRUE(IsHighContrast(palette));
    for (const auto& [kind, name] : kKinds) {
        const RowColours colours = RowColoursFor(kind, palette);
        EXPECT_EQ(colours.background, palette.color(QPalette::Base)) << name;
        EXPECT_EQ(colours.text, palette.color(QPalette::Text)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, HighContrastSchemeTest,
                         ::testing::ValuesIn(HighContrastSchemes()),
                         [](const auto& info) { return std::string(info.param.name); });

// Black on white alone does not make a scheme high-contrast: Fusion's light one has it too. A
// selection that stands out as well as the text does.
TEST(HighContrast, NeedsEveryTextOfThePaletteToStandOut) {
    QPalette palette = HighContrastBlack();
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    EXPECT_FALSE(IsHighContrast(palette));
    palette = HighContrastWhite();
    palette.setColor(QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    EXPECT_FALSE(IsHighContrast(palette));
}

} // namespace
} // namespace rze::testing
