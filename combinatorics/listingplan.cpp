#include "listingplan.h"

#include "listinglayout.h"

#include <algorithm>

ListingPlan PlanListing(Kind kind, ElementSet elements, int n, int classPosition, int charColumns,
                        bool narrowScreen)
{
    ListingPlan plan;
    plan.count = ArrangementCount(kind, n, classPosition);
    const int k = hasOwnClass(kind) ? classPosition : n;
    plan.cellWidth = CellWidth(k);
    plan.entriesPerRow = EntriesPerRow(charColumns, plan.cellWidth);
    const int maxEntries = std::min(ListingLimit(narrowScreen, plan.entriesPerRow), MaxListedEntries);
    plan.generation = {kind, elements, n, k, maxEntries};
    return plan;
}
