/*
 * These tests lay out rule sheets directly with LayOutRuleSheet, with no window, for ten scale,
 * unit and paper cases, and read every check from the returned sheet's lines, texts, boxes and
 * bars. Tick and label positions are compared with spacing computed from the ratio and the unit:
 * millimetres per scale inch or centimetre, and per numbered step. Text is measured by a small
 * cairo context in the writers' font family, with hinting off. Overlaps and margins are thus
 * judged on outline extents, and cairo's advance is checked against the layout's own width
 * estimate.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/number_text.h"
#include "tests/support/row_name.h"
#include "tools/rule/rule_sheet.h"

// The rule sheet's geometry at the scales and papers a user picks: ticks
// where the scale puts them and no closer than 0.5 mm, numbers that name their
// tick and stay clear of each other (measured with the font the writers draw
// them in), everything inside the margins, and the calibration bars.
namespace {

// Each edge of the sheet keeps a 10 mm margin that no line, box or text ink may enter.
constexpr double kMargin = 10;
constexpr double kClosestTicks = 0.5;
constexpr double kTolerance = 1e-9;

// One scale and paper case. finestStep for HO feet is 3 scale inches, 3 × 25.4 / 87.1 ≈ 0.875 mm
// on paper, while its finerStep of 1 inch would be ≈ 0.29 mm, under the 0.5 mm minimum.
struct SheetCase : NamedRow {
    double ratio;
    RuleUnits units;
    Paper paper;
    bool landscape;
    double finestStep;     // in scale inches or centimetres
    double finerStep;      // the step below it, 0 for none
    double unitsPerMajor;  // scale feet or metres between numbered ticks
};

// Full-size millimetres per scale unit: a foot or a metre.
double MillimetresPerUnit(RuleUnits units) {
    return units == RuleUnits::Feet ? 304.8 : 1000;
}
// Inches in a foot or centimetres in a metre: the small parts in which tick steps are counted.
double SmallPartsPerUnit(RuleUnits units) {
    return units == RuleUnits::Feet ? 12 : 100;
}

// At 1:1000 in feet the finest step is 60 inches, 60 × 25.4 / 1000 = 1.524 mm, and 12 inches would
// give 0.3048 mm.
const SheetCase kCases[] = {
    {"HOFeetA4", 87.1, RuleUnits::Feet, Paper::A4, false, 3, 1, 5},
    {"HOMetresA4", 87.1, RuleUnits::Metres, Paper::A4, false, 10, 1, 1},
    {"OFeetLetter", 48, RuleUnits::Feet, Paper::Letter, false, 1, 0, 1},
    {"OMetresLetterLandscape", 48, RuleUnits::Metres, Paper::Letter, true, 10, 1, 1},
    {"ThousandFeetA4Landscape", 1000, RuleUnits::Feet, Paper::A4, true, 60, 12, 50},
    {"ThousandMetresA4", 1000, RuleUnits::Metres, Paper::A4, false, 100, 10, 10},
    {"NFeetA4", 160, RuleUnits::Feet, Paper::A4, false, 6, 3, 5},
    {"GardenFeetA4", 22.5, RuleUnits::Feet, Paper::A4, false, 1, 0, 1},
    // At 1:1 the numbered ticks are inches and centimetres.
    {"FullSizeFeetA4", 1, RuleUnits::Feet, Paper::A4, false, 1, 0, 1.0 / 12},
    {"FullSizeMetresLetter", 1, RuleUnits::Metres, Paper::Letter, false, 1, 0, 0.01},
};

RuleSheet SheetOf(const SheetCase& row) {
    // With an empty name the title gives the ratio alone, as the title test shows.
    return LayOutRuleSheet({row.ratio, "", row.units, row.paper, row.landscape});
}

// Where a text's ink lies on the sheet, measured by cairo in the writers' font.
struct Extent {
    double left, top, right, bottom;
};

// Only text extents are needed, so a 1 × 1 alpha surface is enough. The members are destroyed in
// reverse order, so the context goes before the surface it draws on.
class FontMeasure {
  public:
    FontMeasure()
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), &cairo_surface_destroy),
          cairo_(cairo_create(surface_.get()), &cairo_destroy) {
        cairo_select_font_face(cairo_.get(), std::string(kFontFamily).c_str(),
                               CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        // The measures of the outlines, as a PDF has them, not of pixels.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_set_font_options(cairo_.get(), options);
        cairo_font_options_destroy(options);
    }

    Extent Of(const SheetText& text) const {
        cairo_set_font_size(cairo_.get(), text.size);
        cairo_text_extents_t ink;
        cairo_text_extents(cairo_.get(), text.text.c_str(), &ink);
        // The anchor shifts the text back along its direction by none, half or all of its advance.
        // along is then where the ink begins relative to the anchor: with Middle, an advance of 10
        // and a bearing of 0.5, along = -4.5.
        const double shift = text.anchor == TextAnchor::Start    ? 0
                             : text.anchor == TextAnchor::Middle ? -ink.x_advance / 2
                                                                 : -ink.x_advance;
        const double along = shift + ink.x_bearing;
        // Upward text runs from bottom to top. Distance along it goes to -y, and ink above the
        // baseline (negative y_bearing) lies left of the anchor's x.
        if (text.upward) {
            return {text.x + ink.y_bearing, text.y - along - ink.width,
                    text.x + ink.y_bearing + ink.height, text.y - along};
        }
        return {text.x + along, text.y + ink.y_bearing, text.x + along + ink.width,
                text.y + ink.y_bearing + ink.height};
    }

    // The pen advance at the text's size, compared with the layout's TextWidth estimate.
    double Advance(const SheetText& text) const {
        cairo_set_font_size(cairo_.get(), text.size);
        cairo_text_extents_t ink;
        cairo_text_extents(cairo_.get(), text.text.c_str(), &ink);
        return ink.x_advance;
    }

  private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo_;
};

bool Overlap(const Extent& a, const Extent& b) {
    // Strict comparisons: boxes that only touch at an edge do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class RuleSheetTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(RuleSheetTest, TicksLieWhereTheScalePutsThem) {
    const SheetCase& row = GetParam();
    const RuleSheet sheet = SheetOf(row);
    ASSERT_FALSE(sheet.rules.empty());
    const double mmPerSmallPart =
        MillimetresPerUnit(row.units) / SmallPartsPerUnit(row.units) / row.ratio;
    for (const RuleBand& rule : sheet.rules) {
        EXPECT_DOUBLE_EQ(rule.unitsPerMajor, row.unitsPerMajor);
        std::vector<double> ticks;
        for (const SheetLine& line : sheet.lines) {
            // Ticks are the vertical lines starting at the band's top edge within its x range,
            // with a small tolerance at both ends. The y match is exact, so it relies on the
            // layout using the same top value.
            if (line.x1 == line.x2 && line.y1 == rule.top && line.x1 >= rule.left - kTolerance &&
                line.x1 <= rule.right + kTolerance) {
                ticks.push_back(line.x1);
            }
        }
        ASSERT_GE(ticks.size(), 2U);
        std::sort(ticks.begin(), ticks.end());
        EXPECT_DOUBLE_EQ(ticks.front(), rule.left);
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            // Tick i lies i finest steps from the left end; for HO feet, tick 2 lies at 2 × 0.875
            // ≈ 1.75 mm.
            EXPECT_NEAR(ticks[i] - rule.left, i * row.finestStep * mmPerSmallPart, 1e-9);
        }
        EXPECT_GE(ticks[1] - ticks[0], kClosestTicks);
        // The next finer step would put ticks closer than 0.5 mm.
        EXPECT_LT(row.finerStep * mmPerSmallPart, kClosestTicks);
    }
}

TEST_P(RuleSheetTest, NumbersNameTheirTicks) {
    const SheetCase& row = GetParam();
    const RuleSheet sheet = SheetOf(row);
    const RuleBand& rule = sheet.rules.front();
    const double mmPerMajor = row.unitsPerMajor * MillimetresPerUnit(row.units) / row.ratio;
    std::vector<const SheetText*> labels;
    for (const SheetText& text : sheet.texts) {
        // Labels are the middle-anchored texts whose baseline lies within 14 mm below the band's
        // top, taken in the sheet's order.
        if (text.y > rule.top && text.y < rule.top + 14 && text.anchor == TextAnchor::Middle) {
            labels.push_back(&text);
        }
    }
    ASSERT_GE(labels.size(), 1U);
    // Below one unit per major step (1:1 only), labels count inches or centimetres. At 1:1 in
    // feet, label 2 is 2 × 1/12 × 12 = 2, written "2 in"; label 0 carries no suffix. Rounding
    // removes float error such as 1.9999.
    const bool inSmallParts = row.unitsPerMajor < 1;
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const auto place = static_cast<double>(k);
        EXPECT_NEAR(labels[k]->x, rule.left + place * mmPerMajor, 1e-9);
        const double count = inSmallParts
                                 ? place * row.unitsPerMajor * SmallPartsPerUnit(row.units)
                                 : place * row.unitsPerMajor;
        const std::string suffix =
            !inSmallParts || k == 0 ? "" : (row.units == RuleUnits::Feet ? " in" : " cm");
        EXPECT_EQ(labels[k]->text, NumberText(std::round(count)) + suffix);
    }
    // The last label fits on the band and the next would fall past its right end, so the numbers
    // run to the end.
    EXPECT_LE(labels.back()->x, rule.right + kTolerance);
    EXPECT_GT(labels.back()->x + mmPerMajor, rule.right);
}

TEST_P(RuleSheetTest, NoTwoTextsOverlapAndAllStayInsideTheMargins) {
    const RuleSheet sheet = SheetOf(GetParam());
    const FontMeasure font;
    std::vector<Extent> extents;
    for (const SheetText& text : sheet.texts) {
        extents.push_back(font.Of(text));
        const Extent& e = extents.back();
        EXPECT_GE(e.left, kMargin) << text.text;
        EXPECT_GE(e.top, kMargin) << text.text;
        EXPECT_LE(e.right, sheet.width - kMargin) << text.text;
        EXPECT_LE(e.bottom, sheet.height - kMargin) << text.text;
        // The layout keeps texts apart by an estimate of their width; the
        // font must not be wider than that.
        EXPECT_LE(font.Advance(text), TextWidth(text.text, text.size)) << text.text;
    }
    // Every pair of texts is compared once, j starting after i.
    for (std::size_t i = 0; i < extents.size(); ++i) {
        for (std::size_t j = i + 1; j < extents.size(); ++j) {
            EXPECT_FALSE(Overlap(extents[i], extents[j]))
                << sheet.texts[i].text << " and " << sheet.texts[j].text;
        }
    }
}

TEST_P(RuleSheetTest, LinesAndBoxesStayInsideTheMargins) {
    const RuleSheet sheet = SheetOf(GetParam());
    for (const SheetLine& line : sheet.lines) {
        for (const double x : {line.x1, line.x2}) {
            EXPECT_GE(x, kMargin);
            EXPECT_LE(x, sheet.width - kMargin);
        }
        for (const double y : {line.y1, line.y2}) {
            EXPECT_GE(y, kMargin);
            EXPECT_LE(y, sheet.height - kMargin);
        }
    }
    for (const SheetBox& box : sheet.boxes) {
        EXPECT_GE(box.x, kMargin);
        EXPECT_GE(box.y, kMargin);
        EXPECT_LE(box.x + box.width, sheet.width - kMargin);
        EXPECT_LE(box.y + box.height, sheet.height - kMargin);
    }
}

TEST_P(RuleSheetTest, CarriesTheCalibrationBarsAndTheAdvice) {
    const RuleSheet sheet = SheetOf(GetParam());
    std::vector<std::pair<double, bool>> bars;
    for (const CalibrationBar& bar : sheet.bars) {
        // A bar's box extent along its direction must equal its stated length.
        EXPECT_DOUBLE_EQ(bar.vertical ? bar.box.height : bar.box.width, bar.length);
        bars.emplace_back(bar.length, bar.vertical);
    }
    // Sorting orders by length and then horizontal before vertical, which matches the expected
    // list: 100 mm and 4 inches (101.6 mm), each both ways.
    std::sort(bars.begin(), bars.end());
    const std::vector<std::pair<double, bool>> expected{
        {100, false}, {100, true}, {101.6, false}, {101.6, true}};
    EXPECT_EQ(bars, expected);
    const auto hasText = [&sheet](const std::string& wanted) {
        return std::any_of(sheet.texts.begin(), sheet.texts.end(),
                           [&wanted](const SheetText& text) { return text.text == wanted; });
    };
    EXPECT_TRUE(hasText("Print at 100 % (no scaling, no fit to page); measure the bars"));
    EXPECT_TRUE(hasText("100 mm"));
    EXPECT_TRUE(hasText("4 inches (101.6 mm)"));
    EXPECT_TRUE(hasText(sheet.title));
}

INSTANTIATE_TEST_SUITE_P(Scales, RuleSheetTest, ::testing::ValuesIn(kCases), RowName());

TEST(RuleSheetPaperTest, PapersHaveTheirSizesBothWays) {
    const RuleSheet a4 = LayOutRuleSheet({87.1, "HO", RuleUnits::Feet, Paper::A4, false});
    EXPECT_EQ(std::pair(a4.width, a4.height), std::pair(210.0, 297.0));
    const RuleSheet letter = LayOutRuleSheet({87.1, "HO", RuleUnits::Feet, Paper::Letter, true});
    // Landscape swaps Letter's 215.9 × 279.4 mm to 279.4 wide and 215.9 high.
    EXPECT_EQ(std::pair(letter.width, letter.height), std::pair(279.4, 215.9));
}

TEST(RuleSheetTitleTest, SaysTheScaleItsRatioAndTheUnit) {
    EXPECT_EQ(LayOutRuleSheet({87.1, "HO", RuleUnits::Feet, Paper::A4, false}).title,
              "Scale rule HO (1:87.1), scale feet");
    // With no name, the title gives the ratio alone, followed by the unit.
    EXPECT_EQ(LayOutRuleSheet({45.5, "", RuleUnits::Metres, Paper::A4, false}).title,
              "Scale rule 1:45.5, scale metres");
}

}  // namespace
