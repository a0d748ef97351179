/*
 * Converts between a model curve radius and its full-size degree of curvature, by the chord or by
 * the arc. Each public function reads the typed value through ReadPositive and scales it between
 * model units and full-size feet through FeetPerUnit. It refuses results that are not finite or
 * that round to nothing, formats the answer line, and builds a CurveSketch for CurveFigure from
 * the same numbers shown in the text. A refusal carries only a problem text, with no lines and no
 * figure.
 */
#include "tools/curve/degree_of_curvature.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/length_units.h"
#include "engine/number_text.h"
#include "engine/problems.h"
#include "engine/quoted.h"
#include "engine/wording.h"
#include "language/translation.h"
#include "tools/curve/angles.h"
#include "tools/curve/curve_figure.h"
#include "tools/shared/typed_value.h"

namespace curve {

namespace {

// The chord or the arc a degree of curvature is measured on.
constexpr double kMeasuredFeet = 100;
constexpr int kDegreeDecimals = 1;
constexpr int kFeetDecimals = 1;
// A model radius answered in a unit of kLengthUnits shows as many decimals as
// make about a millimetre or finer.
constexpr std::array<int, kLengthUnits.size()> kRadiusDecimals{1, 2, 0, 1, 3};

// These refuse a typed radius. The first sentence carries the reader's own reason, and the second
// covers values of zero or less.
constexpr ValueWords kRadiusWords{N_("radius {value} {problem}"),
                                  N_("radius {value} is not more than 0")};
constexpr ValueWords kDegreesWords{N_("degrees {value} {problem}"),
                                   N_("degrees {value} is not more than 0")};

// D by the chord; none for a radius shorter than half the chord, which no
// 100 ft chord fits.
std::optional<double> ChordDegrees(double feet) {
    const double halfChord = kMeasuredFeet / 2;
    if (feet < halfChord) {
        return std::nullopt;
    }
    // Half the chord over the radius is the sine of half the angle. For 159.7 ft, asin(50 / 159.7)
    // is about 18.25 degrees, so D is about 36.5.
    return 2 * Degrees(std::asin(halfChord / feet));
}

double ArcDegrees(double feet) {
    // A 100 ft arc spans 100 / R radians. For 159.7 ft that is about 0.626 radians, or about 35.9
    // degrees.
    return Degrees(kMeasuredFeet / feet);
}

double FeetOfDegrees(double degrees, CurveDefinition definition) {
    // These invert the two formulas above: by the chord R = 50 / sin(D / 2), and by the arc R =
    // 100 / D with D in radians, which equals 18000 / (pi x D) with D in degrees.
    return definition == CurveDefinition::Chord ? kMeasuredFeet / 2 / std::sin(Radians(degrees / 2))
                                                : kMeasuredFeet / Radians(degrees);
}

double FeetPerUnit(const ModelCurve& curve) {
    // Full-size feet per model unit are the unit's micrometres over a foot's micrometres, times
    // the scale ratio. For example, 1 in at 1:87.1 gives 25400 / 304800 x 87.1, about 7.26 ft.
    return static_cast<double>(kLengthUnits[curve.unit].micrometres) / kMicrometresPerFoot *
           curve.ratio;
}

std::string ModelText(double radius, std::size_t unit) {
    return Fill("{radius} {unit}",
                {{"radius", WithDecimalMark(FixedText(radius, kRadiusDecimals[unit]))},
                 {"unit", std::string(kLengthUnits[unit].name)}});
}

ToolAnswer Refused(std::string problem) {
    return {{}, std::move(problem), {}};
}

}  // namespace

ToolAnswer DegreesOfModelRadius(std::string_view typedRadius, const ModelCurve& curve) {
    const TypedValue radius = ReadPositive(typedRadius, kRadiusWords);
    if (!radius.problem.empty()) {
        return Refused(radius.problem);
    }
    const double feet = radius.value * FeetPerUnit(curve);
    // A very large radius or scale ratio can overflow to infinity; that case is refused before any
    // trigonometry or formatting.
    if (!std::isfinite(feet)) {
        return Refused(ResultBeyondTheRange());
    }
    // The check uses the rounded value, so a radius that would print as 0.0 ft is refused instead
    // of giving an enormous arc degree.
    if (RoundToDecimals(feet, kFeetDecimals) == 0) {
        return Refused(std::string(Translate(kResultRoundsToNothing)));
    }
    const std::string fullSize = WithDecimalMark(FixedText(feet, kFeetDecimals));
    const std::string arc = DegreesText(ArcDegrees(feet), kDegreeDecimals);
    // The sketch starts as the arc and is switched to the chord below when a chord fits, so the
    // figure shows the chord whenever one exists.
    CurveSketch sketch{CurveDefinition::Arc, ArcDegrees(feet), arc, fullSize,
                       ModelText(radius.value, curve.unit)};
    std::string line;
    // Radii under 50 ft have no degree by the chord, so their line names only the arc.
    if (const std::optional<double> chordDegrees = ChordDegrees(feet)) {
        const std::string chord = DegreesText(*chordDegrees, kDegreeDecimals);
        line = Fill(Translate("{feet} ft full size: {chord} (chord), {arc} (arc)"),
                    {{"feet", fullSize}, {"chord", chord}, {"arc", arc}});
        sketch.definition = CurveDefinition::Chord;
        sketch.degrees = *chordDegrees;
        sketch.degreesText = chord;
    } else {
        line = Fill(Translate("{feet} ft full size: no 100 ft chord fits, {arc} (arc)"),
                    {{"feet", fullSize}, {"arc", arc}});
    }
    return {{std::move(line)}, {}, CurveFigure(sketch)};
}

ToolAnswer ModelRadiusOfDegrees(std::string_view typedDegrees, CurveDefinition definition,
                                const ModelCurve& curve) {
    const TypedValue degrees = ReadPositive(typedDegrees, kDegreesWords);
    if (!degrees.problem.empty()) {
        return Refused(degrees.problem);
    }
    // Above 180 degrees, sin(D / 2) falls again, so 200 degrees would give the same radius as 160
    // degrees.
    if (definition == CurveDefinition::Chord && degrees.value > kHalfCircleDegrees) {
        return Refused(Fill(Translate("degrees {value} is more than 180, the most a 100 ft chord "
                                      "spans"),
                            {{"value", QuotedValue(degrees.text)}}));
    }
    const double feet = FeetOfDegrees(degrees.value, definition);
    const double radius = feet / FeetPerUnit(curve);
    // Checking feet as well catches a degree so small that the full-size radius itself overflows.
    if (!std::isfinite(feet) || !std::isfinite(radius)) {
        return Refused(ResultBeyondTheRange());
    }
    // The model radius is checked at its own unit's decimals, so 0.0004 m rounds to 0.000 and is
    // refused.
    if (RoundToDecimals(radius, kRadiusDecimals[curve.unit]) == 0) {
        return Refused(std::string(Translate(kResultRoundsToNothing)));
    }
    const std::string fullSize = WithDecimalMark(FixedText(feet, kFeetDecimals));
    const std::string model = ModelText(radius, curve.unit);
    std::string line =
        Fill(Translate("{radius} ({feet} ft full size)"), {{"radius", model}, {"feet", fullSize}});
    return {{std::move(line)},
            {},
            CurveFigure({definition, degrees.value, DegreesText(degrees.value, kDegreeDecimals),
                         fullSize, model})};
}

}  // namespace curve
