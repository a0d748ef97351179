/*
 * Works out three things about a helix: its grade per turn with and without curve compensation,
 * the turns and track length a total rise takes, and the smallest radius for a grade. Each public
 * function reads through ReadHelix, which reads the radius when the question needs it and then the
 * rise per turn, typed or as clearance plus thickness. Each stops at the first problem. On success
 * it returns the text, an empty problem and the Helix it read or found. Compensation depends on
 * the model scale, since typed.ratio turns model lengths into full-size feet.
 */
#include "tools/helix/helix.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "engine/length_units.h"
#include "engine/number_text.h"
#include "engine/problems.h"
#include "engine/wording.h"
#include "language/translation.h"
#include "tools/shared/plural_count.h"
#include "tools/shared/slope.h"
#include "tools/shared/track_values.h"
#include "tools/shared/typed_value.h"

namespace {

constexpr ValueWords kRadiusWords{N_("radius {value} {problem}"),
                                  N_("radius {value} is not more than 0")};
constexpr ValueWords kRisePerTurnWords{N_("rise per turn {value} {problem}"),
                                       N_("rise per turn {value} is not more than 0")};
constexpr ValueWords kClearanceWords{N_("clearance {value} {problem}"),
                                     N_("clearance {value} is not more than 0")};
constexpr ValueWords kThicknessWords{N_("thickness {value} {problem}"),
                                     N_("thickness {value} is not more than 0")};
constexpr ValueWords kTotalRiseWords{N_("total rise {value} {problem}"),
                                     N_("total rise {value} is not more than 0")};

// Per cent of grade added for each degree of curvature.
constexpr double kCompensationPerDegree = 0.04;  // per cent
// A curve of R feet turns 18000 / (pi x R) degrees over 100 feet of its arc.
constexpr double kDegreesTimesFeet = 18000;

HelixAnswer Refused(std::string problem) {
    HelixAnswer refused;
    refused.problem = std::move(problem);
    return refused;
}

struct HelixReading {
    Helix helix;
    std::string problem;
};

// The rise per turn, typed or as clearance plus thickness, into `helix`.
std::string ReadRise(const TypedHelix& typed, Helix& helix) {
    // The rise is stored even when it has a problem; callers check the problem before using it.
    if (!typed.fromClearance) {
        TypedValue rise = ReadPositive(typed.risePerTurn, kRisePerTurnWords);
        helix.risePerTurn = rise.value;
        return std::move(rise.problem);
    }
    TypedValue clearance = ReadPositive(typed.clearance, kClearanceWords);
    if (!clearance.problem.empty()) {
        return std::move(clearance.problem);
    }
    TypedValue thickness = ReadPositive(typed.thickness, kThicknessWords);
    if (!thickness.problem.empty()) {
        return std::move(thickness.problem);
    }
    // Clearance and thickness are kept only when given. Clearance 75 and thickness 12 make a rise
    // per turn of 87.
    helix.clearance = clearance.value;
    helix.thickness = thickness.value;
    helix.risePerTurn = clearance.value + thickness.value;
    return {};
}

// The radius, when the question gives one, and the rise per turn.
HelixReading ReadHelix(const TypedHelix& typed, bool radiusGiven) {
    HelixReading reading;
    reading.helix.unit = typed.unit;
    // SmallestRadius passes false, since the radius is its result.
    if (radiusGiven) {
        TypedValue radius = ReadPositive(typed.radius, kRadiusWords);
        if (!radius.problem.empty()) {
            return {{}, std::move(radius.problem)};
        }
        reading.helix.radius = radius.value;
    }
    reading.problem = ReadRise(typed, reading.helix);
    return reading;
}

// The circumference is the run of one turn.
double Circumference(double radius) {
    return 2 * std::numbers::pi * radius;
}

// What curve compensation adds, in per cent, times the model's radius: it
// falls off as one over the radius.
double CompensationTimesRadius(const TypedHelix& typed) {
    // Full-size feet per model unit. For millimetres (1000 micrometres) at a ratio of 87: 87000 /
    // 304800, about 0.2854.
    const double fullSizeFeetPerUnit = static_cast<double>(kLengthUnits[typed.unit].micrometres) *
                                       typed.ratio / static_cast<double>(kMicrometresPerFoot);
    // Full-size radius is R x f, so the curve turns 18000 / (pi x R x f) degrees per 100 feet.
    // Times 0.04, that makes R cancel from compensation x R. With f about 0.2854: 720 / 0.8967,
    // about 803, or about 1.61 per cent at R = 500.
    return kCompensationPerDegree * kDegreesTimesFeet / (std::numbers::pi * fullSizeFeetPerUnit);
}

// "2.12 % (1 in 47.1); 3.17 % with curve compensation"; none beyond the range.
std::optional<std::string> GradesText(const Helix& helix, const TypedHelix& typed) {
    const Slope slope{helix.risePerTurn, Circumference(helix.radius)};
    const std::optional<std::string> plain = SlopeText(slope);
    // Compensation is worked out even when SlopeText gives none; both are checked together below.
    const double compensated = PercentOf(slope) + CompensationTimesRadius(typed) / helix.radius;
    if (!plain || !std::isfinite(compensated)) {
        return std::nullopt;
    }
    return Fill(Translate("{grade}; {compensated} % with curve compensation"),
                {{"grade", *plain}, {"compensated", WithDecimalMark(FixedText(compensated, 2))}});
}

}  // namespace

HelixAnswer HelixGrades(const TypedHelix& typed) {
    HelixReading reading = ReadHelix(typed, true);
    if (!reading.problem.empty()) {
        return Refused(std::move(reading.problem));
    }
    std::optional<std::string> grades = GradesText(reading.helix, typed);
    if (!grades) {
        return Refused(ResultBeyondTheRange());
    }
    return {std::move(*grades), {}, reading.helix};
}

HelixAnswer TurnsForTotalRise(const TypedHelix& typed) {
    HelixReading reading = ReadHelix(typed, true);
    if (!reading.problem.empty()) {
        return Refused(std::move(reading.problem));
    }
    const TypedValue total = ReadPositive(typed.totalRise, kTotalRiseWords);
    if (!total.problem.empty()) {
        return Refused(total.problem);
    }
    Helix& helix = reading.helix;
    // Turns may be fractional: a total rise of 300 at 87 per turn is about 3.45 turns. The track
    // is that many circumferences.
    helix.turns = total.value / helix.risePerTurn;
    const double track = helix.turns * Circumference(helix.radius);
    const std::optional<std::string> grades = GradesText(helix, typed);
    // Any failure here, in the grades, the turns or the track, becomes the same out-of-range
    // refusal.
    if (!grades || !std::isfinite(helix.turns) || !std::isfinite(track)) {
        return Refused(ResultBeyondTheRange());
    }
    // The count is rounded before it picks the plural form and is written, so both agree: 1.004
    // rounds to 1 and reads "1 turn".
    const double turns = RoundToDecimals(helix.turns, 2);
    return {Fill(TranslatePlural("{grades}; {turns} turn, {track} of track",
                                 "{grades}; {turns} turns, {track} of track", PluralCount(turns)),
                 {{"grades", *grades},
                  {"turns", WithDecimalMark(NumberText(turns))},
                  {"track", LengthText(track, helix.unit)}}),
            {},
            helix};
}

HelixAnswer SmallestRadius(const TypedHelix& typed) {
    HelixReading reading = ReadHelix(typed, false);
    if (!reading.problem.empty()) {
        return Refused(std::move(reading.problem));
    }
    const TypedValue grade = ReadPositive(typed.grade, kGradeWords);
    if (!grade.problem.empty()) {
        return Refused(grade.problem);
    }
    Helix& helix = reading.helix;
    // grade = 100 x rise / (2 pi R), and with compensation, plus its part
    // over R: each solved for R.
    const double plainTimesRadius = 100 * helix.risePerTurn / Circumference(1);
    // Circumference(1) is 2 pi. A rise of 87 at 2 per cent gives 100 x 87 / 6.283, about 1384.6,
    // then a plain radius of about 692.3.
    const double plain = plainTimesRadius / grade.value;
    // Grade = (plain + compensation) / R, solved for R. With the 803 above, (1384.6 + 803) / 2
    // gives about 1093.8, larger than the plain radius whenever the compensation is positive.
    helix.radius = (plainTimesRadius + CompensationTimesRadius(typed)) / grade.value;
    if (!std::isfinite(helix.radius) || !std::isfinite(plain)) {
        return Refused(ResultBeyondTheRange());
    }
    return {Fill(Translate("{compensated} with curve compensation; {plain} without"),
                 {{"compensated", LengthText(helix.radius, helix.unit)},
                  {"plain", LengthText(plain, helix.unit)}}),
            {},
            helix};
}
