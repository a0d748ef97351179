#pragma once

// The conversion factors between units, each written once. The metric ones
// are seven-digit values, not the exact 39.3700787...: every result text of
// the scale pages is computed with them, so they must not be made exact.

inline constexpr double kInchesPerFoot = 12;
inline constexpr double kFeetPerMile = 5280;
inline constexpr double kInchesPerMile = kFeetPerMile * kInchesPerFoot;

inline constexpr double kInchesPerMeter = 39.37008;
inline constexpr double kInchesPerCentimeter = 0.3937008;
inline constexpr double kInchesPerMillimeter = 0.03937008;
inline constexpr double kCentimetersPerMeter = 100;
inline constexpr double kMillimetersPerCentimeter = 10;

// The first two pages go the other way, from inches to metric units.
inline constexpr double kMetersPerInch = 0.0254;
inline constexpr double kCentimetersPerInch = 2.54;
inline constexpr double kMillimetersPerInch = 25.4;
