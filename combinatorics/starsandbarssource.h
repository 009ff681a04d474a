#pragma once

#include "groupingsource.h"

// The combinations with repetition of n elements in class k, each beside
// its stars-and-bars code: the n − 1 bars between the kinds of element and
// a star for each element taken, so that for A, B, C in class 3 AAC reads
// ★★||★. A grouping is a choice of where the k stars go among n + k − 1
// places, which is why there are C(n + k − 1, k) of them. The list keeps the
// listing's order and positions, and its entries carry the codes into Copy
// and the export.
class StarsAndBarsSource : public ListingSource
{
    Q_DECLARE_TR_FUNCTIONS(StarsAndBarsSource)

public:
    static constexpr char32_t Star = U'\u2605';
    static constexpr char32_t Bar = U'|';

    // n and k within the bounds of the combinations with repetition.
    StarsAndBarsSource(int n, int k, ElementSet elements, const QLocale &numbers);

    // The code of a grouping, in stars and bars.
    static std::u32string Code(const GroupingValues &grouping, int n);

    std::int64_t count() const override { return m_listed.count(); }
    const ListingAlphabet &alphabet() const override { return m_alphabet; }
    // The grouping, a blank and its code.
    SymbolString entry(std::int64_t position) const override;
    PlaceReasons reasons(std::int64_t position) const override { return m_listed.reasons(position); }
    QStringList moreAbout(std::int64_t position, const RankWording &wording) const override;

    GoToWords goToWords() const override { return m_listed.goToWords(); }
    std::optional<GoToMode> impliedGoToMode(std::u32string_view typed) const override;
    TypedEntry readEntry(std::u32string_view typed) const override { return m_listed.readEntry(typed); }
    QString exportName() const override;
    // "C(3 + 3 − 1, 3) = C(5, 3) = 10: 3 stars among 5 places".
    QString viewSummary(const RankWording &wording) const override;

private:
    GroupingSource m_listed;
    GroupingRanker m_ranker;
    // The element set's symbols (a colour by its initial), then the star,
    // the bar and the blank.
    ListingAlphabet m_alphabet;
};
