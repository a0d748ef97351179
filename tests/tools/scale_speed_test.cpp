/*
 * Puts every row of the shared speed table through the core and compares the lines and the problem
 * text with what the row expects. Each row's length unit and scale are read by name, as a user
 * would type them, and combined into a ModelDistance. The row's question then picks one of three
 * calls: a timing table, a measured speed, or the seconds at a given speed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/length_units.h"
#include "engine/named_scales.h"
#include "tests/cases/speed_cases.h"
#include "tools/speed/scale_speed.h"

// Every case of the shared table through the core's own calls: the texts as
// typed, the scale read by its name, the units by the names the front ends use.
namespace {

using speed_cases::Question;
using speed_cases::SpeedCase;

SpeedUnit SpeedUnitOf(const std::string& name) {
    // Any name other than the km/h unit's name, including an empty one, gives Mph.
    return name == SpeedUnitName(SpeedUnit::Kmh) ? SpeedUnit::Kmh : SpeedUnit::Mph;
}

class ScaleSpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(ScaleSpeedTest, AnswersAsTheTableSays) {
    const SpeedCase& row = GetParam();
    // An index at or past the end of kLengthUnits stops the case here, before that index reaches
    // ModelDistance below.
    ASSERT_LT(LengthUnitNamed(row.unit), kLengthUnits.size()) << row.unit;
    const ScaleNameReading scale = ReadScaleName(row.scale);
    // An empty problem means the scale name was read. A row whose scale name is refused ends here,
    // before its ratio is used.
    ASSERT_EQ(scale.problem, "");
    const ModelDistance distance{row.distance, LengthUnitNamed(row.unit), scale.ratio};
    std::vector<std::string> lines;
    std::string problem;
    if (row.question == Question::Table) {
        TimingTable table = TimingTableFor(distance, SpeedUnitOf(row.speedUnit));
        lines = std::move(table.lines);
        problem = std::move(table.problem);
    } else {
        const SpeedAnswer answer =
            row.question == Question::Measured
                ? MeasuredSpeed(distance, row.given)
                : SecondsAtSpeed(distance, row.given, SpeedUnitOf(row.speedUnit));
        // An empty answer text adds no line, so a row that expects only a problem lists no lines.
        if (!answer.text.empty()) {
            lines.push_back(answer.text);
        }
        problem = answer.problem;
    }
    EXPECT_EQ(lines, row.lines);
    EXPECT_EQ(problem, row.problem);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleSpeedTest, ::testing::ValuesIn(speed_cases::Cases()),
                         RowName());

}  // namespace
