#include <gtest/gtest.h>

#include <QComboBox>
#include <string>

#include "tests/conversions/row_name.h"
#include "tests/pages/page_test.h"

namespace {

constexpr int kPage = 1;

enum Unit { kMeters, kCm, kMm };
enum Decimals { kWhole, kTwo, kFour };

struct Reading : NamedRow {
    std::string feet, inches, fraction;  // fraction: the list entry, "" for none selected
    Unit unit;
    Decimals decimals;
    std::string result;
};

using FeetInchesToMetricPage = PageRowTest<Reading>;

// The feet and inches boxes keep what was typed; only the result is written.
TEST_P(FeetInchesToMetricPage, ConvertShowsTheMetricLength) {
    const Reading& row = GetParam();
    Open(kPage);
    ClickOption("ConvertTo2", row.unit);
    ClickOption("RoundSelect", row.decimals);
    Type("InputFeet", QString::fromStdString(row.feet));
    Type("InputInches", QString::fromStdString(row.inches));
    PickFraction(row.fraction);
    ClickButton("BtnConvert2");
    EXPECT_EQ(Text("OutputValue2").toStdString(), row.result);
    EXPECT_EQ(Text("InputFeet").toStdString(), row.feet);
    EXPECT_EQ(Text("InputInches").toStdString(), row.inches);
    EXPECT_EQ(Find<QComboBox>("InputFraction")->currentText().toStdString(), row.fraction);
    EXPECT_EQ(FocusName(), "BtnClear(1)");
}

const Reading kReadings[] = {
    {"FiveFeetSixCm", "5", "6", "(none)", kCm, kTwo, "167.64 centimeters"},
    {"HalfInchMetersFourDecimals", "0", "1", "1/2", kMeters, kFour, ".0381 meter"},
    {"SixFeetWholeMillimeters", "6", "0", "(none)", kMm, kWhole, "1829 millimeters"},
    {"RoundsToOneMeter", "3", "3", "3/8", kMeters, kTwo, "1.00 meter"},
    {"BelowHalfAMeterWholeIsZero", "1", "", "(none)", kMeters, kWhole, "0 meter"},
    {"EmptyBoxes", "", "", "(none)", kCm, kTwo, ".00 centimeter"},
    {"TwelveFeetPlural", "12", "0", "(none)", kMeters, kTwo, "3.66 meters"},
    {"SixteenthFromTheList", "0", "10", "1/16", kCm, kTwo, "25.56 centimeters"},
    {"FractionAlone", "", "", "3/8", kMm, kFour, "9.5250 millimeters"},
    {"NegativeFeet", "-2", "", "(none)", kCm, kTwo, "-60.96 centimeter"},
    {"NoEntrySelectedIsNoFraction", "5", "6", "", kCm, kTwo, "167.64 centimeters"},
    {"LeadingNumbersOnly", "5ft", "abc", "(none)", kCm, kTwo, "152.40 centimeters"},
    {"LastFractionOfTheList", "0", "0", "31/32", kMm, kTwo, "24.61 millimeters"},
};

INSTANTIATE_TEST_SUITE_P(Form1, FeetInchesToMetricPage, ::testing::ValuesIn(kReadings),
                         RowName<Reading>);

class FeetInchesToMetricOptions : public PageTest {};

// Picking another unit or number of decimals records it but leaves the shown
// result alone until the next Convert.
TEST_F(FeetInchesToMetricOptions, ClicksRecordTheChoiceAndKeepTheResult) {
    Open(kPage);
    Type("InputFeet", "5");
    Type("InputInches", "6");
    ClickButton("BtnConvert2");
    ClickOption("ConvertTo2", kMeters);
    ClickOption("RoundSelect", kWhole);
    EXPECT_EQ(state.ConvertTo2Choice, kMeters);
    EXPECT_EQ(state.RoundSelectChoice, kWhole);
    EXPECT_EQ(Text("OutputValue2"), "167.64 centimeters");
    ClickButton("BtnConvert2");
    EXPECT_EQ(Text("OutputValue2"), "2 meters");
}

}  // namespace
