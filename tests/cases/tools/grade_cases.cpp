/*
 * Builds the English grade tool's expected cases. Asked fills in the tool, the question and the
 * unit choice. GradeOf, RunFor and RiseFor pick the question and its typed fields, and for the
 * last two AtGrade appends the grade and its form. Answers or Refuses then add one expected line
 * with a figure title, or a refusal. Climb and Descent build the titles, and GradeCases returns
 * every row in one list.
 */
#include <string>

#include "tests/cases/tool_case.h"

// Grade: each question in each unit, climbs, descents and level track, the
// exact ties that round to the even neighbour, the ruler's words, and a
// refusal of every field.
namespace {

// Question positions in the tool's own order, sent as the case's question index.
enum Question : std::size_t { kGradeOf, kRunFor, kRiseFor };
// Choice indices in the order the tool lists its length units.
enum Unit : int { kInches, kFeet, kMillimetres, kCentimetres, kMetres };
// With kOneIn the typed grade is the N of "1 in N", so "40" means 2.5 %.
enum Form : int { kPercent, kOneIn };

ToolCase Asked(std::string name, Question question, Unit unit,
               std::vector<std::pair<std::string, std::string>> texts) {
    ToolCase asked;
    asked.name = std::move(name);
    asked.tool = "grade";
    asked.question = question;
    asked.texts = std::move(texts);
    // Each case starts with only the unit choice, and AtGrade appends the form choice after it.
    asked.choices = {{"optUnit", unit}};
    return asked;
}

// 4 over 200 is 0.02, shown as "2.00 %" and as "1 in 50.0", which is the run divided by the rise.
ToolCase GradeOf(std::string name, Unit unit, std::string rise, std::string run) {
    return Asked(std::move(name), kGradeOf, unit,
                 {{"txtRise", std::move(rise)}, {"txtRun", std::move(run)}});
}

// Appends rather than replaces, so the grade follows the fields Asked set and the form follows the
// unit.
ToolCase AtGrade(ToolCase asked, Form form, std::string grade) {
    asked.texts.emplace_back("txtGrade", std::move(grade));
    asked.choices.emplace_back("optGradeForm", form);
    return asked;
}

// A negative rise needs the same run as a positive one. 3 in at 2.5 % needs 3 / 0.025 = 120.0 in,
// which the ruler words give as "10 feet". 1 in at 3 % needs 33.3 in, that is 2 ft 9.333 in, and
// 9.333 rounded to the nearest 32nd is 9 and 11/32.
ToolCase RunFor(std::string name, Unit unit, std::string rise, Form form, std::string grade) {
    return AtGrade(Asked(std::move(name), kRunFor, unit, {{"txtRise", std::move(rise)}}), form,
                   std::move(grade));
}

// 10 ft at 1 in 50 rises 0.2 ft, or 2.4 in, which is 12.8/32 and rounds to "2 and 13/32 inches". A
// run of 0 is refused here, while a rise of 0 in RunFor answers "a run of 0.0 in" with an empty
// title.
ToolCase RiseFor(std::string name, Unit unit, std::string run, Form form, std::string grade) {
    return AtGrade(Asked(std::move(name), kRiseFor, unit, {{"txtRun", std::move(run)}}), form,
                   std::move(grade));
}

// Wraps the single expected answer line into the case's list of lines.
ToolCase Answers(ToolCase asked, std::string line, std::string figureTitle) {
    asked.lines = {std::move(line)};
    asked.figureTitle = std::move(figureTitle);
    return asked;
}

ToolCase Refuses(ToolCase asked, std::string problem) {
    asked.problem = std::move(problem);
    return asked;
}

// Takes the grade without its sign. Descent rows pass "2.00 %" while their answer line keeps
// "-2.00 %".
std::string Climb(const std::string& grade) {
    return "Profile of a climb of " + grade;
}

std::string Descent(const std::string& grade) {
    return "Profile of a descent of " + grade;
}

}  // namespace

std::vector<ToolCase> GradeCases() {
    // Shared refusal for results a double cannot hold. 1E308 over 0.001 is 1E311; a grade of
    // 1E-300 over 1E10 would read "1 in 1E310"; and 1E300 at 1 in 1E10 needs a run of 1E310.
    const std::string beyond = "the result lies beyond the range of numbers";
    // The ties round to the even neighbour. 1 over 800 is 0.125 %, expected as 0.12, and 3 over
    // 800 is 0.375 %, expected as 0.38. 161 / 4 = 40.25 gives "1 in 40.2", and 10 m at 1 in 40
    // rises 0.25 m, shown as 0.2 m. 1 in at 1 % rises 0.01 in, shown as 0.0 in with no ruler
    // words. -0.001 over 1000 keeps its sign as "-0.00 %".
    return {
        // The grade of a rise over a run.
        Answers(GradeOf("FourInchesOverTwoHundred", kInches, "4", "200"), "2.00 % (1 in 50.0)",
                Climb("2.00 % (1 in 50.0)")),
        Answers(GradeOf("HalfInchesOverAHundred", kInches, "3.5", "100"), "3.50 % (1 in 28.6)",
                Climb("3.50 % (1 in 28.6)")),
        Answers(GradeOf("MixedNumberRise", kInches, "3 1/2", "100"), "3.50 % (1 in 28.6)",
                Climb("3.50 % (1 in 28.6)")),
        Answers(GradeOf("Millimetres", kMillimetres, "75", "3000"), "2.50 % (1 in 40.0)",
                Climb("2.50 % (1 in 40.0)")),
        Answers(GradeOf("FractionOfAFoot", kFeet, "1/2", "25"), "2.00 % (1 in 50.0)",
                Climb("2.00 % (1 in 50.0)")),
        Answers(GradeOf("Centimetres", kCentimetres, "6", "200"), "3.00 % (1 in 33.3)",
                Climb("3.00 % (1 in 33.3)")),
        Answers(GradeOf("Metres", kMetres, "0.05", "2"), "2.50 % (1 in 40.0)",
                Climb("2.50 % (1 in 40.0)")),
        Answers(GradeOf("NoRiseIsLevel", kInches, "0", "100"), "0.00 % (level)",
                "Profile of level track"),
        Answers(GradeOf("DescentKeepsItsSign", kInches, "-4", "200"), "-2.00 % (1 in 50.0)",
                Descent("2.00 % (1 in 50.0)")),
        Answers(GradeOf("GentleDescentKeepsItsSign", kMillimetres, "-0.001", "1000"),
                "-0.00 % (1 in 1000000.0)", Descent("0.00 % (1 in 1000000.0)")),
        Answers(GradeOf("SteepDescent", kMillimetres, "-30", "10"), "-300.00 % (1 in 0.3)",
                Descent("300.00 % (1 in 0.3)")),
        Answers(GradeOf("PercentTieGoesToEvenBelow", kInches, "1", "800"), "0.12 % (1 in 800.0)",
                Climb("0.12 % (1 in 800.0)")),
        Answers(GradeOf("PercentTieGoesToEvenAbove", kInches, "3", "800"), "0.38 % (1 in 266.7)",
                Climb("0.38 % (1 in 266.7)")),
        Answers(GradeOf("OneInTieGoesToEven", kInches, "4", "161"), "2.48 % (1 in 40.2)",
                Climb("2.48 % (1 in 40.2)")),
        Answers(GradeOf("AsSteepAsLong", kFeet, "1", "1"), "100.00 % (1 in 1.0)",
                Climb("100.00 % (1 in 1.0)")),
        Refuses(GradeOf("ZeroRun", kInches, "4", "0"), "run \"0\" is not more than 0"),
        Refuses(GradeOf("NegativeRunOfAClimb", kInches, "4", "-200"),
                "run \"-200\" is not more than 0"),
        Refuses(GradeOf("EmptyRun", kInches, "4", ""), "run \"\" is empty"),
        Refuses(GradeOf("RiseNotANumber", kInches, "four", "200"),
                "rise \"four\" is not a number, a fraction or a mixed number"),
        Refuses(GradeOf("RiseOverZero", kInches, "1/0", "200"),
                "rise \"1/0\" has a denominator of 0"),
        Refuses(GradeOf("PercentBeyondTheRange", kInches, "1E308", "0.001"), beyond),
        Refuses(GradeOf("OneInBeyondTheRange", kInches, "1E-300", "1E10"), beyond),

        // The run a rise needs.
        Answers(RunFor("EightyMillimetresAtTwoPercent", kMillimetres, "80", kPercent, "2"),
                "a run of 4000.0 mm", Climb("2.00 % (1 in 50.0)")),
        Answers(RunFor("ThreeInchesAtTwoAndAHalfPercent", kInches, "3", kPercent, "2.5"),
                "a run of 120.0 in (10 feet)", Climb("2.50 % (1 in 40.0)")),
        Answers(RunFor("FallNeedsTheSameRun", kInches, "-3", kPercent, "2.5"),
                "a run of 120.0 in (10 feet)", Descent("2.50 % (1 in 40.0)")),
        Answers(RunFor("OneInForty", kInches, "2", kOneIn, "40"),
                "a run of 80.0 in (6 feet 8 inches)", Climb("2.50 % (1 in 40.0)")),
        Answers(RunFor("RulerWordsWithAFraction", kInches, "1", kPercent, "3"),
                "a run of 33.3 in (2 feet 9 and 11/32 inches)", Climb("3.00 % (1 in 33.3)")),
        Answers(RunFor("Feet", kFeet, "1/2", kPercent, "2"), "a run of 25.0 ft (25 feet)",
                Climb("2.00 % (1 in 50.0)")),
        Answers(RunFor("SteeperThanOneInOne", kCentimetres, "10", kOneIn, "0.5"), "a run of 5.0 cm",
                Climb("200.00 % (1 in 0.5)")),
        Answers(RunFor("NoRiseNeedsNoRun", kInches, "0", kPercent, "2"), "a run of 0.0 in", ""),
        Refuses(RunFor("GradeZero", kInches, "3", kPercent, "0"), "grade \"0\" is not more than 0"),
        Refuses(RunFor("NegativeGrade", kInches, "3", kPercent, "-2"),
                "grade \"-2\" is not more than 0"),
        Refuses(RunFor("OneInZero", kInches, "3", kOneIn, "0"), "grade \"0\" is not more than 0"),
        Refuses(RunFor("GradeNotANumber", kInches, "3", kPercent, "two"),
                "grade \"two\" is not a number, a fraction or a mixed number"),
        Refuses(RunFor("EmptyRise", kInches, "", kPercent, "2"), "rise \"\" is empty"),
        Refuses(RunFor("RunBeyondTheRange", kInches, "1E300", kOneIn, "1E10"), beyond),

        // The rise a run gives.
        Answers(RiseFor("TenFeetAtTwoAndAHalfPercent", kInches, "120", kPercent, "2.5"),
                "a rise of 3.0 in (3 inches)", Climb("2.50 % (1 in 40.0)")),
        Answers(RiseFor("FourMetresAtTwoPercent", kMillimetres, "4000", kPercent, "2"),
                "a rise of 80.0 mm", Climb("2.00 % (1 in 50.0)")),
        Answers(RiseFor("TenFeetAtOneInFifty", kFeet, "10", kOneIn, "50"),
                "a rise of 0.2 ft (2 and 13/32 inches)", Climb("2.00 % (1 in 50.0)")),
        Answers(RiseFor("LengthTieGoesToEven", kMetres, "10", kOneIn, "40"), "a rise of 0.2 m",
                Climb("2.50 % (1 in 40.0)")),
        Answers(RiseFor("TooShortForTheRulersWords", kInches, "1", kPercent, "1"),
                "a rise of 0.0 in", Climb("1.00 % (1 in 100.0)")),
        Refuses(RiseFor("NoRunGivesNoRise", kInches, "0", kPercent, "2"),
                "run \"0\" is not more than 0"),
        Refuses(RiseFor("NegativeRun", kFeet, "-10", kPercent, "2"),
                "run \"-10\" is not more than 0"),
        Refuses(RiseFor("GradeOverZero", kInches, "120", kOneIn, "50/0"),
                "grade \"50/0\" has a denominator of 0"),
    };
}
