#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Helix: track climbing in turns around a centre, for a scale and a radius
// of the track's centre line. Each turn runs 2 pi R for its rise; curve
// compensation adds the railways' 0.04 % per degree of curvature (arc
// definition, D = 18000 / (pi x R in feet)) of the full-size curve that the
// model's radius stands for at its scale. Every length is in one of
// kLengthUnits (see engine/length_units.h); every text is made here, in the
// current language.

// The values of a helix as typed.
struct TypedHelix {
    double ratio = 0;      // R of the scale 1:R
    std::size_t unit = 0;  // of every length
    std::string_view radius;
    // The rise per turn as typed, or as the clearance above the rail plus
    // the thickness of deck, roadbed and track.
    bool fromClearance = false;
    std::string_view risePerTurn;
    std::string_view clearance;
    std::string_view thickness;
    std::string_view totalRise;
    std::string_view grade;  // wanted, in per cent
};

// A helix to draw: the clearance and thickness are 0 for a rise per turn
// typed as such.
struct Helix {
    double radius = 0;
    double risePerTurn = 0;
    double clearance = 0;
    double thickness = 0;
    double turns = 0;  // of a total rise; 0 for none given
    std::size_t unit = 0;
};

// An answer's line and the helix it is about, or why there is none: a
// sentence that names the value.
struct HelixAnswer {
    std::string text;
    std::string problem;
    Helix helix;
};

// "2.12 % (1 in 47.1); 3.17 % with curve compensation"
HelixAnswer HelixGrades(const TypedHelix& typed);

// The grades, and the turns and the length of track that reach a total rise:
// "...; 3.75 turns, 612.6 in of track".
HelixAnswer TurnsForTotalRise(const TypedHelix& typed);

// The smallest radius that keeps a grade, with and without curve
// compensation: "47.6 in with curve compensation; 31.8 in without". The
// helix drawn has the first.
HelixAnswer SmallestRadius(const TypedHelix& typed);
