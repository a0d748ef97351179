/*
 * Builds the drawing for a degree-of-curvature answer. It draws a fixed-size circle centred at
 * (60, 56), lays the 100 ft chord or arc symmetrically about the circle's top at the sketch's
 * angle, and adds the two radii to that span's ends, a small square at the centre and four lines
 * of text. Small helpers append straight lines and text to the Figure. Arcs are made of straight
 * pieces placed through OnCircle, which measures angles clockwise from the top.
 */
#include "tools/curve/curve_figure.h"

#include <algorithm>
#include <cmath>

#include "engine/wording.h"
#include "language/translation.h"
#include "tools/curve/angles.h"

namespace curve {

namespace {

constexpr double kWidth = 120;
constexpr double kHeight = 106;
constexpr double kCentreX = 60;
constexpr double kCentreY = 56;
constexpr double kRadius = 32;

constexpr double kFullCircle = 360;
constexpr int kCircleSegments = 120;
// The measured arc gets one piece per 3 degrees of its span, so a 90 degree arc becomes 30 pieces.
constexpr double kDegreesPerArcSegment = 3;

constexpr double kCurveWidth = 0.25;
constexpr double kMeasuredWidth = 0.8;
constexpr double kRadiusWidth = 0.35;
constexpr double kCentreSize = 1.2;
constexpr double kTextSize = 4;
constexpr double kTextGap = 3.5;
constexpr double kLineSpacing = 6;

struct Point {
    double x, y;
};

// The point of the circle `degrees` clockwise from its top.
Point OnCircle(double degrees) {
    const double radians = Radians(degrees);
    // Screen y grows downward, so subtracting the cosine puts 0 degrees at the top, and the sine
    // puts positive angles to the right.
    return {kCentreX + kRadius * std::sin(radians), kCentreY - kRadius * std::cos(radians)};
}

void AddLine(Figure& figure, Point from, Point to, double width) {
    figure.lines.push_back({from.x, from.y, to.x, to.y, width});
}

// The circle's arc from `from` to `to` degrees, in short straight pieces.
void AddArc(Figure& figure, double from, double to, int segments, double width) {
    for (int piece = 0; piece < segments; ++piece) {
        // Each piece's ends are worked out from its fraction of the whole span rather than by
        // adding steps, so rounding errors do not build up along the arc.
        AddLine(figure, OnCircle(from + (to - from) * piece / segments),
                OnCircle(from + (to - from) * (piece + 1) / segments), width);
    }
}

void AddText(Figure& figure, double y, std::string text) {
    figure.texts.push_back({kCentreX, y, kTextSize, TextAnchor::Middle, false, std::move(text)});
}

}  // namespace

Figure CurveFigure(const CurveSketch& sketch) {
    const bool chord = sketch.definition == CurveDefinition::Chord;
    Figure figure{kWidth, kHeight, {}, {}, {}, {}};
    figure.title = Fill(chord ? Translate("Curve of {feet} ft radius: {degrees} by the chord")
                              : Translate("Curve of {feet} ft radius: {degrees} by the arc"),
                        {{"feet", sketch.fullSize}, {"degrees", sketch.degreesText}});
    AddArc(figure, 0, kFullCircle, kCircleSegments, kCurveWidth);
    // A 100 ft arc longer than the whole circle goes round it once in the drawing.
    const double half = std::min(sketch.degrees, kFullCircle) / 2;
    if (chord) {
        AddLine(figure, OnCircle(-half), OnCircle(half), kMeasuredWidth);
    } else {
        // There is always at least one piece, even for a tiny angle. For example, 36.5 degrees
        // gives a half of 18.25 and ceil(36.5 / 3) = 13 pieces.
        AddArc(figure, -half, half,
               std::max(1, static_cast<int>(std::ceil(2 * half / kDegreesPerArcSegment))),
               kMeasuredWidth);
    }
    const Point centre{kCentreX, kCentreY};
    AddLine(figure, centre, OnCircle(-half), kRadiusWidth);
    AddLine(figure, centre, OnCircle(half), kRadiusWidth);
    figure.boxes.push_back(
        {kCentreX - kCentreSize / 2, kCentreY - kCentreSize / 2, kCentreSize, kCentreSize});
    // The label above the circle sits one gap above its top, at y = 56 - 32 - 3.5 = 20.5.
    AddText(figure, kCentreY - kRadius - kTextGap,
            std::string(chord ? Translate("100 ft chord") : Translate("100 ft arc")));
    // Below the centre, clear of the radii; above it when they reach down there.
    AddText(figure, half <= kFullCircle / 4 ? kCentreY + kTextGap + kTextSize : kCentreY - kTextGap,
            sketch.degreesText);
    // The two radius lines go one gap and one text height below the circle's bottom: 56 + 32 + 3.5
    // + 4 = 95.5, and then 101.5.
    const double below = kCentreY + kRadius + kTextGap + kTextSize;
    AddText(figure, below, Fill(Translate("Model radius {radius}"), {{"radius", sketch.model}}));
    AddText(figure, below + kLineSpacing,
            Fill(Translate("Full-size radius {feet} ft"), {{"feet", sketch.fullSize}}));
    return figure;
}

}  // namespace curve
