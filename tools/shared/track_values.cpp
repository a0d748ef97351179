#include "tools/shared/track_values.h"

#include "engine/length_units.h"
#include "engine/number_text.h"
#include "engine/quoted.h"
#include "engine/value_reading.h"
#include "engine/wording.h"

TrackValue ReadTrackValue(std::string_view name, std::string_view text) {
    const ValueCheck check = CheckNumber(text);
    if (!check.problem.empty()) {
        return {0, Fill("{name} {value} {problem}", {{"name", std::string(name)},
                                                     {"value", QuotedValue(check.text)},
                                                     {"problem", std::string(check.problem)}})};
    }
    return {check.value, {}};
}

TrackValue ReadMoreThanZero(std::string_view name, std::string_view text) {
    TrackValue read = ReadTrackValue(name, text);
    if (read.problem.empty() && !(read.value > 0)) {
        read.problem =
            Fill("{name} {value} is not more than 0",
                 {{"name", std::string(name)}, {"value", QuotedValue(TrimBlanks(text))}});
    }
    return read;
}

std::string LengthText(double length, std::size_t unit) {
    return Fill("{length} {unit}",
                {{"length", FixedText(length, 1)}, {"unit", std::string(kLengthUnits[unit].name)}});
}
