/*
 * Puts the simple combinations in two blocks by whether they hold the last element, n, and maps
 * positions to combinations and back through rankers of the n − 1 other elements. The constructor
 * stores how many hold n; every position up to that count is in the first block and the rest are
 * in the second. Since n is the largest value and combinations rise, holding n always means n sits
 * at the last place, k − 1 from 0.
 */
#include "pascalsplitsource.h"

#include "groupingsymbols.h"

namespace {

std::int64_t combinations(int n, int k)
{
    // Takes k out of range as 0 and k = 0 as 1, so that no ranker is built for class 0: with k = 1
    // the first part is the one combination made of n alone.
    return k < 0 || k > n ? 0 : (k == 0 ? 1 : GroupingRanker(Kind::SimpleCombinations, n, k).count());
}

// The combination of the first places of `combination`, `length` of them.
GroupingValues firstPlaces(const GroupingValues &combination, int length)
{
    GroupingValues first = combination;
    // Only the length changes; the values past it stay in the array but fall outside the grouping.
    first.length = std::uint8_t(length);
    return first;
}

} // namespace

PascalSplitSource::PascalSplitSource(int n, int k, ElementSet elements, const QLocale &numbers)
    : RegroupedGroupings(Kind::SimpleCombinations, n, k, elements, numbers)
    , m_n(n)
    , m_k(k)
    , m_holding(combinations(n - 1, k - 1))
{
}

std::int64_t PascalSplitSource::blockCount() const
{
    // When k = n the second part is empty and is not counted as a block.
    return leavingLastOut() > 0 ? 2 : 1;
}

EntryBlock PascalSplitSource::blockOf(std::int64_t position) const
{
    if (position <= m_holding)
        return {1, 1, m_holding};
    return {2, m_holding + 1, leavingLastOut()};
}

// The first part adds the last element to a combination of class k − 1 of
// the others; the second is a combination of class k of the others.
GroupingValues PascalSplitSource::groupingAt(std::int64_t position) const
{
    GroupingValues combination;
    if (position <= m_holding) {
        // With k = 1 there is no earlier place to fill, so the grouping is the last element alone.
        if (m_k > 1)
            combination = GroupingRanker(Kind::SimpleCombinations, m_n - 1, m_k - 1).unrank(position);
        // n is above every value of the smaller combination, so putting it last keeps the values
        // rising.
        combination.values[std::size_t(m_k - 1)] = std::uint8_t(m_n);
        combination.length = std::uint8_t(m_k);
        return combination;
    }
    // The second part counts its own positions from 1: with n = 6 and k = 3, 10 hold F, so
    // position 13 is combination 3 of 5 elements in class 3.
    return GroupingRanker(Kind::SimpleCombinations, m_n - 1, m_k).unrank(position - m_holding);
}

std::int64_t PascalSplitSource::positionOf(const GroupingValues &combination) const
{
    // A last place that holds n marks the first part; n can stand nowhere else in a rising
    // combination.
    if (combination.values[std::size_t(m_k - 1)] == m_n) {
        if (m_k == 1)
            return 1;
        // The first k − 1 places alone are a combination of the other elements, and its rank is
        // its position here.
        return GroupingRanker(Kind::SimpleCombinations, m_n - 1, m_k - 1).rank(firstPlaces(combination, m_k - 1));
    }
    // The second part follows the whole first part, so its rank is moved up by the first part's
    // size.
    return m_holding + GroupingRanker(Kind::SimpleCombinations, m_n - 1, m_k).rank(combination);
}

SymbolString PascalSplitSource::lastElement() const
{
    GroupingValues last;
    // A one-place grouping holding n is built only to write n in the element set's symbols.
    last.values[0] = std::uint8_t(m_n);
    last.length = 1;
    return SymbolsOf(last);
}

// "Here ACF is number 3 of the 10 that hold F, number 3 of 20."
QStringList PascalSplitSource::moreAbout(std::int64_t position, const RankWording &wording) const
{
    const EntryBlock block = blockOf(position);
    const QString entry = wording.entry(this->entry(position));
    const QString last = wording.entry(lastElement());
    // Block 1 is the part that holds the last element; any other block is the part that leaves it
    // out.
    const QString part = block.number == 1
                             ? tr("In the split by the last element, %1 is number %2 of the %3 that hold %4, "
                                  "number %5 of %6.")
                             : tr("In the split by the last element, %1 is number %2 of the %3 that leave %4 out, "
                                  "number %5 of %6.");
    return {wording.words(part).arg(entry, wording.number(position - block.first + 1), wording.number(block.size),
                                    last, wording.number(position), wording.number(count()))};
}

QString PascalSplitSource::exportName() const
{
    return tr("%1-split").arg(listed().exportName());
}

QString PascalSplitSource::blockText(std::int64_t position, const RankWording &wording) const
{
    const EntryBlock block = blockOf(position);
    const QString last = wording.entry(lastElement());
    if (block.number == 1)
        return tr("%n that hold %1", nullptr, int(block.size)).arg(last);
    return tr("%n that leave %1 out", nullptr, int(block.size)).arg(last);
}

QString PascalSplitSource::viewSummary(const RankWording &wording) const
{
    // Pascal's rule, with the count of each part filled in from the stored split.
    const QString rule = QStringLiteral("C(%1, %2) = C(%3, %4) + C(%3, %2) = %5 + %6 = %7")
                             .arg(wording.number(m_n), wording.number(m_k), wording.number(m_n - 1),
                                  wording.number(m_k - 1), wording.number(m_holding),
                                  wording.number(leavingLastOut()), wording.number(count()));
    // The 1 is shifted by n places, giving 2^n, the sum of the entries of row n of the triangle.
    return tr("%1; row %2 adds up to 2^%2 = %3 subsets").arg(rule, wording.number(m_n),
                                                               wording.number(std::int64_t(1) << m_n));
}
