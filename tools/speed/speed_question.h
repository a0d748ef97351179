#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tools/speed/scale_speed.h"

// Scale speed as the tools' forms ask it, in the window and in the browser:
// one of three questions over the values typed, the scale as typed, and one
// text to show.

// In the order the forms offer them.
enum class SpeedQuestion { Measured, Wanted, Table };

// Which of the values a question reads; the others cannot be typed while it
// is asked.
struct SpeedQuestionReads {
    bool seconds;
    bool speed;
    bool speedUnit;
};

SpeedQuestionReads ReadsOf(SpeedQuestion question);

struct SpeedForm {
    SpeedQuestion question = SpeedQuestion::Measured;
    std::string_view scale;  // a name or 1:R, as typed
    std::string_view distance;
    std::size_t distanceUnit = kFeet;  // the position in kDistanceUnits
    std::string_view seconds;          // read by Measured
    std::string_view speed;            // read by Wanted
    SpeedUnit speedUnit = SpeedUnit::Mph;
};

// The answer's lines, one per line, or why there is none: a scale that names
// none is refused with what ScaleMeaning says of it.
std::string AnswerSpeedForm(const SpeedForm& form);
