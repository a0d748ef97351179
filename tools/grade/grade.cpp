/*
 * Answers the three grade questions from typed text. Each public function reads its values with
 * ReadValue or ReadPositive and stops at the first problem, returning a ClimbAnswer with only that
 * problem set. Otherwise it returns the grade, rise, run, unit and a translated text. A grade is
 * kept as a Slope, rise over run: per cent p becomes {p, 100} and "1 in N" becomes {1, N}. A
 * result is refused when SlopeText gives nothing or a found length is not finite.
 */
#include "tools/grade/grade.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/problems.h"
#include "engine/wording.h"
#include "language/translation.h"
#include "tools/grade/ruler_words.h"
#include "tools/shared/track_values.h"
#include "tools/shared/typed_value.h"

namespace {

// Rise is read with ReadValue and has no wording for "not more than 0", since a zero or negative
// rise (a fall) is allowed; a run must be positive.
constexpr ValueWords kRiseWords{N_("rise {value} {problem}")};
constexpr ValueWords kRunWords{N_("run {value} {problem}"), N_("run {value} is not more than 0")};

ClimbAnswer Refused(std::string problem) {
    ClimbAnswer refused;
    refused.problem = std::move(problem);
    return refused;
}

struct GradeReading {
    Slope slope;
    std::string problem;
};

// A grade must be more than 0: a fall is told by the sign of its rise.
GradeReading ReadGrade(GivenGrade grade) {
    TypedValue read = ReadPositive(grade.text, kGradeWords);
    if (!read.problem.empty()) {
        return {{}, std::move(read.problem)};
    }
    if (grade.form == GradeForm::OneIn) {
        // "1 in 50" becomes Slope{1, 50}.
        return {{1, read.value}, {}};
    }
    // 2 per cent becomes Slope{2, 100}, the same ratio as 1 in 50.
    return {{read.value, 100}, {}};
}

// The climb of a given grade, once its length is found, the length in a
// pattern marked for the catalogues; refused when a number of it lies beyond
// the range.
ClimbAnswer Climbing(Slope grade, double rise, double run, std::size_t unit,
                     std::string_view pattern, double length) {
    // SlopeText serves only as a range check here; its text is dropped, and the answer's text is
    // the found length.
    if (!std::isfinite(length) || !SlopeText(grade)) {
        return Refused(ResultBeyondTheRange());
    }
    return {grade,
            rise,
            run,
            unit,
            Fill(Translate(pattern), {{"length", LengthWithRulerWords(length, unit)}}),
            {}};
}

}  // namespace

ClimbAnswer GradeOfClimb(std::string_view rise, std::string_view run, std::size_t unit) {
    const TypedValue risen = ReadValue(rise, kRiseWords);
    if (!risen.problem.empty()) {
        return Refused(risen.problem);
    }
    const TypedValue ran = ReadPositive(run, kRunWords);
    if (!ran.problem.empty()) {
        return Refused(ran.problem);
    }
    // Rise 3 over run 150 gives Slope{3, 150}, a grade of 2 per cent.
    const Slope slope{risen.value, ran.value};
    std::optional<std::string> text = SlopeText(slope);
    if (!text) {
        return Refused(ResultBeyondTheRange());
    }
    return {slope, slope.rise, slope.run, unit, std::move(*text), {}};
}

ClimbAnswer RunForRise(std::string_view rise, GivenGrade grade, std::size_t unit) {
    const TypedValue risen = ReadValue(rise, kRiseWords);
    if (!risen.problem.empty()) {
        return Refused(risen.problem);
    }
    const GradeReading given = ReadGrade(grade);
    if (!given.problem.empty()) {
        return Refused(given.problem);
    }
    // The absolute rise makes a fall need the same run as a rise: rise -2.4 at 2 per cent needs
    // 2.4 x 100 / 2 = 120. A rise of 0 gives a run of 0.
    const double run = std::fabs(risen.value) * given.slope.run / given.slope.rise;
    return Climbing(given.slope, risen.value, run, unit, N_("a run of {length}"), run);
}

ClimbAnswer RiseForRun(std::string_view run, GivenGrade grade, std::size_t unit) {
    const TypedValue ran = ReadPositive(run, kRunWords);
    if (!ran.problem.empty()) {
        return Refused(ran.problem);
    }
    const GradeReading given = ReadGrade(grade);
    if (!given.problem.empty()) {
        return Refused(given.problem);
    }
    // Run and grade are both positive here, so the rise is too: a run of 150 at 1 in 50 gives 150
    // x 1 / 50 = 3.
    const double rise = ran.value * given.slope.rise / given.slope.run;
    return Climbing(given.slope, rise, ran.value, unit, N_("a rise of {length}"), rise);
}
