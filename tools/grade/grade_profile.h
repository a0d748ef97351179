#pragma once

#include <optional>

#include "forms/figure.h"
#include "tools/grade/grade.h"

// The profile of a climb: the track seen from the side, from the level it
// starts at over its run, with its rise (or fall) and its run marked. A
// gentle grade has its heights exaggerated, by a round factor the figure
// states; a steep one is drawn to scale. None for a climb with no run.
std::optional<Figure> DrawProfile(const ClimbAnswer& climb);
