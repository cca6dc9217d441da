#pragma once

#include "common/Distances.h"
#include "trisessions/TriEntry.h"

// The bounds of the long-distance screen's distance boxes (the bound itself
// passes). A box that passes fills the other two (cross_fill_texts).
const BoxRule& swim_distance_rule(DistanceUnit unit);
