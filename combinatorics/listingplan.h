#pragma once

#include "generation.h"

#include <cstdint>

// Everything a listing needs, fixed when the user starts it: later changes
// of the controls do not reach a listing already under way.
struct ListingPlan
{
    GenerationSetup generation;
    std::int32_t count = 0;
    int cellWidth = 4;
    int entriesPerRow = 0;
};

// classPosition is the class control's value; the permutations replace it
// by n once the count is known. charColumns is the client width in "Q"
// widths of the window font.
ListingPlan PlanListing(Kind kind, ElementSet elements, int n, int classPosition, int charColumns,
                        bool narrowScreen);
