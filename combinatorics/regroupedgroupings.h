#pragma once

#include "groupingsource.h"

// The groupings of one listing in another order, a view of why a count
// divides: the entries, the reasons for their place in the listing, Go to's
// words and the typed groupings are the listing's; a view says where each
// grouping stands in it and how its blocks run.
class RegroupedGroupings : public ListingSource
{
public:
    RegroupedGroupings(Kind kind, int n, int k, ElementSet elements, const QLocale &numbers);

    std::int64_t count() const override { return m_listed.count(); }
    const ListingAlphabet &alphabet() const override { return m_listed.alphabet(); }
    SymbolString entry(std::int64_t position) const override;
    // Why the grouping stands where it does in the listing; what a view
    // says of its place in the view follows in moreAbout.
    PlaceReasons reasons(std::int64_t position) const override;

    GoToWords goToWords() const override { return m_listed.goToWords(); }
    std::optional<GoToMode> impliedGoToMode(std::u32string_view typed) const override;
    // The grouping as the listing reads it, at its position in this view.
    TypedEntry readEntry(std::u32string_view typed) const override;

    // The grouping at a position of this view, and the position of a
    // grouping of the listing.
    virtual GroupingValues groupingAt(std::int64_t position) const = 0;
    virtual std::int64_t positionOf(const GroupingValues &grouping) const = 0;

protected:
    const GroupingSource &listed() const { return m_listed; }
    // The listing's order.
    const GroupingRanker &listedOrder() const { return m_ranker; }

private:
    GroupingSource m_listed;
    GroupingRanker m_ranker;
};
