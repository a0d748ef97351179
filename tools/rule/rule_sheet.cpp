/*
 * Lays out a printable scale-rule sheet: paper of the chosen size and orientation, a title,
 * printing advice, and the 100 mm and 4 inch calibration bars, laid horizontally at the top and
 * again vertically at the right. As many identical rules as fit stand below. RuleLayout chooses
 * the tick steps once from the ratio and the rule's length, then Draw repeats them for each row.
 * Ticks are counted in whole scale inches or centimetres, so divisibility decides each tick's
 * level without rounding.
 */
#include "tools/rule/rule_sheet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "engine/named_scales.h"
#include "engine/number_text.h"
#include "engine/units.h"
#include "engine/wording.h"
#include "language/translation.h"

namespace {

constexpr double kMargin = 10;
constexpr double kClosestTicks = 0.5;
constexpr double kLabelGap = 1;

// Sizes and places on the sheet, in mm.
constexpr double kTitleSize = 5;
constexpr double kTitleBaseline = kMargin + 4;
constexpr double kAdviceSize = 3.5;
constexpr double kAdviceBaseline = 21;
constexpr double kBarThickness = 2;
constexpr double kBarLabelSize = 3;
constexpr double kFirstBarTop = 26;
constexpr double kBarSpacing = 7;
constexpr double kRulesTop = 45;
constexpr double kRuleSpacing = 14;
constexpr double kRuleHeight = 11;
constexpr double kLabelSize = 2.5;
constexpr double kEdgeWidth = 0.2;
constexpr double kTickWidth = 0.12;
constexpr double kShortestTick = 2;
constexpr double kTickGrowth = 1;
constexpr double kLongestMinorTick = 4.5;
constexpr double kMajorTick = 6;
constexpr double kCoarserMajorTick = 7;
// The vertical bars stand in a column at the right, their labels beside them.
constexpr double kBarColumn = 17;
constexpr double kVerticalBarPitch = 8;

constexpr double kHundredMillimetres = 100;
constexpr double kFourInches = 4 * kMillimetersPerInch;

// The steps a rule may tick at, finest first, each dividing the next, in the
// unit's small part (scale inches, scale centimetres).
struct UnitSteps {
    std::span<const std::int64_t> steps;
    std::int64_t perUnit;       // small parts per foot or metre
    double millimetresPerStep;  // full-size mm per small part
    std::string_view title;     // the sheet's title: "Scale rule {scale}, scale feet"
    std::string_view small;     // after a number counted in small parts
};

// In scale inches these are 1 in, 3 in, 6 in, 1 ft, 5 ft, 10 ft, 50 ft and 100 ft; Draw's level
// search needs each to divide the next.
constexpr std::array<std::int64_t, 8> kInchSteps{1, 3, 6, 12, 60, 120, 600, 1200};
constexpr std::array<std::int64_t, 5> kCentimetreSteps{1, 10, 100, 1000, 10000};

const UnitSteps& StepsOf(RuleUnits units) {
    // Function-local statics, so the reference RuleLayout keeps stays valid for the whole program.
    static const UnitSteps feet{kInchSteps, 12, kMillimetersPerInch,
                                N_("Scale rule {scale}, scale feet"), " in"};
    static const UnitSteps metres{kCentimetreSteps, 100, 10, N_("Scale rule {scale}, scale metres"),
                                  " cm"};
    return units == RuleUnits::Feet ? feet : metres;
}

struct PaperSize {
    double width, height;
};

PaperSize SizeOf(const RuleOptions& options) {
    const PaperSize portrait =
        options.paper == Paper::A4 ? PaperSize{210, 297} : PaperSize{215.9, 279.4};
    return options.landscape ? PaperSize{portrait.height, portrait.width} : portrait;
}

// The number at a tick `parts` small parts from the zero: in feet or metres,
// or in small parts when the numbered ticks lie closer than a foot or metre.
std::string LabelAt(std::int64_t parts, std::int64_t partsPerMajor, const UnitSteps& unit) {
    // When the major step is whole feet or metres the label counts them: a major of 60 in labels
    // 120 parts as 10. Otherwise parts are labelled with their unit, as in 0, 6 in, 12 in; the
    // zero stays bare.
    if (partsPerMajor % unit.perUnit == 0) {
        const std::int64_t units = parts / unit.perUnit;
        return NumberText(static_cast<double>(units));
    }
    return NumberText(static_cast<double>(parts)) + std::string(parts == 0 ? "" : unit.small);
}

class RuleLayout {
  public:
    // At 1:87.1 in feet a scale inch is 25.4 / 87.1, about 0.29 mm, so 1 in fails the 0.5 mm test
    // and 3 in (about 0.87 mm) becomes the finest step.
    RuleLayout(const RuleOptions& options, double length)
        : unit_(StepsOf(options.units)), mmPerPart_(unit_.millimetresPerStep / options.ratio) {
        const auto& steps = unit_.steps;
        finest_ = static_cast<std::size_t>(
            std::find_if(steps.begin(), steps.end(),
                         [this](std::int64_t step) { return Mm(step) >= kClosestTicks; }) -
            steps.begin());
        // If no step is 0.5 mm apart, find_if returns the end, and the coarsest step is used.
        finest_ = std::min(finest_, steps.size() - 1);
        // The major step is the first step, counting up from the finest, wide enough for the last
        // tick's label plus kLabelGap. The last label is taken as the widest since it has the most
        // digits. The coarsest step is used when none fits.
        for (major_ = finest_; major_ + 1 < steps.size(); ++major_) {
            const std::int64_t last = LastTick(length, steps[major_]);
            const double widest = TextWidth(LabelAt(last, steps[major_], unit_), kLabelSize);
            if (Mm(steps[major_]) >= widest + kLabelGap) {
                break;
            }
        }
        // The rule is cut to whole finest steps, so it ends on a tick.
        partsLong_ = LastTick(length, steps[finest_]);
    }

    void Draw(double left, double top, RuleSheet& sheet) const {
        const auto& steps = unit_.steps;
        sheet.lines.push_back({left, top, left + Mm(partsLong_), top, kEdgeWidth});
        for (std::int64_t parts = 0; parts <= partsLong_; parts += steps[finest_]) {
            std::size_t level = finest_;
            // A tick's level is the coarsest step dividing its count. With a 3 in finest step, 60
            // parts divide by 60 but not by 120, so they sit at the 5 ft level.
            while (level + 1 < steps.size() && parts % steps[level + 1] == 0) {
                ++level;
            }
            const double x = left + Mm(parts);
            sheet.lines.push_back({x, top, x, top + TickLength(level), kTickWidth});
            if (level >= major_) {
                sheet.texts.push_back({x, top + kCoarserMajorTick + kLabelGap + kLabelSize * 0.75,
                                       kLabelSize, TextAnchor::Middle, false,
                                       LabelAt(parts, steps[major_], unit_)});
            }
        }
        // Records the spacing of the numbered ticks in feet or metres, for instance 60 / 12 = 5.
        sheet.rules.push_back({left, top, left + Mm(partsLong_),
                               static_cast<double>(steps[major_]) / static_cast<double>(unit_.perUnit),
                               kMajorTick});
    }

  private:
    double Mm(std::int64_t parts) const { return static_cast<double>(parts) * mmPerPart_; }

    // The last multiple of step within `length` mm.
    std::int64_t LastTick(double length, std::int64_t step) const {
        // Truncation keeps the tick within the length for the non-negative lengths used here.
        return static_cast<std::int64_t>(length / Mm(step)) * step;
    }

    double TickLength(std::size_t level) const {
        if (level > major_) {
            return kCoarserMajorTick;
        }
        if (level == major_) {
            return kMajorTick;
        }
        // Minor ticks grow 1 mm per level above the finest, from 2 mm up to at most 4.5 mm. Level
        // is never below finest here, so the unsigned subtraction cannot wrap.
        return std::min(kShortestTick + kTickGrowth * static_cast<double>(level - finest_),
                        kLongestMinorTick);
    }

    const UnitSteps& unit_;
    double mmPerPart_;
    std::size_t finest_ = 0;
    std::size_t major_ = 0;
    std::int64_t partsLong_ = 0;
};

std::string TitleOf(const RuleOptions& options) {
    // A scale's name and its ratio read alike in every language: "HO (1:87.1)".
    const std::string scale =
        options.scaleName.empty()
            ? RatioText(options.ratio)
            : Fill("{name} ({ratio})",
                   {{"name", std::string(options.scaleName)}, {"ratio", RatioText(options.ratio)}});
    return Fill(Translate(StepsOf(options.units).title), {{"scale", scale}});
}

void AddBar(RuleSheet& sheet, const CalibrationBar& bar, std::string label) {
    sheet.bars.push_back(bar);
    sheet.boxes.push_back(bar.box);
    const SheetBox& box = bar.box;
    // A vertical label is rotated to read upward, standing just left of the bar with its start at
    // the bar's bottom. A horizontal label starts 2 mm past the bar's right end, with its baseline
    // at the bar's bottom.
    if (bar.vertical) {
        sheet.texts.push_back({box.x - kLabelGap, box.y + box.height, kBarLabelSize,
                               TextAnchor::Start, true, std::move(label)});
    } else {
        sheet.texts.push_back({box.x + box.width + 2 * kLabelGap, box.y + box.height, kBarLabelSize,
                               TextAnchor::Start, false, std::move(label)});
    }
}

void AddCalibrationBars(RuleSheet& sheet) {
    const std::array<std::pair<double, std::string>, 2> bars{{
        {kHundredMillimetres, "100 mm"},
        {kFourInches, std::string(Translate("4 inches (101.6 mm)"))},
    }};
    double top = kFirstBarTop;
    // The vertical bars stand in the kBarColumn strip at the right, starting at kRulesTop. They
    // are placed in reverse, so the 4 inch bar is rightmost and the 100 mm bar stands 8 mm to its
    // left.
    double right = sheet.width - kMargin - kBarThickness;
    for (const auto& [length, label] : bars) {
        AddBar(sheet, {{kMargin, top, length, kBarThickness}, length, false}, label);
        top += kBarSpacing;
    }
    for (auto bar = bars.rbegin(); bar != bars.rend(); ++bar) {
        AddBar(sheet, {{right, kRulesTop, kBarThickness, bar->first}, bar->first, true},
               bar->second);
        right -= kVerticalBarPitch;
    }
}

}  // namespace

RuleSheet LayOutRuleSheet(const RuleOptions& options) {
    const PaperSize paper = SizeOf(options);
    RuleSheet sheet{{paper.width, paper.height, TitleOf(options), {}, {}, {}}, {}, {}};
    sheet.texts.push_back(
        {kMargin, kTitleBaseline, kTitleSize, TextAnchor::Start, false, sheet.title});
    sheet.texts.push_back({kMargin, kAdviceBaseline, kAdviceSize, TextAnchor::Start, false,
                           std::string(Translate(kPrintAdvice))});
    AddCalibrationBars(sheet);

    // The zero's label and the last one may reach half their width past the
    // rule's ends.
    const double left = kMargin + kLabelSize;
    // On A4 portrait the rule runs from 12.5 mm to 210 - 10 - 17 - 5 = 178 mm, a length of 165.5
    // mm.
    const double right = paper.width - kMargin - kBarColumn - kLabelSize * 2;
    const RuleLayout layout(options, right - left);
    // As many rules as the paper holds, one under another.
    for (int row = 0; kRulesTop + row * kRuleSpacing + kRuleHeight <= paper.height - kMargin; ++row) {
        layout.Draw(left, kRulesTop + row * kRuleSpacing, sheet);
    }
    return sheet;
}
