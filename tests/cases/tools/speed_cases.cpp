/*
 * Turns each row of the speed table into a case for the "speed" tool that carries the row's
 * question as a number. Every case fills distance, scale and unit. A Measured row adds the
 * seconds, and any other row picks the speed unit (1 for km/h, otherwise 0). A Wanted row also
 * gives the speed.
 */
#include "tests/cases/speed_cases.h"
#include "engine/length_units.h"
#include "tests/cases/tool_case.h"
#include "tools/speed/scale_speed.h"

// The scale speed table, kept in the words of its own tests, as questions to
// the tool's fields and choices.
std::vector<ToolCase> SpeedCases() {
    std::vector<ToolCase> cases;
    for (const speed_cases::SpeedCase& row : speed_cases::Cases()) {
        ToolCase asked{{row.name}, "speed", static_cast<std::size_t>(row.question)};
        asked.texts = {{"txtDistance", row.distance}, {"cboScale", row.scale}};
        asked.choices = {{"optUnit", static_cast<int>(LengthUnitNamed(row.unit))}};
        if (row.question == speed_cases::Question::Measured) {
            asked.texts.emplace_back("txtSeconds", row.given);
        } else {
            asked.choices.emplace_back("optSpeedUnit",
                                       row.speedUnit == SpeedUnitName(SpeedUnit::Kmh) ? 1 : 0);
        }
        if (row.question == speed_cases::Question::Wanted) {
            asked.texts.emplace_back("txtSpeed", row.given);
        }
        asked.lines = row.lines;
        asked.problem = row.problem;
        cases.push_back(std::move(asked));
    }
    return cases;
}
