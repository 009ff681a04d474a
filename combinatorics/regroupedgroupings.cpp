/*
 * Shows a listing's groupings in the order of a view by passing work to the listing's
 * GroupingSource and ranker and translating positions. Entries and reasons first turn a view
 * position into its grouping with groupingAt. A typed grouping is read as the listing reads it,
 * and its position is then mapped into this view.
 */
#include "regroupedgroupings.h"

#include "groupingsymbols.h"

RegroupedGroupings::RegroupedGroupings(Kind kind, int n, int k, ElementSet elements, const QLocale &numbers)
    : m_listed(kind, n, k, elements, numbers)
    , m_ranker(kind, n, k)
{
}

SymbolString RegroupedGroupings::entry(std::int64_t position) const
{
    return SymbolsOf(groupingAt(position));
}

PlaceReasons RegroupedGroupings::reasons(std::int64_t position) const
{
    return ReasonsOf(m_ranker.explain(groupingAt(position)));
}

std::optional<GoToMode> RegroupedGroupings::impliedGoToMode(std::u32string_view typed) const
{
    return m_listed.impliedGoToMode(typed);
}

TypedEntry RegroupedGroupings::readEntry(std::u32string_view typed) const
{
    TypedEntry read = m_listed.readEntry(typed);
    // When the text reads correctly, its listing position is unranked to a grouping, and
    // positionOf turns that grouping into this view's position.
    if (read.ok())
        read.position = positionOf(m_ranker.unrank(read.position));
    return read;
}
