#include <gtest/gtest.h>

#include <QComboBox>
#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/number_text.h"
#include "engine/scale_tables.h"
#include "platform/qt_text.h"
#include "tests/pages/page_test.h"

// Thousands of Convert clicks through the widgets with random texts and random
// options: after each, every box the page rewrites holds a plain number.
namespace {

struct OptionArraySize {
    const char* array;
    int members;
};

struct CustomBox {
    const char* box;
    const char* scaleArray;  // the box counts only while its option 11 is selected
};

struct PageBoxes {
    int page;
    const char* convertButton;
    std::vector<const char*> rewritten;    // rewritten to the number used
    std::vector<const char*> keptAsTyped;  // read, never rewritten
    std::vector<CustomBox> customBoxes;
    std::vector<OptionArraySize> options;
    bool fractionList;
    const char* result;
    const char* focusAfter;  // null: the focus stays where it was
};

const std::vector<PageBoxes> kPages{
    {0,
     "BtnConvert",
     {"InputValue"},
     {},
     {},
     {{"ConvertFrom", 3}, {"ConvertTo", 5}, {"FeetInches", 2}},
     false,
     "OutputValue",
     "BtnClear(0)"},
    {1,
     "BtnConvert2",
     {},
     {"InputFeet", "InputInches"},
     {},
     {{"ConvertTo2", 3}, {"RoundSelect", 3}},
     true,
     "OutputValue2",
     "BtnClear(1)"},
    {2,
     "BtnConvert3",
     {"Input3"},
     {},
     {{"CustomScale", "ToScale"}},
     {{"InUnits", 6}, {"ToScale", 12}, {"OutUnits2", 6}},
     false,
     "OutputValue3",
     "BtnClear(2)"},
    {3,
     "BtnConvert5",
     {"Input5"},
     {},
     {{"CustomScale2", "FromScale"}},
     {{"ScaleUnits", 6}, {"FromScale", 12}, {"OutUnits", 6}},
     false,
     "OutputValue5",
     nullptr},
    {4,
     "BtnConvert4",
     {"InputTemp"},
     {},
     {},
     {{"FromCorF", 2}},
     false,
     "OutputValue4",
     "BtnClear(4)"},
    {5,
     "BtnConvert6",
     {"LargeMass", "SmallMass"},
     {},
     {},
     {{"Mass", 2}},
     false,
     "OutputValue6",
     "BtnClear(5)"},
    {6,
     "BtnConvert7",
     {"Input6"},
     {},
     {{"CustomScaleFrom", "ConvertFromScale"}, {"CustomScaleTo", "ConvertToScale"}},
     {{"ScaleInUnits", 6}, {"ConvertFromScale", 12}, {"ConvertToScale", 12}},
     false,
     "OutputValue7",
     "BtnClear(6)"},
};

// Texts at the edges of what the number reading takes, and junk.
constexpr const char* kEdgeTexts[] = {
    "",
    "-0",
    "0",
    "1e308",
    "-1e308",
    "1e-320",
    "-1e-320",
    "4.9e-324",
    "1.8e308",
    "1E+400",
    "abc",
    "12abc",
    " 7 ",
    "inf",
    "-inf",
    "nan",
    "NaN",
    "0x1p3",
    "1.7976931348623157e308",
    "+-1",
    "--1",
    "1,5",
    "1/",
    "/2",
    "1 0/0",
    "0 1/0",
    "1 1/2/3",
    ".5",
    "5.",
    "1e",
    "1d3",
    "- 5",
    "3 1/2",
    "99999999999999999999999",
    "-2 3/4",
};

class RandomTexts {
  public:
    explicit RandomTexts(std::uint32_t seed) : random_(seed) {}

    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    bool Chance(int percent) { return Below(100) < percent; }

    std::string Text() {
        switch (Below(5)) {
            case 0:
                return kEdgeTexts[Below(static_cast<int>(std::size(kEdgeTexts)))];
            case 1:
                return Sign() + Digits(1 + Below(6)) +
                       (Chance(50) ? "." + Digits(1 + Below(6)) : "");
            case 2:
                return Sign() + Digits(1 + Below(3)) + "." + Digits(Below(15)) +
                       (Chance(50) ? "e" : "E") + Sign() + std::to_string(Below(340));
            case 3:
                return Sign() + Digits(1 + Below(3)) + " " + Digits(1 + Below(2)) + "/" +
                       Digits(1 + Below(2));
            default:
                return Junk();
        }
    }

  private:
    std::string Sign() { return Chance(30) ? "-" : ""; }

    std::string Digits(int count) {
        std::string digits;
        for (int i = 0; i < count; ++i) {
            digits += static_cast<char>('0' + Below(10));
        }
        return digits;
    }

    std::string Junk() {
        static constexpr std::string_view kCharacters = "0123456789 .-+eE/abx,:";
        std::string junk;
        for (int length = Below(9); length > 0; --length) {
            junk += kCharacters[Below(static_cast<int>(kCharacters.size()))];
        }
        return junk;
    }

    std::mt19937 random_;
};

// A box rewritten by Convert shows a number as the program writes numbers: it
// reads back, by either reading, to the same text.
::testing::AssertionResult IsPlainNumber(const QString& shown) {
    const std::string text = platform::ToStdString(shown);
    const std::optional<double> value = StrictNumber(text);
    if (!value || NumberText(*value) != text || NumberText(LeadingNumber(text)) != text) {
        return ::testing::AssertionFailure() << '"' << text << "\" is not a plain number";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult HoldsNoInfinityOrNaN(const QString& shown) {
    if (shown.contains("inf", Qt::CaseInsensitive) || shown.contains("nan", Qt::CaseInsensitive)) {
        return ::testing::AssertionFailure() << '"' << shown.toStdString() << '"';
    }
    return ::testing::AssertionSuccess();
}

constexpr int kConvertsPerPage = 1000;

class RandomConvert : public PageTest {
  protected:
    void Mess(const PageBoxes& page) {
        while (random.Chance(60)) {
            const OptionArraySize& options =
                page.options[random.Below(static_cast<int>(page.options.size()))];
            ClickOption(options.array, random.Below(options.members));
        }
        if (page.fractionList) {
            Find<QComboBox>("InputFraction")->setCurrentIndex(random.Below(33) - 1);
        }
        auto typeSomething = [this](const char* box) {
            if (random.Chance(80)) {
                Type(box, QString::fromStdString(random.Text()));
            }
            typed[box] = Text(box);
        };
        for (const char* box : page.rewritten) {
            typeSomething(box);
        }
        for (const char* box : page.keptAsTyped) {
            typeSomething(box);
        }
        for (const CustomBox& custom : page.customBoxes) {
            typeSomething(custom.box);
        }
    }

    // A click on Convert, or Enter in one of the page's boxes.
    void Convert(const PageBoxes& page) {
        std::vector<const char*> boxes(page.rewritten);
        boxes.insert(boxes.end(), page.keptAsTyped.begin(), page.keptAsTyped.end());
        for (const CustomBox& custom : page.customBoxes) {
            boxes.push_back(custom.box);
        }
        if (random.Chance(25)) {
            PressEnterIn(boxes[random.Below(static_cast<int>(boxes.size()))]);
        } else {
            ClickButton(page.convertButton);
        }
    }

    void Check(const PageBoxes& page) {
        for (const char* box : page.rewritten) {
            EXPECT_TRUE(IsPlainNumber(Text(box))) << box << " typed " << typed[box].toStdString();
        }
        for (const char* box : page.keptAsTyped) {
            EXPECT_EQ(Text(box), typed[box]) << box;
        }
        for (const CustomBox& custom : page.customBoxes) {
            EXPECT_EQ(SelectedScaleCount(custom.scaleArray), 1) << custom.scaleArray;
            if (!IsSelected(custom.scaleArray, kCustomScaleIndex)) {
                EXPECT_EQ(Text(custom.box), typed[custom.box]) << custom.box;
                continue;
            }
            const QString ratio = Text(custom.box);
            ASSERT_TRUE(IsPlainNumber(ratio))
                << custom.box << " typed " << typed[custom.box].toStdString();
            const double used = *StrictNumber(platform::ToStdString(ratio));
            EXPECT_GE(used, kSmallestCustomRatio);
            EXPECT_LE(used, kLargestCustomRatio);
        }
        EXPECT_TRUE(HoldsNoInfinityOrNaN(Text(page.result)));
        if (page.focusAfter) {
            EXPECT_EQ(FocusName(), page.focusAfter);
        }
    }

    RandomTexts random{20240611};
    std::map<std::string, QString> typed;
};

TEST_F(RandomConvert, EveryRewrittenBoxHoldsAPlainNumber) {
    ShowActive();
    for (const PageBoxes& page : kPages) {
        SCOPED_TRACE("page " + std::to_string(page.page));
        ClickTab(page.page);
        for (int convert = 0; convert < kConvertsPerPage && !HasFailure(); ++convert) {
            Mess(page);
            Convert(page);
            Check(page);
        }
    }
}

}  // namespace
