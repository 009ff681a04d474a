/*
 * Fixes a listing's count, cell width, row length and generation setup from the controls at the
 * moment the listing starts.
 */
#include "listingplan.h"

#include "listing/listinglayout.h"

ListingPlan PlanListing(Kind kind, ElementSet elements, int n, int classPosition, int charColumns,
                        bool narrowScreen)
{
    ListingPlan plan;
    plan.count = ArrangementCount(kind, n, classPosition);
    // Kinds without a class of their own take every element, so the room is planned for n symbols.
    const int k = hasOwnClass(kind) ? classPosition : n;
    const ListingRoom room = PlanRoom(k, charColumns, narrowScreen);
    plan.cellWidth = room.cellWidth;
    plan.entriesPerRow = room.entriesPerRow;
    plan.generation = {kind, elements, n, k, room.maxEntries};
    return plan;
}
