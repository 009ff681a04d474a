#pragma once

#include "regroupedgroupings.h"

#include <vector>

// The arrangements of n elements in class k (simple, or with repetition)
// regrouped by the set of their elements: the sets in the combinations'
// order, each set's orders together in the listing's order. A block is one
// set, so folding each block into its first entry leaves the combinations
// of the same n and k. Simple arrangements make blocks of k! each, which is
// why the combinations count n!/(n − k)! ÷ k!; with repetition the blocks
// differ in size, and no one division turns n^k into their count.
class OrderForgottenSource : public RegroupedGroupings
{
    Q_DECLARE_TR_FUNCTIONS(OrderForgottenSource)

public:
    // Whether a kind's groupings can be regrouped so.
    static bool regroups(Kind kind);
    // The kind of the sets: the combinations, simple or with repetition.
    static Kind setKind(Kind kind);

    // kind regroups; n and k within their bounds.
    OrderForgottenSource(Kind kind, int n, int k, ElementSet elements, const QLocale &numbers);

    QStringList moreAbout(std::int64_t position, const RankWording &wording) const override;
    QString exportName() const override;

    std::int64_t blockCount() const override { return std::int64_t(m_blockStarts.size()) - 1; }
    EntryBlock blockOf(std::int64_t position) const override;
    QString blockText(std::int64_t position, const RankWording &wording) const override;
    QString viewSummary(const RankWording &wording) const override;
    // What the folded list, the combinations, says of its count: "360 ÷ 4!
    // = 15", or why no one division gives it.
    QString foldedSummary(const RankWording &wording) const;

    GroupingValues groupingAt(std::int64_t position) const override;
    // The position of an arrangement in this view.
    std::int64_t positionOf(const GroupingValues &arrangement) const override;

private:
    GroupingValues setOfBlock(std::int64_t block) const;
    std::int64_t blockSize(std::int64_t block) const;

    GroupingRanker m_sets;
    // The first position of each block, and one past the last entry.
    std::vector<std::int64_t> m_blockStarts;
};
