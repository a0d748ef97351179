#pragma once

#include <numbers>
#include <string>

namespace curve {

// Angles: degrees to radians and back, and an angle as the answers write it.

inline constexpr double kHalfCircleDegrees = 180;

constexpr double Radians(double degrees) {
    return degrees * std::numbers::pi / kHalfCircleDegrees;
}

constexpr double Degrees(double radians) {
    return radians * kHalfCircleDegrees / std::numbers::pi;
}

// An angle written to a fixed number of decimals, with the word that goes
// with that count, in the current language: "36.5 degrees", "1.0 degree";
// "36,5 Grad" in German.
std::string DegreesText(double degrees, int decimals);

}  // namespace curve
