/*
 * Presents the groupings of one kind, n and k as a listing source. A GroupingRanker turns
 * positions into element values and back, and SymbolsOf and ReasonsOf recast those values as
 * listing symbols. The ranker's values count from 1 and the symbols count from 0, so every
 * crossing between the two shifts by one. The element set decides how typed groupings are read and
 * how faults are worded. Simple combinations also offer the simple arrangements of the same n and
 * k as an ordered list.
 */
#include "groupingsource.h"

#include "groupingsymbols.h"
#include "kinds.h"
#include "listing/colournames.h"
#include "orderings.h"

#include <vector>

// Takes n and k as given and does not adjust them, so the caller must already pass k equal to n
// for the permutations.
GroupingSource::GroupingSource(Kind kind, int n, int k, ElementSet elements, const QLocale &numbers)
    : m_ranker(kind, n, k)
    , m_setup {kind, elements, n, k}
    , m_alphabet(ElementAlphabet(elements))
    , m_numbers(numbers)
{
}

SymbolString GroupingSource::entry(std::int64_t position) const
{
    // Unranks the position into values counting from 1, then shifts each value down by one to get
    // its symbol.
    return SymbolsOf(m_ranker.unrank(position));
}

PlaceReasons GroupingSource::reasons(std::int64_t position) const
{
    // Unranks first, so the explanation belongs to the grouping at that position; each of its
    // beginnings is then rewritten as symbols.
    return ReasonsOf(m_ranker.explain(m_ranker.unrank(position)));
}

// A combination stands for the arrangements of its elements in every
// order; the other kinds have nothing more to say.
QStringList GroupingSource::moreAbout(std::int64_t position, const RankWording &wording) const
{
    const KindTraits &traits = TraitsOf(m_setup.kind);
    if (traits.ordered)
        return {};
    const GroupingValues grouping = m_ranker.unrank(position);
    // The number of distinct orders of these elements, which is the full count even when only some
    // orders are listed.
    const std::int64_t count = OrderingCount(grouping);
    const QString entry = wording.entry(SymbolsOf(grouping));
    std::vector<SymbolString> shown;
    // Only the first RankWording::ShownOrders orders are written out; entryList also receives the
    // full count.
    for (const GroupingValues &order : Orderings(grouping, RankWording::ShownOrders))
        shown.push_back(SymbolsOf(order));
    const QString orders = wording.entryList(shown, count);
    // Worded in the rank wording's context, where these texts stood first.
    QStringList lines;
    // With distinct elements every order is different, so the count is length factorial: a
    // combination of 3 elements stands for 3! = 6 arrangements.
    if (!traits.repeats) {
        lines.append(wording.words(QCoreApplication::translate(
                                 "RankWording", "%1 stands for %2! = %3 arrangements, one for each order of its elements:",
                                 nullptr, int(count)))
                         .arg(entry, wording.number(grouping.length), wording.number(count)));
        lines.append(orders);
        // A single element has exactly one order, so the ratio line is left out because it would
        // only say "1 times".
        if (grouping.length > 1)
            lines.append(wording.words(QCoreApplication::translate(
                                 "RankWording", "so there are %1 times as many arrangements as combinations"))
                             .arg(wording.number(count)));
    } else {
        // Repeated elements make some orders coincide, so the count is not a factorial and only
        // the count itself is worded.
        lines.append(wording.words(QCoreApplication::translate("RankWording",
                                                               "%1 stands for %2 arrangements with repetition, one "
                                                               "for each distinct order of its elements:",
                                                               nullptr, int(count)))
                         .arg(entry, wording.number(count)));
        lines.append(orders);
    }
    return lines;
}

std::vector<Continuation> GroupingSource::continuations(const SymbolString &beginning) const
{
    GroupingValues values;
    // The grouping is sized to the full class k, but only the first beginning.length places are
    // filled; the ranker is told how many of them are fixed.
    values.length = std::uint8_t(m_setup.k);
    for (std::size_t place = 0; place < beginning.length; ++place)
        values.values[place] = std::uint8_t(beginning.symbols[place] + 1);
    std::vector<Continuation> branches;
    for (const auto &[value, entries] : m_ranker.continuations(values, beginning.length))
        branches.push_back({std::uint8_t(value - 1), entries});
    return branches;
}

// The ordered kinds offer each path as many branches at a level; a
// combination's branches depend on the elements it holds so far.
TreeHeading GroupingSource::treeHeading() const
{
    return TraitsOf(m_setup.kind).ordered ? TreeHeading::SameChoices : TreeHeading::NodeCounts;
}

std::shared_ptr<const ListingSource> GroupingSource::orderedList() const
{
    // Only the simple combinations have an ordered counterpart; every other kind answers null.
    if (m_setup.kind != Kind::SimpleCombinations)
        return nullptr;
    return std::make_shared<GroupingSource>(Kind::SimpleArrangements, m_setup.n, m_setup.k, m_setup.elements,
                                            m_numbers);
}

QString GroupingSource::entriesText(const QString &number, std::int64_t count) const
{
    // PluralOf picks the plural form from the count, while the already formatted number fills the
    // text.
    return tr("%1 groupings", nullptr, PluralOf(count)).arg(number);
}

GoToWords GroupingSource::goToWords() const
{
    return {tr("Position or grouping:"), tr("Grouping, in %1").arg(symbolsText()),
            tr("Type a position or a grouping.")};
}

std::optional<GoToMode> GroupingSource::impliedGoToMode(std::u32string_view typed) const
{
    return ImpliedGoToMode(typed, m_setup.elements);
}

TypedEntry GroupingSource::readEntry(std::u32string_view typed) const
{
    // Colour initials are passed in as well, so a colour grouping can be typed by its initials.
    const ParsedGrouping parsed = ParseGrouping(typed, m_setup, ColourNames::initials());
    if (!parsed.ok())
        return {0, faultText(parsed)};
    return {m_ranker.rank(parsed.grouping), {}};
}

std::unique_ptr<ChunkedList> GroupingSource::exportList(ExportForm form) const
{
    // Replaces the default export: ListExport runs the generator, or an odometer for the kinds
    // with repetition, instead of unranking every position.
    return std::make_unique<ListExport>(ExportSetup {m_setup.kind, m_setup.elements, m_setup.n, m_setup.k, form});
}

QString GroupingSource::exportName() const
{
    return tr("groupings-%1-%2-%3").arg(int(m_setup.kind)).arg(m_setup.n).arg(m_setup.k);
}

// "the letters A to D", "the digits 1 to 4", "the initials W Y F G or the
// numbers 1 to 4".
QString GroupingSource::symbolsText() const
{
    switch (m_setup.elements) {
    case ElementSet::Letters:
        // The last letter is the one for element n, so n = 4 gives "A to D".
        return tr("the letters A to %1").arg(QLatin1Char(ElementSymbol(ElementSet::Letters, m_setup.n)));
    case ElementSet::Numbers:
        return tr("the digits 1 to %1").arg(m_setup.n);
    case ElementSet::Colours:
        return tr("the initials %1 or the numbers 1 to %2").arg(ColourNames::initialsText(m_setup.n)).arg(m_setup.n);
    }
    // Reached only if elements holds a value outside the three cases above.
    return {};
}

QString GroupingSource::faultText(const ParsedGrouping &parsed) const
{
    // The offending character as a one-character string, used by the faults that name a symbol.
    const QString symbol = QString::fromUcs4(&parsed.symbol, 1);
    switch (parsed.fault) {
    case GroupingFault::Empty:
        return tr("Type a position or a grouping.");
    case GroupingFault::UnknownSymbol:
        return tr("“%1” is not one of the symbols: use %2.").arg(symbol, symbolsText());
    case GroupingFault::BeyondElements:
        return tr("“%1” lies beyond the %2 elements: use %3.").arg(symbol, QString::number(m_setup.n), symbolsText());
    case GroupingFault::WrongLength:
        // %n takes the expected length for the plural form, and %1 takes the length that was
        // typed.
        return tr("A grouping of this kind holds %n element(s), not %1.", nullptr, parsed.expectedLength)
            .arg(parsed.typedLength);
    case GroupingFault::Repeated:
        return tr("“%1” comes twice, and this kind takes each element at most once.").arg(symbol);
    case GroupingFault::OutOfOrder: {
        // No wording is passed in here, so a plain one is built to write the in-order grouping.
        const RankWording wording(m_alphabet, m_numbers, WordingFormat::Plain);
        return tr("A combination is written with its elements in order: %1.")
            .arg(wording.entry(SymbolsOf(parsed.inOrder)));
    }
    case GroupingFault::None:
        break;
    }
    return {};
}
