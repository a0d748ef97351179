#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the track tools (grade, helix) read and write alike: values typed in
// their fields, refused by name, and lengths in one of kLengthUnits (see
// engine/length_units.h), the unit the user typed them in.

// A value read by the engine's strict reader, or why it is refused: a
// sentence that names the value, "run \"0\" is not more than 0".
struct TrackValue {
    double value = 0;
    std::string problem;
};

// Any number, a fraction or a mixed number; `name` names it in a refusal.
TrackValue ReadTrackValue(std::string_view name, std::string_view text);

// As ReadTrackValue, and more than 0.
TrackValue ReadMoreThanZero(std::string_view name, std::string_view text);

// A length to one decimal in its unit: "612.6 in".
std::string LengthText(double length, std::size_t unit);
