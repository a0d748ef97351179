#pragma once

#include <string>
#include <vector>

#include "tests/support/row_name.h"

// Scale speed as a user asks it in any front end: what was typed and chosen,
// and the result lines or the message. The core test, the command-line test
// and the tools window and browser tests read the same table.
namespace speed_cases {

enum class Question {
    Measured,  // distance and seconds give the speed
    Wanted,    // distance and a speed give the seconds
    Table,     // distance gives the seconds at 10, 20 ... 100
};

struct SpeedCase : NamedRow {
    Question question = Question::Measured;
    std::string distance;            // as typed
    std::string unit;                // in, ft, mm, cm or m
    std::string scale;               // a scale name or ratio, as typed
    std::string given;               // Measured: the seconds; Wanted: the speed; Table: unused
    std::string speedUnit;           // Wanted and Table: mph or kmh
    std::vector<std::string> lines;  // the result; empty when refused
    std::string problem;             // the message when refused
};

const std::vector<SpeedCase>& Cases();

}  // namespace speed_cases
