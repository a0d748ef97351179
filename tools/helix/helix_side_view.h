#pragma once

#include "forms/figure.h"
#include "tools/helix/helix.h"

// The helix seen from the side, to scale: its turns stacked by the rise per
// turn, the near half of each turn drawn heavier than the far half, the
// underside of the deck below the rails where its thickness is known, and
// the radius, the rise per turn, the clearance and the deck marked. A helix
// without a total rise is drawn with two turns; one of a great many turns,
// with its first ones.
Figure DrawHelixSideView(const Helix& helix);
