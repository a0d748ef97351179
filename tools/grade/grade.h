#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tools/shared/slope.h"

// Grade: how steeply track climbs (see tools/shared/slope.h), and the run a
// rise needs or the rise a run gives at a grade. Rise and run are in one of
// kLengthUnits; every text is made here, in the current language, and each
// front end shows it as it comes.

// A grade as typed: in per cent, or as the N of "1 in N".
enum class GradeForm { Percent, OneIn };

struct GivenGrade {
    std::string_view text;
    GradeForm form = GradeForm::Percent;
};

// A climb worked out: its grade, as found or as given, its rise and run in
// their unit, and the answer's text; or why there is none, a sentence that
// names the value.
struct ClimbAnswer {
    Slope grade;
    double rise = 0;
    double run = 0;
    std::size_t unit = 0;
    std::string text;
    std::string problem;
};

// The grade of a rise over a run: "2.00 % (1 in 50.0)".
ClimbAnswer GradeOfClimb(std::string_view rise, std::string_view run, std::size_t unit);

// The run that a rise needs at a grade; a fall needs the same run as a rise:
// "a run of 120.0 in (10 feet)".
ClimbAnswer RunForRise(std::string_view rise, GivenGrade grade, std::size_t unit);

// The rise that a run gives at a grade: "a rise of 3.0 in (3 inches)".
ClimbAnswer RiseForRun(std::string_view run, GivenGrade grade, std::size_t unit);
