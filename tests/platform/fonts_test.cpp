#include <gtest/gtest.h>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <string>

#include "platform/fonts.h"

namespace platform {
namespace {

// Setup installs Liberation Sans and DejaVu Sans, and neither Arial nor
// MS Sans Serif; a machine that has the real ones keeps them.
bool Installed(const char* family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

struct FamilyCase {
    const char* name;
    const char* family;  // as a layout names it
    const char* drawn;   // where the family itself is missing
};

class InstalledFamilyTest : public ::testing::TestWithParam<FamilyCase> {};

const FamilyCase kFamilies[] = {
    {"ArialFallsBackToItsMetricTwin", "Arial", "Liberation Sans"},
    {"MsSansSerifFallsBackToLiberationSans", "MS Sans Serif", "Liberation Sans"},
    {"AnInstalledFamilyIsKept", "DejaVu Sans", "DejaVu Sans"},
    {"AFamilyWithoutStandInsKeepsItsName", "No Such Family", "No Such Family"},
};

TEST_P(InstalledFamilyTest, NamesAFamilyThisMachineHas) {
    const FamilyCase& row = GetParam();
    ASSERT_TRUE(Installed("Liberation Sans") && Installed("DejaVu Sans"))
        << "the setup script installs both";
    const QString expected = Installed(row.family) ? QString(row.family) : QString(row.drawn);

    EXPECT_EQ(InstalledFamily(row.family), expected);
    // Asked again, the same answer.
    EXPECT_EQ(InstalledFamily(row.family), expected);
}

INSTANTIATE_TEST_SUITE_P(Families, InstalledFamilyTest, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

// Qt draws the family it is given, without a search of its own.
TEST(WindowFontTest, IsDrawnInTheInstalledFamily) {
    const QFont font = WindowFont({"Arial", 14.25, true, true});

    EXPECT_EQ(QFontInfo(font).family(), InstalledFamily("Arial"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 14.25);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
}

TEST(WindowFontTest, DefaultsToMsSansSerifAtEightPoints) {
    const QFont font = WindowFont({});

    EXPECT_EQ(font.family(), InstalledFamily("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
}

}  // namespace
}  // namespace platform
