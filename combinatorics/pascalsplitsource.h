#pragma once

#include "regroupedgroupings.h"

// The simple combinations of n elements in class k split by Pascal's rule:
// first those that hold the last element, C(n − 1, k − 1) of them, each a
// combination of the other n − 1 elements in class k − 1 with the last one
// added; then those that leave it out, C(n − 1, k), the combinations of the
// other n − 1 in class k. Each part keeps the listing's order. The two parts
// are the two numbers above C(n, k) in Pascal's triangle; a part with no
// entry (k = n leaves none out) is no block.
class PascalSplitSource : public RegroupedGroupings
{
    Q_DECLARE_TR_FUNCTIONS(PascalSplitSource)

public:
    // n and k within the bounds of the simple combinations.
    PascalSplitSource(int n, int k, ElementSet elements, const QLocale &numbers);

    // C(n − 1, k − 1) and C(n − 1, k).
    std::int64_t holdingLast() const { return m_holding; }
    std::int64_t leavingLastOut() const { return count() - m_holding; }

    QStringList moreAbout(std::int64_t position, const RankWording &wording) const override;
    QString exportName() const override;

    std::int64_t blockCount() const override;
    EntryBlock blockOf(std::int64_t position) const override;
    QString blockText(std::int64_t position, const RankWording &wording) const override;
    // "C(6, 3) = C(5, 2) + C(5, 3) = 10 + 10 = 20; row 6 adds up to 2^6 = 64
    // subsets".
    QString viewSummary(const RankWording &wording) const override;

    GroupingValues groupingAt(std::int64_t position) const override;
    // The position of a combination in this view.
    std::int64_t positionOf(const GroupingValues &combination) const override;

private:
    SymbolString lastElement() const;

    int m_n;
    int m_k;
    std::int64_t m_holding;
};
