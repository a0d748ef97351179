#pragma once

#include <numbers>
#include <string>
#include <string_view>

namespace curve {

// Angles: degrees to radians and back, and an angle as the answers write it.

inline constexpr double kHalfCircleDegrees = 180;

constexpr double Radians(double degrees) {
    return degrees * std::numbers::pi / kHalfCircleDegrees;
}

constexpr double Degrees(double radians) {
    return radians * kHalfCircleDegrees / std::numbers::pi;
}

// An angle written to a fixed number of decimals, and the word that goes
// with that count: "9.53" and "degrees", "1.0" and "degree".
struct AngleText {
    std::string number;
    std::string_view word;
};

AngleText DegreesText(double degrees, int decimals);

// The angle with its word: "36.5 degrees".
std::string WithWord(const AngleText& angle);

}  // namespace curve
