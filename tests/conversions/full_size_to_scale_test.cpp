/*
 * Checks that RoundingNoteFor picks its note from the unit family of the grouping or unit. The
 * three imperial choices get the 1/32-inch note and the three metric ones the millimetre note.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/arithmetic/rounding_notes.h"
#include "tests/cases/full_size_to_scale_cases.h"
#include "tests/cases/scale_choices.h"
#include "tests/conversions/page_arithmetic.h"

namespace {

using namespace full_size_to_scale_cases;

// One row: the grouping or unit choice passed to RoundingNoteFor and the note it must return.
struct Note : NamedRow {
    Choice groupingOrUnit;
    std::string note;
};

class RoundingNote : public ::testing::TestWithParam<Note> {};

TEST_P(RoundingNote, FollowsTheUnitFamily) {
    EXPECT_EQ(RoundingNoteFor(GetParam().groupingOrUnit), GetParam().note);
}

const std::vector<Note> kNotes{
    {"MilesFeetInches", kMilesFeetInches, "to nearest 1/32 inch"},
    {"FeetInches", kFeetInchesOut, "to nearest 1/32 inch"},
    {"Inches", kInchesOut, "to nearest 1/32 inch"},
    {"MetersCmMm", kMetersCmMm, "to nearest millimeter"},
    {"CmMm", kCmMm, "to nearest millimeter"},
    {"Mm", kMmOut, "to nearest millimeter"},
};
INSTANTIATE_TEST_SUITE_P(Groupings, RoundingNote, ::testing::ValuesIn(kNotes), RowName());

}  // namespace
