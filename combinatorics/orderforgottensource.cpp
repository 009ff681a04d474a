/*
 * Lists the arrangements so that those using the same elements sit together in one block, and
 * finds the entry at a position or the position of an entry without walking the list. The
 * constructor ranks the sets with a combinations ranker and records where each set's block starts.
 * blockOf searches those starts, and each lookup then adds the order's place among its set's
 * orders, from OrderingAt or OrderingIndex. The summaries read the block sizes to tell whether one
 * division gives the count of the sets.
 */
#include "orderforgottensource.h"

#include "groupingsymbols.h"
#include "kinds.h"
#include "orderings.h"

#include <algorithm>

bool OrderForgottenSource::regroups(Kind kind)
{
    // Only these two kinds are ordered groupings of n elements in class k whose sets are
    // combinations of the same n and k.
    return kind == Kind::SimpleArrangements || kind == Kind::ArrangementsWithRepetition;
}

Kind OrderForgottenSource::setKind(Kind kind)
{
    return TraitsOf(kind).repeats ? Kind::CombinationsWithRepetition : Kind::SimpleCombinations;
}

OrderForgottenSource::OrderForgottenSource(Kind kind, int n, int k, ElementSet elements, const QLocale &numbers)
    : RegroupedGroupings(kind, n, k, elements, numbers)
    , m_sets(setKind(kind), n, k)
{
    // One start per set plus the end marker; e.g. simple arrangements of 6 in class 4 give starts
    // 1, 25, 49, ... 337 and then 361, one past position 360.
    m_blockStarts.reserve(std::size_t(m_sets.count()) + 1);
    std::int64_t start = 1;
    for (std::int64_t set = 1; set <= m_sets.count(); ++set) {
        m_blockStarts.push_back(start);
        start += OrderingCount(m_sets.unrank(set));
    }
    m_blockStarts.push_back(start);
}

GroupingValues OrderForgottenSource::setOfBlock(std::int64_t block) const
{
    return m_sets.unrank(block);
}

std::int64_t OrderForgottenSource::blockSize(std::int64_t block) const
{
    // Blocks count from 1, so block b spans starts[b − 1] up to starts[b]; the end marker makes
    // the last block's size work too.
    return m_blockStarts[std::size_t(block)] - m_blockStarts[std::size_t(block - 1)];
}

EntryBlock OrderForgottenSource::blockOf(std::int64_t position) const
{
    // The first start above the position; its index is the block number because starts[0] is 1.
    // With starts 1, 25, 49: position 24 gives index 1, block 1; position 25 gives index 2, block
    // 2, first 25. Expects 1 <= position <= count().
    const auto after = std::upper_bound(m_blockStarts.begin(), m_blockStarts.end(), position);
    const std::int64_t block = after - m_blockStarts.begin();
    return {block, m_blockStarts[std::size_t(block - 1)], blockSize(block)};
}

GroupingValues OrderForgottenSource::groupingAt(std::int64_t position) const
{
    const EntryBlock block = blockOf(position);
    // OrderingAt counts from 0, so the block's first position becomes index 0.
    return OrderingAt(setOfBlock(block.number), position - block.first);
}

std::int64_t OrderForgottenSource::positionOf(const GroupingValues &arrangement) const
{
    GroupingValues set = arrangement;
    // Sorting the values gives the set in the combinations' form: rising values, or never falling
    // ones with repetition.
    std::sort(set.values.begin(), set.values.begin() + set.length);
    // Rank counts from 1 and the starts from index 0, so rank − 1 picks the block's first
    // position; the 0-based order index is added to it unchanged.
    return m_blockStarts[std::size_t(m_sets.rank(set) - 1)] + OrderingIndex(arrangement);
}

// "Here ABCF is order 5 of the 24 orders of A B C F, number 77 of 360."
QStringList OrderForgottenSource::moreAbout(std::int64_t position, const RankWording &wording) const
{
    const EntryBlock block = blockOf(position);
    const GroupingValues set = setOfBlock(block.number);
    return {wording.words(tr("In the arrangements grouped by their elements, %1 is order %2 of the %3 orders of %4, "
                             "in block %5 of %6, number %7 of %8."))
                .arg(wording.entry(entry(position)), wording.number(position - block.first + 1),
                     wording.number(block.size), wording.partial(SymbolsOf(set)), wording.number(block.number),
                     wording.number(blockCount()), wording.number(position), wording.number(count()))};
}

QString OrderForgottenSource::exportName() const
{
    return tr("%1-by-elements").arg(listed().exportName());
}

QString OrderForgottenSource::blockText(std::int64_t position, const RankWording &wording) const
{
    const EntryBlock block = blockOf(position);
    return tr("%n order(s) of %1", nullptr, int(block.size)).arg(wording.partial(SymbolsOf(setOfBlock(block.number))));
}

// "15 sets of 4 elements, 24 orders each"; with repetition the blocks
// differ, and the first block of the fewest orders and the first of the
// most say so: "AAA has 1 order, ABC has 6".
QString OrderForgottenSource::viewSummary(const RankWording &wording) const
{
    const int k = m_sets.classSize();
    // The strict comparisons keep the first block of each size, so ties name the earliest set.
    std::int64_t fewest = 1;
    std::int64_t most = 1;
    for (std::int64_t block = 1; block <= blockCount(); ++block) {
        if (blockSize(block) < blockSize(fewest))
            fewest = block;
        if (blockSize(block) > blockSize(most))
            most = block;
    }
    const QString sets = tr("%1 of %n element(s)", nullptr, k).arg(tr("%n set(s)", nullptr, int(blockCount())));
    // Equal extremes mean every block has the same size.
    if (blockSize(fewest) == blockSize(most))
        return tr("%1, %n order(s) each", nullptr, int(blockSize(most))).arg(sets);
    const auto has = [&](std::int64_t block) {
        return tr("%1 has %n order(s)", nullptr, int(blockSize(block)))
            .arg(wording.entry(SymbolsOf(setOfBlock(block))));
    };
    return tr("%1, in blocks of different sizes: %2, %3").arg(sets, has(fewest), has(most));
}

// Simple arrangements: "360 ÷ 4! = 15". With repetition the blocks differ
// as soon as there are two elements: "1,296 arrangements fold into 126
// sets of different sizes: no one division gives their count".
QString OrderForgottenSource::foldedSummary(const RankWording &wording) const
{
    const bool repeats = TraitsOf(listedOrder().kind()).repeats;
    const std::int64_t size = blockSize(1);
    bool even = true;
    // Every block is compared with the first; one that differs makes the sizes uneven.
    for (std::int64_t block = 2; block <= blockCount(); ++block)
        even = even && blockSize(block) == size;
    if (even) {
        // Simple arrangements divide by k! written as a factorial; with repetition an even split
        // is shown by the plain block size.
        const QString divisor = repeats ? wording.number(size) : wording.number(m_sets.classSize()) + u'!';
        return QStringLiteral("%1 \u00F7 %2 = %3").arg(wording.number(count()), divisor, wording.number(blockCount()));
    }
    return tr("%1 arrangements fold into %2 sets of different sizes: no one division gives their count")
        .arg(wording.number(count()), wording.number(blockCount()));
}
