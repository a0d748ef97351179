/*
 * Picks the note by grouping: from kFirstMetricGrouping onward the millimetre note applies.
 */
#include "pages/arithmetic/rounding_notes.h"

#include "engine/scale_tables.h"

std::string_view RoundingNoteFor(Choice groupingOrUnit) {
    return groupingOrUnit >= kFirstMetricGrouping ? kToNearestMillimeter
                                                  : kToNearestThirtySecondInch;
}
