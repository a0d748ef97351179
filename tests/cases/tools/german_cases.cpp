/*
 * Builds the German-language test rows for seven tools and joins them into one list. Each table
 * function uses local lambdas that call Asked to set the tool, case name, question index, typed
 * fields and option choices, always with language "de". Answers, Draws or Refuses then add the
 * expected lines, the figure title or the refusal message to the case they are given. Typed values
 * keep the point as decimal separator ("10.4", "3.5"), while expected answers show the comma, and
 * refusals quote the value exactly as typed. GermanToolCases calls the tables in a fixed order and
 * keeps the joined result in a function-local static.
 */
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "tests/cases/tool_case.h"

// Every tool in German: answers with the decimal comma, counts in the
// singular and the plural, the figures' titles, and refusals that name the
// value as typed. The rows ask as the English tables do; their names say
// which English case each one mirrors where there is one.
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;
using Choices = std::vector<std::pair<std::string, int>>;

// Builds a case with no expectation yet. The question is a position among the tool's questions, so
// each table's local Question enum must list them in the tool's order. Choices default to empty
// for questions that take only texts.
ToolCase Asked(std::string tool, std::string name, std::size_t question, Texts texts,
               Choices choices = {}) {
    ToolCase asked;
    asked.name = std::move(name);
    asked.tool = std::move(tool);
    asked.question = question;
    asked.texts = std::move(texts);
    asked.choices = std::move(choices);
    // Set here rather than by the callers, so every row built in this file runs in German.
    asked.language = "de";
    return asked;
}

// Returns the case with its expected lines. figureTitle defaults to empty for rows that give none,
// as in Speed, CarWeight and Decoder.
ToolCase Answers(ToolCase asked, std::vector<std::string> lines, std::string figureTitle = {}) {
    asked.lines = std::move(lines);
    asked.figureTitle = std::move(figureTitle);
    return asked;
}

// Expects only a figure title and leaves the lines empty; the Rule rows use it, since they give no
// answer lines.
ToolCase Draws(ToolCase asked, std::string figureTitle) {
    asked.figureTitle = std::move(figureTitle);
    return asked;
}

// The message names the field in German and quotes the value as typed, as in Zeit "0".
ToolCase Refuses(ToolCase asked, std::string problem) {
    asked.problem = std::move(problem);
    return asked;
}

// The Index of each unit in the tools' groups of length units.
enum Unit : int { kInches, kFeet, kMillimetres, kCentimetres, kMetres };

// Speed has three questions: the full-size speed of a measured run, the seconds a wanted speed
// needs, and a table of times for a distance.
std::vector<ToolCase> Speed() {
    enum Question : std::size_t { kMeasured, kWanted, kTable };
    // Positions of the speed-unit choice; kKmh selects the km/h wording seen in the table rows.
    enum SpeedUnit : int { kMph, kKmh };
    // Sends distance, scale and seconds as text and the length unit as the optUnit choice index.
    const auto measured = [](std::string name, std::string distance, Unit unit, std::string scale,
                             std::string seconds) {
        return Asked("speed", std::move(name), kMeasured,
                     {{"txtDistance", std::move(distance)},
                      {"cboScale", std::move(scale)},
                      {"txtSeconds", std::move(seconds)}},
                     {{"optUnit", unit}});
    };
    // Swaps the seconds for a speed and adds the speed unit. SecondsAtKmhOO feeds back the 24,1
    // km/h from the measured row and expects its 10,4 seconds again.
    const auto wanted = [](std::string name, std::string distance, Unit unit, std::string scale,
                           std::string speed, SpeedUnit speedUnit) {
        return Asked("speed", std::move(name), kWanted,
                     {{"txtDistance", std::move(distance)},
                      {"cboScale", std::move(scale)},
                      {"txtSpeed", std::move(speed)}},
                     {{"optUnit", unit}, {"optSpeedUnit", speedUnit}});
    };
    // OneSecondIsSingular expects "1 Sekunde" rather than "Sekunden". Whole table results drop the
    // decimal comma, as in "4 Sekunden". The table row types only distance and scale, with no time
    // or speed.
    return {
        Answers(measured("ThreeFeetInTenPointFourSecondsOO", "3", kFeet, "OO", "10.4"),
                {"14,9 mph (24,1 km/h) im Vorbild"}),
        Answers(wanted("SecondsAtKmhOO", "3", kFeet, "OO", "24.1", kKmh), {"10,4 Sekunden"}),
        Answers(wanted("OneSecondIsSingular", "88", kInches, "1:10", "50", kMph), {"1 Sekunde"}),
        Answers(Asked("speed", "OneMetreEuropeanOKmh", kTable,
                      {{"txtDistance", "1"}, {"cboScale", "O-EU"}},
                      {{"optUnit", kMetres}, {"optSpeedUnit", kKmh}}),
                {"10 km/h im Vorbild: 16,2 Sekunden", "20 km/h im Vorbild: 8,1 Sekunden",
                 "30 km/h im Vorbild: 5,4 Sekunden", "40 km/h im Vorbild: 4 Sekunden",
                 "50 km/h im Vorbild: 3,2 Sekunden", "60 km/h im Vorbild: 2,7 Sekunden",
                 "70 km/h im Vorbild: 2,3 Sekunden", "80 km/h im Vorbild: 2 Sekunden",
                 "90 km/h im Vorbild: 1,8 Sekunden", "100 km/h im Vorbild: 1,6 Sekunden"}),
        Refuses(measured("ZeroDistance", "0", kFeet, "HO", "10"),
                "Strecke \"0\" ist nicht größer als 0"),
        Refuses(measured("ZeroSeconds", "3", kFeet, "HO", "0"),
                "Zeit \"0\" ist nicht größer als 0"),
    };
}

// Rule has a single question, so each row passes 0. The units, paper and orientation choices are
// bare indices with no named enum.
std::vector<ToolCase> Rule() {
    const auto sheet = [](std::string name, std::string scale, int units, int paper,
                          int orientation) {
        return Asked("rule", std::move(name), 0, {{"cboScale", std::move(scale)}},
                     {{"optUnits", units}, {"optPaper", paper}, {"optOrientation", orientation}});
    };
    // Titles spell the scale in capitals with its ratio, so the typed "n-uk" comes back as "N-UK
    // (1:148)". Ratios such as 1:87.1 and a typed "1:45.5" keep their decimal point even in
    // German.
    return {
        Draws(sheet("HOInFeetOnA4", "HO", 0, 0, 0), "Maßstabslineal HO (1:87.1), Fuß im Vorbild"),
        Draws(sheet("BritishNInMetres", "n-uk", 1, 0, 0),
              "Maßstabslineal N-UK (1:148), Meter im Vorbild"),
        Draws(sheet("RatioOnLetterTurned", "1:45.5", 0, 1, 1),
              "Maßstabslineal 1:45.5, Fuß im Vorbild"),
    };
}

// Grade has three questions: the grade of a rise over a run, the run a rise needs at a grade, and
// the rise a run gives.
std::vector<ToolCase> Grade() {
    enum Question : std::size_t { kGradeOf, kRunFor, kRiseFor };
    // Positions of the grade-form choice: the grade is typed either as a percent or as the N of "1
    // in N".
    enum Form : int { kPercent, kOneIn };
    const auto gradeOf = [](std::string name, Unit unit, std::string rise, std::string run) {
        return Asked("grade", std::move(name), kGradeOf,
                     {{"txtRise", std::move(rise)}, {"txtRun", std::move(run)}},
                     {{"optUnit", unit}});
    };
    // Meant only for kRunFor or kRiseFor. The given length goes into txtRise when the run is asked
    // for and into txtRun otherwise, followed by the grade. For example, 80 mm at 2 % needs 80 /
    // 0.02 = 4000,0 mm, and 4000 mm at 1 in 50 gives 4000 / 50 = 80,0 mm.
    const auto atGrade = [](std::string name, Question question, Unit unit, std::string given,
                            Form form, std::string grade) {
        return Asked("grade", std::move(name), question,
                     {{question == kRunFor ? "txtRise" : "txtRun", std::move(given)},
                      {"txtGrade", std::move(grade)}},
                     {{"optUnit", unit}, {"optGradeForm", form}});
    };
    // 4 over 200 is 0.02, written "2,00 % (1:50,0)", so the German "1 in N" is a ratio with a
    // colon. Every climb row reaches this grade, so they all share the title built from it.
    const std::string twoPercent = "2,00 % (1:50,0)";
    const std::string climb = "Profil einer Steigung von " + twoPercent;
    // A descent keeps its minus sign in the answer line, but its title says Gefälle with the
    // unsigned grade. A zero rise answers "(eben)" and gets the title for level track instead.
    return {
        Answers(gradeOf("FourInchesOverTwoHundred", kInches, "4", "200"), {twoPercent}, climb),
        Answers(gradeOf("HalfInchesOverAHundred", kInches, "3.5", "100"), {"3,50 % (1:28,6)"},
                "Profil einer Steigung von 3,50 % (1:28,6)"),
        Answers(gradeOf("NoRiseIsLevel", kInches, "0", "100"), {"0,00 % (eben)"},
                "Profil eines ebenen Gleises"),
        Answers(gradeOf("DescentKeepsItsSign", kInches, "-4", "200"), {"-2,00 % (1:50,0)"},
                "Profil eines Gefälles von " + twoPercent),
        Answers(
            atGrade("EightyMillimetresAtTwoPercent", kRunFor, kMillimetres, "80", kPercent, "2"),
            {"eine Länge von 4000,0 mm"}, climb),
        Answers(atGrade("FourMetresAtOneInFifty", kRiseFor, kMillimetres, "4000", kOneIn, "50"),
                {"eine Höhe von 80,0 mm"}, climb),
        Refuses(gradeOf("ZeroRun", kInches, "4", "0"), "Länge \"0\" ist nicht größer als 0"),
        Refuses(atGrade("GradeZero", kRunFor, kInches, "3", kPercent, "0"),
                "Steigung \"0\" ist nicht größer als 0"),
    };
}

// Helix answers the grades for a radius and a rise per turn, the turns and track for a total rise,
// and the smallest radius for a grade.
std::vector<ToolCase> Helix() {
    enum Question : std::size_t { kGrades, kTurns, kSmallestRadius };
    // Tells whether the rise per turn is typed or made from clearance plus thickness; the helix
    // lambda sets it on every row.
    enum RiseGiven : int { kRiseTyped, kFromClearance };
    const auto helix = [](std::string name, Question question, std::string scale, Unit unit,
                          Texts texts, RiseGiven rise = kRiseTyped) {
        // Puts the scale first, ahead of the row's own fields, the same order the English helix
        // Asked uses.
        texts.emplace(texts.begin(), "cboScale", std::move(scale));
        return Asked("helix", std::move(name), question, std::move(texts),
                     {{"optUnit", unit}, {"optRiseGiven", rise}});
    };
    // At a 30 in radius, one turn is 2π × 30 = 188,5 in of track, and 4 / 188,5 gives 2,12 %.
    // Clearance 3 plus thickness 1 makes the same 4 in, so both rows expect these grades and this
    // title.
    const std::string grades = "2,12 % (1:47,1); 3,17 % mit Bogenwiderstand";
    const std::string thirtyInches = "Gleiswendel mit Radius 30,0 in, 4,0 in Höhe je Windung";
    // Turn counts drop trailing zeros and take the singular in "1 Windung". 15 / 4 = 3,75 turns of
    // 2π × 26 in make 612,6 in of track. The smallest radius without curve compensation is 4 / (2π
    // × 0,02) ≈ 31,8 in.
    return {
        Answers(helix("HOThirtyInchesFourPerTurn", kGrades, "HO", kInches,
                      {{"txtRadius", "30"}, {"txtRisePerTurn", "4"}}),
                {grades}, thirtyInches),
        Answers(helix("ClearancePlusThickness", kGrades, "HO", kInches,
                      {{"txtRadius", "30"}, {"txtClearance", "3"}, {"txtThickness", "1"}},
                      kFromClearance),
                {grades}, thirtyInches),
        Answers(helix("FifteenInchesOnTwentySix", kTurns, "HO", kInches,
                      {{"txtRadius", "26"}, {"txtRisePerTurn", "4"}, {"txtTotalRise", "15"}}),
                {"2,45 % (1:40,8); 3,66 % mit Bogenwiderstand; 3,75 Windungen, 612,6 in "
                 "Gleislänge"},
                "Gleiswendel mit 3,75 Windungen, Radius 26,0 in, 4,0 in Höhe je Windung"),
        Answers(helix("OneTurn", kTurns, "HO", kInches,
                      {{"txtRadius", "30"}, {"txtRisePerTurn", "4"}, {"txtTotalRise", "4"}}),
                {grades + "; 1 Windung, 188,5 in Gleislänge"},
                "Gleiswendel mit 1 Windung, Radius 30,0 in, 4,0 in Höhe je Windung"),
        Answers(helix("MoreTurnsThanDrawn", kTurns, "Z", kMillimetres,
                      {{"txtRadius", "100"}, {"txtRisePerTurn", "5"}, {"txtTotalRise", "150"}}),
                {"0,80 % (1:125,7); 3,97 % mit Bogenwiderstand; 30 Windungen, 18849,6 mm "
                 "Gleislänge"},
                "Gleiswendel mit 30 Windungen, Radius 100,0 mm, 5,0 mm Höhe je Windung"),
        Answers(helix("HOTwoPercent", kSmallestRadius, "HO", kInches,
                      {{"txtRisePerTurn", "4"}, {"txtGrade", "2"}}),
                {"47,6 in mit Bogenwiderstand; 31,8 in ohne"},
                "Gleiswendel mit Radius 47,6 in, 4,0 in Höhe je Windung"),
        Refuses(helix("ZeroRadius", kGrades, "HO", kInches,
                      {{"txtRadius", "0"}, {"txtRisePerTurn", "4"}}),
                "Radius \"0\" ist nicht größer als 0"),
        Refuses(helix("ZeroTotalRise", kTurns, "HO", kInches,
                      {{"txtRadius", "26"}, {"txtRisePerTurn", "4"}, {"txtTotalRise", "0"}}),
                "Gesamthöhe \"0\" ist nicht größer als 0"),
    };
}

// Curve turns a radius into degrees of curvature, degrees back into a radius by chord or by arc,
// and frog numbers into angles and back.
std::vector<ToolCase> Curve() {
    enum Question : std::size_t {
        kDegreesOfRadius,
        kRadiusByChord,
        kRadiusByArc,
        kFrogAngle,
        kFrogNumber
    };
    // The radius is typed in model units, and the answer restates it at full size. In HO, 22 in ×
    // 87,1 / 12 ≈ 159,7 ft.
    const auto radius = [](std::string name, std::string typed, Unit unit, std::string scale) {
        return Asked("curve", std::move(name), kDegreesOfRadius,
                     {{"txtRadius", std::move(typed)}, {"cboScale", std::move(scale)}},
                     {{"optUnit", unit}});
    };
    // Serves both questions that take degrees. Only the question argument tells chord from arc;
    // the fields are the same.
    const auto degrees = [](std::string name, Question question, std::string typed, Unit unit,
                            std::string scale) {
        return Asked("curve", std::move(name), question,
                     {{"txtDegrees", std::move(typed)}, {"cboScale", std::move(scale)}},
                     {{"optUnit", unit}});
    };
    // Frog number to angle takes no scale or unit. The number may be a mixed number such as "7
    // 1/2", which the title echoes as "Nr. 7,5".
    const auto number = [](std::string name, std::string typed) {
        return Asked("curve", std::move(name), kFrogAngle, {{"txtFrogNumber", std::move(typed)}});
    };
    // The reverse question, angle to frog number, with no choices at all.
    const auto angle = [](std::string name, std::string typed) {
        return Asked("curve", std::move(name), kFrogNumber, {{"txtFrogAngle", std::move(typed)}});
    };
    // A 100 ft chord cannot fit a radius under 50 ft, so the 36,3 ft row gives only arc degrees
    // and takes its title from the arc. 181 degrees is refused because no chord spans more than
    // 180, and a frog angle of 180 is refused as well. The minute count takes the singular in "2
    // Grad 1 Minute".
    return {
        Answers(radius("TwentyTwoInchesHO", "22", kInches, "HO"),
                {"159,7 ft im Vorbild: 36,5 Grad (Sehne), 35,9 Grad (Bogen)"},
                "Gleisbogen mit 159,7 ft Radius: 36,5 Grad nach der Sehne"),
        Answers(radius("UnderFiftyFeetHasNoChordDegree", "5", kInches, "HO"),
                {"36,3 ft im Vorbild: keine Sehne von 100 ft passt, 157,9 Grad (Bogen)"},
                "Gleisbogen mit 36,3 ft Radius: 157,9 Grad nach dem Bogen"),
        Answers(degrees("ChordInMillimetres", kRadiusByChord, "10", kMillimetres, "HO"),
                {"2008 mm (573,7 ft im Vorbild)"},
                "Gleisbogen mit 573,7 ft Radius: 10,0 Grad nach der Sehne"),
        Answers(degrees("ChordInMetresGarden", kRadiusByChord, "4", kMetres, "G-22.5"),
                {"19,408 m (1432,7 ft im Vorbild)"},
                "Gleisbogen mit 1432,7 ft Radius: 4,0 Grad nach der Sehne"),
        Answers(degrees("TenDegreesByTheArcHO", kRadiusByArc, "10", kInches, "HO"),
                {"78,9 in (573,0 ft im Vorbild)"},
                "Gleisbogen mit 573,0 ft Radius: 10,0 Grad nach dem Bogen"),
        Answers(number("NumberSix", "6"), {"9,53 Grad (9 Grad 32 Minuten)"},
                "Herzstück Nr. 6: 9,53 Grad"),
        Answers(number("OneMinute", "28.4"), {"2,02 Grad (2 Grad 1 Minute)"},
                "Herzstück Nr. 28,4: 2,02 Grad"),
        Answers(number("MixedNumber", "7 1/2"), {"7,63 Grad (7 Grad 38 Minuten)"},
                "Herzstück Nr. 7,5: 7,63 Grad"),
        Answers(angle("TwelveDegrees", "12"), {"Nr. 4,76"}, "Herzstück Nr. 4,76: 12,00 Grad"),
        Refuses(radius("ZeroRadius", "0", kInches, "HO"), "Radius \"0\" ist nicht größer als 0"),
        Refuses(degrees("MoreThanHalfACircle", kRadiusByChord, "181", kInches, "HO"),
                "Krümmungsgrad \"181\" ist größer als 180, der größte Winkel, den eine Sehne von "
                "100 ft überspannt"),
        Refuses(angle("StraightAngle", "180"), "Herzstückwinkel \"180\" ist nicht kleiner als 180"),
    };
}

// Decoder converts an address to CV17/CV18 and back, CV29 settings both ways, a consist address to
// CV19, and a momentum value to times.
std::vector<ToolCase> Decoder() {
    enum Question : std::size_t {
        kAddressToCvs,
        kCvsToAddress,
        kSettingsToCv29,
        kCv29ToSettings,
        kConsist,
        kMomentum,
    };
    // Positions of the speed-step choice; only k14Steps and k28Steps appear in rows.
    enum Steps : int { k14Steps, k28Steps, k128Steps };
    // A long address splits as CV17 = 192 + address / 256 and CV18 = address mod 256. Since 1234 =
    // 4 × 256 + 210, it gives CV17 = 196 and CV18 = 210. The address 3 gives 192 and 3, plus the
    // short-address form. Refusals cover 0, outside 1 to 10239, and "12abc", which is not a whole
    // number.
    const auto address = [](std::string name, std::string typed) {
        return Asked("decoder", std::move(name), kAddressToCvs, {{"txtAddress", std::move(typed)}});
    };
    // The value is typed as text. 38 reads back into the settings that produce it, 70 is 64 more
    // than the factory settings and is reported as reserved bit 6, and 128 sets bit 7.
    const auto cv29 = [](std::string name, std::string typed) {
        return Asked("decoder", std::move(name), kCv29ToSettings, {{"txtCv29", std::move(typed)}});
    };
    // The direction choice is a bare int. 103 with direction 1 gives CV19 = 231, which is 103 +
    // 128, and 0 means no consist. An empty value is refused without quoting it.
    const auto consist = [](std::string name, std::string typed, int direction) {
        return Asked("decoder", std::move(name), kConsist, {{"txtConsist", std::move(typed)}},
                     {{"optConsistDirection", direction}});
    };
    // Reused as the start of the answer for 70, whose bits other than 64 give these settings.
    const std::string factorySettings =
        "Fahrtrichtung normal; 28/128 Fahrstufen; Analogbetrieb ein; RailCom aus; "
        "Geschwindigkeitskennlinie aus CV2, CV5 und CV6; kurze Adresse in CV1";
    // The settings row, with 28 steps, analog on and long addressing, expects 38, and the next row
    // reads 38 back. Momentum 10 at 28 steps takes 8,96 seconds, and 8,96 / 28 = 0,32 seconds per
    // step.
    return {
        Answers(address("LongAddress1234", "1234"), {"CV17 = 196, CV18 = 210"}),
        Answers(address("ShortAddress", "3"),
                {"CV17 = 192, CV18 = 3 oder CV1 = 3 als kurze Adresse"}),
        Answers(Asked("decoder", "Cvs196And210", kCvsToAddress,
                      {{"txtCv17", "196"}, {"txtCv18", "210"}}),
                {"lange Adresse 1234"}),
        Answers(Asked("decoder", "AnalogAndLongAddress", kSettingsToCv29, {},
                      {{"optDirection", 0},
                       {"optSteps", k28Steps},
                       {"optAnalog", 1},
                       {"optRailCom", 0},
                       {"optSpeedCurve", 0},
                       {"optAddressing", 1}}),
                {"CV29 = 38"}),
        Answers(cv29("AnalogAndLongAddressValue", "38"),
                {"Fahrtrichtung normal; 28/128 Fahrstufen; Analogbetrieb ein; RailCom aus; "
                 "Geschwindigkeitskennlinie aus CV2, CV5 und CV6; lange Adresse in CV17 und CV18"}),
        Answers(cv29("ReservedBitSet", "70"),
                {factorySettings + "; reserviertes Bit 6 (64) gesetzt"}),
        Answers(cv29("LowestAccessoryValue", "128"),
                {"Bit 7 (128) gesetzt: die CV29 eines Zubehördecoders, nicht eines Lokdecoders"}),
        Answers(consist("ConsistReversed", "103", 1), {"CV19 = 231"}),
        Answers(consist("NoConsist", "0", 0), {"CV19 = 0 (keine Mehrfachtraktion)"}),
        Answers(Asked("decoder", "MomentumTenAt28Steps", kMomentum, {{"txtMomentum", "10"}},
                      {{"optSteps", k28Steps}}),
                {"8,96 Sekunden zwischen Halt und Höchstgeschwindigkeit, 0,32 Sekunden je "
                 "Fahrstufe"}),
        Answers(Asked("decoder", "NoMomentum", kMomentum, {{"txtMomentum", "0"}},
                      {{"optSteps", k14Steps}}),
                {"0 Sekunden zwischen Halt und Höchstgeschwindigkeit, 0 Sekunden je Fahrstufe"}),
        Refuses(address("AddressZero", "0"), "Adresse \"0\" liegt nicht zwischen 1 und 10239"),
        Refuses(address("AddressWithLetters", "12abc"), "Adresse \"12abc\" ist keine ganze Zahl"),
        // Too large for a double, yet a whole number: out of range, not "not whole".
        Refuses(address("AddressBeyondNumbers", "1E400"),
                "Adresse \"1E400\" liegt nicht zwischen 1 und 10239"),
        Refuses(Asked("decoder", "CvsOfAddressZero", kCvsToAddress,
                      {{"txtCv17", "192"}, {"txtCv18", "0"}}),
                "CV17 \"192\" und CV18 \"0\" ergeben die Adresse 0, die nicht zwischen 1 und "
                "10239 liegt"),
        Refuses(consist("EmptyConsist", "", 0), "Mehrfachtraktionsadresse ist leer"),
    };
}

// Car weight takes one length and a scale. 6 in and 152,4 mm are the same length, so both expect
// "4,0 oz (113 g)". OO is refused with a message listing the scales that do have weights.
std::vector<ToolCase> CarWeight() {
    const auto weighed = [](std::string name, std::string length, Unit unit, std::string scale) {
        return Asked("car-weight", std::move(name), 0,
                     {{"txtLength", std::move(length)}, {"cboScale", std::move(scale)}},
                     {{"optUnit", unit}});
    };
    return {
        Answers(weighed("SixInchesHO", "6", kInches, "HO"), {"4,0 oz (113 g)"}),
        Answers(weighed("Millimetres", "152.4", kMillimetres, "HO"), {"4,0 oz (113 g)"}),
        Answers(weighed("TieOfTheDecimalsGoesUpToEven", "5.1", kInches, "HO"), {"3,6 oz (101 g)"}),
        Refuses(weighed("ZeroLength", "0", kInches, "HO"), "Länge \"0\" ist nicht größer als 0"),
        Refuses(weighed("BritishOO", "6", kInches, "OO"),
                "Maßstab \"OO\" hat kein Wagengewicht in der Empfehlung, die Gewichte für N "
                "(1:160), HO (1:87.1), H0 (1:87), S (1:64), O (1:48) angibt"),
    };
}

}  // namespace

// The lambda builds the list once, on the first call, and the language runs that initialisation
// only once even with concurrent callers. Later calls return the same vector, so the reference
// stays valid for the rest of the program.
const std::vector<ToolCase>& GermanToolCases() {
    static const std::vector<ToolCase> cases = [] {
        std::vector<ToolCase> all;
        // The tables run in this order, so the rows come grouped by tool in exactly this sequence.
        // A new table must be added here to be included.
        for (std::vector<ToolCase> (*table)() :
             {&Speed, &Rule, &Grade, &Helix, &Curve, &Decoder, &CarWeight}) {
            // Each table is built into a temporary vector whose rows are then added to the end of
            // all.
            std::vector<ToolCase> rows = table();
            all.insert(all.end(), rows.begin(), rows.end());
        }
        return all;
    }();
    return cases;
}
