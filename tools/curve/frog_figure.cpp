/*
 * Draws a frog as a triangle from its point at (38, 28). Two rails open at the frog's angle, a
 * centre line marks its length, and a cross line at the heel marks its spread. Labels give the
 * angle, the spread 1 and the number, and the title is repeated as text near the bottom. The
 * triangle keeps length = number x spread and is scaled to the largest size the drawing allows.
 */
#include "tools/curve/frog_figure.h"

#include <algorithm>

#include "engine/number_text.h"
#include "engine/wording.h"
#include "language/translation.h"
#include "tools/curve/angles.h"

namespace curve {

namespace {

constexpr double kWidth = 125;
constexpr double kHeight = 72;
constexpr double kPointX = 38;
constexpr double kPointY = 28;
constexpr double kLongest = 75;  // the frog's length when its spread allows
constexpr double kWidest = 36;   // its spread when its length allows

constexpr double kRailWidth = 0.8;
constexpr double kMeasureWidth = 0.25;
constexpr double kTextSize = 3.5;
constexpr double kTextGap = 2;
constexpr double kTitleY = 66;

constexpr int kDecimals = 2;

void AddText(Figure& figure, double x, double y, TextAnchor anchor, std::string text) {
    figure.texts.push_back({x, y, kTextSize, anchor, false, std::move(text)});
}

}  // namespace

Figure FrogFigure(double number, double degrees) {
    const std::string numberText = WithDecimalMark(NumberText(RoundToDecimals(number, kDecimals)));
    const std::string angleText = DegreesText(degrees, kDecimals);
    Figure figure{kWidth, kHeight, {}, {}, {}, {}};
    figure.title =
        Fill(Translate("Frog #{number}: {angle}"), {{"number", numberText}, {"angle", angleText}});
    // The longest triangle of the frog's shape that the room holds.
    const double length = std::min(kLongest, kWidest * number);
    const double spread = length / number;
    const double heel = kPointX + length;
    figure.lines.push_back({kPointX, kPointY, heel, kPointY - spread / 2, kRailWidth});
    figure.lines.push_back({kPointX, kPointY, heel, kPointY + spread / 2, kRailWidth});
    figure.lines.push_back({kPointX, kPointY, heel, kPointY, kMeasureWidth});
    figure.lines.push_back({heel, kPointY - spread / 2, heel, kPointY + spread / 2, kMeasureWidth});
    // Dropping the text baseline a third of the text size below the centre line brings the angle
    // label and the 1 roughly level with that line.
    const double baseline = kPointY + kTextSize / 3;
    AddText(figure, kPointX - kTextGap, baseline, TextAnchor::End, angleText);
    AddText(figure, heel + kTextGap, baseline, TextAnchor::Start, "1");
    // The number goes under the lower rail's heel end, one gap and one text height below it, so it
    // does not overlap the rail.
    AddText(figure, kPointX + length / 2, kPointY + spread / 2 + kTextGap + kTextSize,
            TextAnchor::Middle, numberText);
    AddText(figure, kWidth / 2, kTitleY, TextAnchor::Middle, figure.title);
    return figure;
}

}  // namespace curve
