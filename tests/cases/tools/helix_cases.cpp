/*
 * Builds the English helix tool's expected cases. Asked puts the scale first, then the question's
 * fields, and always sets the unit and a typed rise per turn. Grades, Turns and SmallestRadius
 * pick the question and its fields, and FromClearance rewrites a built case to give clearance plus
 * thickness instead. Answers or Refuses add one expected line with a figure title, or a refusal,
 * and HelixCases returns the rows in one list.
 */
#include <string>

#include "tests/cases/tool_case.h"

// Helix: the grades with and without curve compensation, the turns and track
// for a total rise, the smallest radius for a grade; named scales and 1:R,
// each unit, the rise per turn typed or as clearance plus thickness, the tie
// that rounds to the even neighbour, and a refusal of every field.
namespace {

// Question positions in the tool's order, sent as the case's question index.
enum Question : std::size_t { kGrades, kTurns, kSmallestRadius };
enum Unit : int { kInches, kFeet, kMillimetres, kCentimetres, kMetres };
// Indices of the rise-given choice. Asked always starts with kRiseTyped, and FromClearance
// switches it.
enum RiseGiven : int { kRiseTyped, kFromClearance };

// Every case says how the rise per turn is given: the browser's page keeps
// the choices of the case before.
ToolCase Asked(std::string name, Question question, std::string scale, Unit unit,
               std::vector<std::pair<std::string, std::string>> texts) {
    ToolCase asked;
    asked.name = std::move(name);
    asked.tool = "helix";
    asked.question = question;
    // The scale is always the first text, with the question's own fields after it.
    asked.texts = {{"cboScale", std::move(scale)}};
    asked.texts.insert(asked.texts.end(), texts.begin(), texts.end());
    asked.choices = {{"optUnit", unit}, {"optRiseGiven", kRiseTyped}};
    return asked;
}

// At a 30 in radius, one turn is 2π × 30 = 188.5 in of track, and a 4 in rise over it is 2.12 %,
// or 1 in 47.1.
ToolCase Grades(std::string name, std::string scale, Unit unit, std::string radius,
                std::string risePerTurn) {
    return Asked(std::move(name), kGrades, std::move(scale), unit,
                 {{"txtRadius", std::move(radius)}, {"txtRisePerTurn", std::move(risePerTurn)}});
}

// Turns are the total rise over the rise per turn, and the track is turns times one circumference:
// 15 / 4 = 3.75 turns, and 3.75 × 2π × 26 = 612.6 in. 1 / 8 = 0.125 turns is the tie shown as
// 0.12, with 0.125 × 188.5 = 23.6 in. A whole count prints without decimals, and one takes the
// singular "1 turn".
ToolCase Turns(std::string name, std::string scale, Unit unit, std::string radius,
               std::string risePerTurn, std::string total) {
    return Asked(std::move(name), kTurns, std::move(scale), unit,
                 {{"txtRadius", std::move(radius)},
                  {"txtRisePerTurn", std::move(risePerTurn)},
                  {"txtTotalRise", std::move(total)}});
}

// Finds the radius at which one turn gives the grade. 4 / (2π × 0.02) = 31.8 in without curve
// compensation, and 100 / (2π × 0.025) = 636.6 mm for the millimetre row.
ToolCase SmallestRadius(std::string name, std::string scale, Unit unit, std::string risePerTurn,
                        std::string grade) {
    return Asked(std::move(name), kSmallestRadius, std::move(scale), unit,
                 {{"txtRisePerTurn", std::move(risePerTurn)}, {"txtGrade", std::move(grade)}});
}

// The same question with the rise per turn as clearance plus thickness.
ToolCase FromClearance(ToolCase asked, std::string clearance, std::string thickness) {
    // Removes the rise per turn, which callers pass as "", so only clearance and thickness
    // describe the rise.
    std::erase_if(asked.texts, [](const auto& text) { return text.first == "txtRisePerTurn"; });
    // Clearance plus thickness makes the rise. 3 + 1 and 2 3/4 + 1 1/4 both make 4 in and give the
    // typed-4 answers, and 80 + 20 mm make the 100 mm per turn behind 450 / 100 = 4.5 turns.
    asked.texts.emplace_back("txtClearance", std::move(clearance));
    asked.texts.emplace_back("txtThickness", std::move(thickness));
    // Changes only the rise-given choice, in place, and keeps the unit choice and the order of the
    // list.
    for (auto& [choice, index] : asked.choices) {
        index = choice == "optRiseGiven" ? kFromClearance : index;
    }
    return asked;
}

// Wraps the single expected line. The expected titles show the rise with one decimal, so 0.25 m
// appears as 0.2 m, the tie going to the even neighbour.
ToolCase Answers(ToolCase asked, std::string line, std::string figureTitle) {
    asked.lines = {std::move(line)};
    asked.figureTitle = std::move(figureTitle);
    return asked;
}

// Refusals name the field and quote its typed value. A clearance case is refused on clearance or
// thickness, as in thickness "-1".
ToolCase Refuses(ToolCase asked, std::string problem) {
    asked.problem = std::move(problem);
    return asked;
}

}  // namespace

std::vector<ToolCase> HelixCases() {
    // Shared refusal text for a result a double cannot hold, expected here for a radius of 1E-308.
    const std::string beyond = "the result lies beyond the range of numbers";
    // MoreTurnsThanDrawn: 150 / 5 = 30 turns, and 30 × 2π × 100 = 18849.6 mm of track at 0.80 %.
    return {
        // The grades.
        Answers(Grades("HOThirtyInchesFourPerTurn", "HO", kInches, "30", "4"),
                "2.12 % (1 in 47.1); 3.17 % with curve compensation",
                "Helix of radius 30.0 in, rising 4.0 in per turn"),
        Answers(Grades("HOTwentySixInches", "HO", kInches, "26", "4"),
                "2.45 % (1 in 40.8); 3.66 % with curve compensation",
                "Helix of radius 26.0 in, rising 4.0 in per turn"),
        Answers(Grades("EuropeanHOInMillimetres", "H0", kMillimetres, "600", "100"),
                "2.65 % (1 in 37.7); 3.99 % with curve compensation",
                "Helix of radius 600.0 mm, rising 100.0 mm per turn"),
        Answers(Grades("NInCentimetres", "N", kCentimetres, "30", "5"),
                "2.65 % (1 in 37.7); 4.11 % with curve compensation",
                "Helix of radius 30.0 cm, rising 5.0 cm per turn"),
        Answers(Grades("OInFeet", "O", kFeet, "4", "1/2"),
                "1.99 % (1 in 50.3); 3.18 % with curve compensation",
                "Helix of radius 4.0 ft, rising 0.5 ft per turn"),
        Answers(Grades("RatioInMetres", "1:22.5", kMetres, "1.5", "0.25"),
                "2.65 % (1 in 37.7); 4.72 % with curve compensation",
                "Helix of radius 1.5 m, rising 0.2 m per turn"),
        Answers(FromClearance(Grades("ClearancePlusThickness", "HO", kInches, "30", ""), "3", "1"),
                "2.12 % (1 in 47.1); 3.17 % with curve compensation",
                "Helix of radius 30.0 in, rising 4.0 in per turn"),
        Answers(FromClearance(Grades("ClearanceAsMixedNumber", "HO", kInches, "30", ""), "2 3/4",
                              "1 1/4"),
                "2.12 % (1 in 47.1); 3.17 % with curve compensation",
                "Helix of radius 30.0 in, rising 4.0 in per turn"),
        Refuses(Grades("ZeroRadius", "HO", kInches, "0", "4"), "radius \"0\" is not more than 0"),
        Refuses(Grades("NegativeRadius", "HO", kInches, "-30", "4"),
                "radius \"-30\" is not more than 0"),
        Refuses(Grades("RadiusNotANumber", "HO", kInches, "thirty", "4"),
                "radius \"thirty\" is not a number, a fraction or a mixed number"),
        Refuses(Grades("ZeroRisePerTurn", "HO", kInches, "30", "0"),
                "rise per turn \"0\" is not more than 0"),
        Refuses(Grades("NegativeRisePerTurn", "HO", kInches, "30", "-4"),
                "rise per turn \"-4\" is not more than 0"),
        Refuses(Grades("EmptyRisePerTurn", "HO", kInches, "30", ""), "rise per turn \"\" is empty"),
        Refuses(FromClearance(Grades("ZeroClearance", "HO", kInches, "30", ""), "0", "1"),
                "clearance \"0\" is not more than 0"),
        Refuses(FromClearance(Grades("NegativeThickness", "HO", kInches, "30", ""), "3", "-1"),
                "thickness \"-1\" is not more than 0"),
        Refuses(Grades("GradeBeyondTheRange", "HO", kInches, "1E-308", "4"), beyond),

        // The turns and track for a total rise.
        Answers(Turns("FifteenInchesOnTwentySix", "HO", kInches, "26", "4", "15"),
                "2.45 % (1 in 40.8); 3.66 % with curve compensation; 3.75 turns, 612.6 in of "
                "track",
                "Helix of 3.75 turns of radius 26.0 in, rising 4.0 in per turn"),
        Answers(Turns("OneTurn", "HO", kInches, "30", "4", "4"),
                "2.12 % (1 in 47.1); 3.17 % with curve compensation; 1 turn, 188.5 in of track",
                "Helix of 1 turn of radius 30.0 in, rising 4.0 in per turn"),
        Answers(Turns("TurnsTieGoesToEven", "HO", kInches, "30", "8", "1"),
                "4.24 % (1 in 23.6); 5.30 % with curve compensation; 0.12 turns, 23.6 in of "
                "track",
                "Helix of 0.12 turns of radius 30.0 in, rising 8.0 in per turn"),
        Answers(FromClearance(Turns("TurnsFromClearance", "H0", kMillimetres, "600", "", "450"),
                              "80", "20"),
                "2.65 % (1 in 37.7); 3.99 % with curve compensation; 4.5 turns, 16964.6 mm of "
                "track",
                "Helix of 4.5 turns of radius 600.0 mm, rising 100.0 mm per turn"),
        Answers(Turns("MoreTurnsThanDrawn", "Z", kMillimetres, "100", "5", "150"),
                "0.80 % (1 in 125.7); 3.97 % with curve compensation; 30 turns, 18849.6 mm of "
                "track",
                "Helix of 30 turns of radius 100.0 mm, rising 5.0 mm per turn"),
        Refuses(Turns("ZeroTotalRise", "HO", kInches, "26", "4", "0"),
                "total rise \"0\" is not more than 0"),
        Refuses(Turns("TotalRiseNotANumber", "HO", kInches, "26", "4", "1/0"),
                "total rise \"1/0\" has a denominator of 0"),

        // The smallest radius for a grade.
        Answers(SmallestRadius("HOTwoPercent", "HO", kInches, "4", "2"),
                "47.6 in with curve compensation; 31.8 in without",
                "Helix of radius 47.6 in, rising 4.0 in per turn"),
        Answers(SmallestRadius("OMillimetres", "1:48", kMillimetres, "100", "2.5"),
                "1218.7 mm with curve compensation; 636.6 mm without",
                "Helix of radius 1218.7 mm, rising 100.0 mm per turn"),
        Answers(
            FromClearance(SmallestRadius("RadiusFromClearance", "HO", kInches, "", "2"), "3", "1"),
            "47.6 in with curve compensation; 31.8 in without",
            "Helix of radius 47.6 in, rising 4.0 in per turn"),
        Refuses(SmallestRadius("ZeroGrade", "HO", kInches, "4", "0"),
                "grade \"0\" is not more than 0"),
        Refuses(SmallestRadius("NegativeGrade", "HO", kInches, "4", "-2"),
                "grade \"-2\" is not more than 0"),
        Refuses(SmallestRadius("ZeroRiseForARadius", "HO", kInches, "0", "2"),
                "rise per turn \"0\" is not more than 0"),
    };
}
