/*
 * Builds the curve tool's table. Each case fills the fields of one of five questions and expects
 * one answer line with the title of the figure drawn, or else a refusal with neither. Asked sets
 * what every case shares; Radius, Degrees (through Chord and Arc), Number and Angle add each
 * question's fields; Refused turns any of these into a refusal by swapping the answer and title
 * for a message. The values trace each formula to its edges: chords that cannot fit, arcs past a
 * full circle, singular degrees, minutes that carry, and results too small or too large.
 */
#include "engine/length_units.h"
#include "tests/cases/tool_case.h"

// Curves and turnouts: a model radius as its full-size radius and degrees, a
// degree of curvature by the chord or by the arc as a model radius, and a
// frog number as its angle and back; each answer with its figure.
namespace {

// Numbered 0 to 4 in the order written and stored as ToolCase::question. Each name says what the
// answer gives, so a frog number is asked with kFrogAngle and a frog angle with kFrogNumber.
enum Question : std::size_t {
    kDegreesOfRadius,
    kRadiusByChord,
    kRadiusByArc,
    kFrogAngle,
    kFrogNumber
};

// Sets the tool's name, the question, a single answer line and the figure's title, since each
// answer of this tool comes with a figure. The callers then add the typed fields.
ToolCase Asked(std::string name, Question question, std::string line, std::string title) {
    ToolCase asked;
    asked.name = std::move(name);
    asked.tool = "curve";
    asked.question = question;
    asked.lines = {std::move(line)};
    asked.figureTitle = std::move(title);
    return asked;
}

// Asks for the full-size radius and degrees of a model radius. The examples read HO as 1:87.1: 22
// in × 87.1 / 12 = 159.7 ft, whose 100 ft chord spans 2 × asin(50 / 159.7) = 36.5 degrees and
// whose 100 ft arc spans 5729.6 / 159.7 = 35.9.
ToolCase Radius(std::string name, std::string radius, std::string_view unit, std::string scale,
                std::string line, std::string title) {
    ToolCase asked = Asked(std::move(name), kDegreesOfRadius, std::move(line), std::move(title));
    asked.texts = {{"txtRadius", std::move(radius)}, {"cboScale", std::move(scale)}};
    // The unit is stored as its option index, the int value of what LengthUnitNamed returns for
    // "in", "mm", "cm", "m" or "ft".
    asked.choices = {{"optUnit", static_cast<int>(LengthUnitNamed(unit))}};
    return asked;
}

// Shared by Chord and Arc, which differ only in the question. Both type the degrees and the scale
// and pick the unit the model radius is answered in.
ToolCase Degrees(std::string name, Question question, std::string degrees, std::string_view unit,
                 std::string scale, std::string line, std::string title) {
    ToolCase asked = Asked(std::move(name), question, std::move(line), std::move(title));
    asked.texts = {{"txtDegrees", std::move(degrees)}, {"cboScale", std::move(scale)}};
    asked.choices = {{"optUnit", static_cast<int>(LengthUnitNamed(unit))}};
    return asked;
}

// Asks for the radius whose 100 ft chord spans the degrees, 50 / sin(D / 2): 10 degrees give 50 /
// sin 5° = 573.7 ft, or 79.0 in of HO. Past 180 no 100 ft chord fits, so 180.5 is refused.
ToolCase Chord(std::string name, std::string degrees, std::string_view unit, std::string scale,
               std::string line, std::string title) {
    return Degrees(std::move(name), kRadiusByChord, std::move(degrees), unit, std::move(scale),
                   std::move(line), std::move(title));
}

// Asks for the radius whose 100 ft arc spans the degrees, 18000 / (π D): 10 degrees give 573.0 ft.
// An arc has no 180 degree limit, so 200 degrees still gives a radius.
ToolCase Arc(std::string name, std::string degrees, std::string_view unit, std::string scale,
             std::string line, std::string title) {
    return Degrees(std::move(name), kRadiusByArc, std::move(degrees), unit, std::move(scale),
                   std::move(line), std::move(title));
}

// A frog number is a ratio, so no scale or unit is typed. The angles agree with 2 × atan(1 /
// (2N)): #6 gives 9.527 degrees, and 0.527 × 60 = 31.6 rounds to 32 minutes.
ToolCase Number(std::string name, std::string number, std::string line, std::string title) {
    ToolCase asked = Asked(std::move(name), kFrogAngle, std::move(line), std::move(title));
    asked.texts = {{"txtFrogNumber", std::move(number)}};
    return asked;
}

// Works the other way, N = 1 / (2 tan(A / 2)): 12 degrees give 1 / (2 tan 6°) = 4.76. An angle of
// 180 is refused, and 179.4 gives a number that rounds to nothing.
ToolCase Angle(std::string name, std::string angle, std::string line, std::string title) {
    ToolCase asked = Asked(std::move(name), kFrogNumber, std::move(line), std::move(title));
    asked.texts = {{"txtFrogAngle", std::move(angle)}};
    return asked;
}

// Empties the answer line and figure title before setting the message, because a refusal draws no
// figure. The builders, when given {}, still leave one empty line in lines, so it must be cleared
// here.
ToolCase Refused(ToolCase asked, std::string problem) {
    asked.lines.clear();
    asked.figureTitle.clear();
    asked.problem = std::move(problem);
    return asked;
}

// The shared tail of each message for a value the tool cannot read. CurveCases copies it into a
// std::string so that a literal can be joined to it with +.
constexpr std::string_view kNotANumber = "is not a number, a fraction or a mixed number";

}  // namespace

std::vector<ToolCase> CurveCases() {
    const std::string notANumber(kNotANumber);
    // Each title repeats the radius with its chord degrees, or with its arc degrees where the
    // radius is under 50 ft and no chord fits; exactly 1.0 degree is singular. A frog's title
    // rounds to two places and drops the trailing zeros that the answer keeps, so 5.719 shows as
    // #5.72 and 1/2 as #0.5.
    return {
        // ---- a model radius
        Radius("TwentyTwoInchesHO", "22", "in", "HO",
               "159.7 ft full size: 36.5 degrees (chord), 35.9 degrees (arc)",
               "Curve of 159.7 ft radius: 36.5 degrees by the chord"),
        Radius("MixedNumberInches", "22 1/2", "in", "HO",
               "163.3 ft full size: 35.7 degrees (chord), 35.1 degrees (arc)",
               "Curve of 163.3 ft radius: 35.7 degrees by the chord"),
        Radius("FractionOfAFootO", "7/2", "ft", "O",
               "168.0 ft full size: 34.6 degrees (chord), 34.1 degrees (arc)",
               "Curve of 168.0 ft radius: 34.6 degrees by the chord"),
        Radius("MillimetresHO", "600", "mm", "HO",
               "171.5 ft full size: 33.9 degrees (chord), 33.4 degrees (arc)",
               "Curve of 171.5 ft radius: 33.9 degrees by the chord"),
        Radius("CentimetresN", "30", "cm", "n",
               "157.5 ft full size: 37.0 degrees (chord), 36.4 degrees (arc)",
               "Curve of 157.5 ft radius: 37.0 degrees by the chord"),
        Radius("MetresGarden", "1.2", "m", "G-22.5",
               "88.6 ft full size: 68.7 degrees (chord), 64.7 degrees (arc)",
               "Curve of 88.6 ft radius: 68.7 degrees by the chord"),
        Radius("RatioTyped", "30", "in", "1:48",
               "120.0 ft full size: 49.2 degrees (chord), 47.7 degrees (arc)",
               "Curve of 120.0 ft radius: 49.2 degrees by the chord"),
        // 50 ft: the 100 ft chord is the diameter.
        Radius("HalfTheChordIsTheRadius", "12.5", "in", "O",
               "50.0 ft full size: 180.0 degrees (chord), 114.6 degrees (arc)",
               "Curve of 50.0 ft radius: 180.0 degrees by the chord"),
        Radius("UnderFiftyFeetHasNoChordDegree", "5", "in", "HO",
               "36.3 ft full size: no 100 ft chord fits, 157.9 degrees (arc)",
               "Curve of 36.3 ft radius: 157.9 degrees by the arc"),
        // The 100 ft arc goes more than once round a curve this sharp.
        Radius("ArcLongerThanTheCircle", "2", "in", "HO",
               "14.5 ft full size: no 100 ft chord fits, 394.7 degrees (arc)",
               "Curve of 14.5 ft radius: 394.7 degrees by the arc"),
        Radius("OneDegreeIsSingular", "789.4", "in", "HO",
               "5729.7 ft full size: 1.0 degree (chord), 1.0 degree (arc)",
               "Curve of 5729.7 ft radius: 1.0 degree by the chord"),
        Refused(Radius("ZeroRadius", "0", "in", "HO", {}, {}), "radius \"0\" is not more than 0"),
        Refused(Radius("NegativeRadius", "-22", "in", "HO", {}, {}),
                "radius \"-22\" is not more than 0"),
        Refused(Radius("RadiusWithItsUnit", "22in", "in", "HO", {}, {}),
                "radius \"22in\" " + notANumber),
        Refused(Radius("RadiusOverZero", "22/0", "in", "HO", {}, {}),
                "radius \"22/0\" has a denominator of 0"),
        Refused(Radius("RadiusRoundsToNothing", "0.0001", "in", "HO", {}, {}),
                "the result rounds to nothing"),
        Refused(Radius("RadiusBeyondNumbers", "1E306", "m", "1:1000", {}, {}),
                "the result lies beyond the range of numbers"),

        // ---- degrees by the chord
        Chord("TenDegreesHO", "10", "in", "HO", "79.0 in (573.7 ft full size)",
              "Curve of 573.7 ft radius: 10.0 degrees by the chord"),
        Chord("SixtyDegreesIsAHundredFeet", "60", "in", "HO", "13.8 in (100.0 ft full size)",
              "Curve of 100.0 ft radius: 60.0 degrees by the chord"),
        Chord("HalfACircle", "180", "in", "HO", "6.9 in (50.0 ft full size)",
              "Curve of 50.0 ft radius: 180.0 degrees by the chord"),
        Chord("ChordInMillimetres", "10", "mm", "HO", "2008 mm (573.7 ft full size)",
              "Curve of 573.7 ft radius: 10.0 degrees by the chord"),
        Chord("ChordInCentimetresN", "12", "cm", "N", "91.1 cm (478.3 ft full size)",
              "Curve of 478.3 ft radius: 12.0 degrees by the chord"),
        Chord("ChordInMetresGarden", "4", "m", "G-22.5", "19.408 m (1432.7 ft full size)",
              "Curve of 1432.7 ft radius: 4.0 degrees by the chord"),
        Chord("ChordMixedNumberInFeetO", "7 1/2", "ft", "O", "15.93 ft (764.5 ft full size)",
              "Curve of 764.5 ft radius: 7.5 degrees by the chord"),
        Chord("OneDegreeByTheChord", "1", "in", "HO", "789.4 in (5729.7 ft full size)",
              "Curve of 5729.7 ft radius: 1.0 degree by the chord"),
        Refused(Chord("MoreThanHalfACircle", "180.5", "in", "HO", {}, {}),
                "degrees \"180.5\" is more than 180, the most a 100 ft chord spans"),
        Refused(Chord("ZeroDegrees", "0", "in", "HO", {}, {}), "degrees \"0\" is not more than 0"),
        Refused(Chord("NegativeDegrees", "-10", "in", "HO", {}, {}),
                "degrees \"-10\" is not more than 0"),
        Refused(Chord("DegreesWithTheirSign", "10deg", "in", "HO", {}, {}),
                "degrees \"10deg\" " + notANumber),

        // ---- degrees by the arc
        Arc("TenDegreesByTheArcHO", "10", "in", "HO", "78.9 in (573.0 ft full size)",
            "Curve of 573.0 ft radius: 10.0 degrees by the arc"),
        // No chord limit: a 100 ft arc may span more than half a circle.
        Arc("ArcOverHalfACircle", "200", "in", "HO", "3.9 in (28.6 ft full size)",
            "Curve of 28.6 ft radius: 200.0 degrees by the arc"),
        Arc("ArcInMillimetresTT", "30", "mm", "TT", "485 mm (191.0 ft full size)",
            "Curve of 191.0 ft radius: 30.0 degrees by the arc"),
        Arc("OneDegreeByTheArcInFeet", "1", "ft", "HO", "65.78 ft (5729.6 ft full size)",
            "Curve of 5729.6 ft radius: 1.0 degree by the arc"),
        Refused(Arc("ArcRadiusRoundsToNothing", "1E9", "in", "HO", {}, {}),
                "the result rounds to nothing"),
        Refused(Arc("ZeroDegreesByTheArc", "0", "in", "HO", {}, {}),
                "degrees \"0\" is not more than 0"),

        // ---- a frog number
        Number("NumberSix", "6", "9.53 degrees (9 degrees 32 minutes)", "Frog #6: 9.53 degrees"),
        Number("NumberFour", "4", "14.25 degrees (14 degrees 15 minutes)",
               "Frog #4: 14.25 degrees"),
        Number("NumberEight", "8", "7.15 degrees (7 degrees 9 minutes)", "Frog #8: 7.15 degrees"),
        Number("MixedNumber", "7 1/2", "7.63 degrees (7 degrees 38 minutes)",
               "Frog #7.5: 7.63 degrees"),
        // 9 degrees 59.6 minutes make 10 degrees.
        Number("MinutesCarryToTheNextDegree", "5.719", "9.99 degrees (10 degrees 0 minutes)",
               "Frog #5.72: 9.99 degrees"),
        Number("OneDegree", "50", "1.15 degrees (1 degree 9 minutes)", "Frog #50: 1.15 degrees"),
        Number("OneMinute", "28.4", "2.02 degrees (2 degrees 1 minute)",
               "Frog #28.4: 2.02 degrees"),
        Number("OneDegreeOneMinute", "56.35", "1.02 degrees (1 degree 1 minute)",
               "Frog #56.35: 1.02 degrees"),
        Number("UnderOneDegree", "100", "0.57 degrees (0 degrees 34 minutes)",
               "Frog #100: 0.57 degrees"),
        Number("RightAngle", "1/2", "90.00 degrees (90 degrees 0 minutes)",
               "Frog #0.5: 90.00 degrees"),
        Number("AThird", "1/3", "112.62 degrees (112 degrees 37 minutes)",
               "Frog #0.33: 112.62 degrees"),
        Refused(Number("AngleRoundsToNothing", "20000", {}, {}), "the result rounds to nothing"),
        Refused(Number("ZeroNumber", "0", {}, {}), "frog number \"0\" is not more than 0"),
        Refused(Number("NegativeNumber", "-6", {}, {}), "frog number \"-6\" is not more than 0"),
        Refused(Number("NumberWithHash", "#6", {}, {}), "frog number \"#6\" " + notANumber),

        // ---- a frog angle
        Angle("TwelveDegrees", "12", "#4.76", "Frog #4.76: 12.00 degrees"),
        Angle("AngleOfNumberSix", "9.53", "#6.00", "Frog #6: 9.53 degrees"),
        Angle("RightAngleIsAHalf", "90", "#0.50", "Frog #0.5: 90.00 degrees"),
        Angle("OneDegreeFrog", "1", "#57.29", "Frog #57.29: 1.00 degree"),
        Angle("HalfADegree", "1/2", "#114.59", "Frog #114.59: 0.50 degrees"),
        Refused(Angle("NumberRoundsToNothing", "179.4", {}, {}), "the result rounds to nothing"),
        Refused(Angle("StraightAngle", "180", {}, {}), "frog angle \"180\" is not less than 180"),
        Refused(Angle("ZeroAngle", "0", {}, {}), "frog angle \"0\" is not more than 0"),
        Refused(Angle("JunkAngle", "12 degrees", {}, {}),
                "frog angle \"12 degrees\" " + notANumber),
    };
}
