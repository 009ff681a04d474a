/*
 * Lists combinations with repetition, each followed by its stars-and-bars code, keeping the
 * listing's order and positions. Code builds the code from the grouping's values. entry appends a
 * blank and the code to the grouping's own symbols, using symbol numbers that follow the element
 * symbols in the order of m_alphabet: n for the star, n + 1 for the bar and n + 2 for the blank.
 * moreAbout puts a line about the star places before the listing's own lines.
 */
#include "starsandbarssource.h"

#include "groupingsymbols.h"
#include "listing/colournames.h"

namespace {

// After the n symbols of the elements.
constexpr std::uint8_t StarSymbol(int n) { return std::uint8_t(n); }

// Colours use their initials, so each element is a single character; other sets use their own
// symbol.
std::u32string elementCharacters(ElementSet elements, int n)
{
    std::u32string characters;
    const ColourInitials initials = ColourNames::initials();
    for (int value = 1; value <= n; ++value) {
        characters += elements == ElementSet::Colours ? initials[std::size_t(value - 1)]
                                                      : char32_t(ElementSymbol(elements, value));
    }
    return characters;
}

} // namespace

StarsAndBarsSource::StarsAndBarsSource(int n, int k, ElementSet elements, const QLocale &numbers)
    : m_listed(Kind::CombinationsWithRepetition, n, k, elements, numbers)
    , m_ranker(Kind::CombinationsWithRepetition, n, k)
    // Drawn as text whatever the set: a colour's mark stands for no star.
    , m_alphabet {ElementSet::Letters, elementCharacters(elements, n) + Star + Bar + U' '}
{
}

std::u32string StarsAndBarsSource::Code(const GroupingValues &grouping, int n)
{
    std::u32string code;
    // place moves through the grouping only while its values match the current element, so the
    // values must rise, as a combination's do.
    int place = 0;
    for (int value = 1; value <= n; ++value) {
        // With n = 3, AAC (1, 1, 3) gives ★★ for 1, | for 2 and |★ for 3, which makes ★★||★; the
        // code always has n − 1 + k characters.
        if (value > 1)
            code += Bar;
        while (place < grouping.length && grouping.values[std::size_t(place)] == value) {
            code += Star;
            ++place;
        }
    }
    return code;
}

SymbolString StarsAndBarsSource::entry(std::int64_t position) const
{
    const int n = m_ranker.elementCount();
    const GroupingValues grouping = m_ranker.unrank(position);
    SymbolString symbols = SymbolsOf(grouping);
    // The blank separates the grouping from its code.
    symbols.symbols[symbols.length++] = std::uint8_t(n + 2);
    for (const char32_t character : Code(grouping, n))
        symbols.symbols[symbols.length++] = character == Star ? StarSymbol(n) : std::uint8_t(n + 1);
    return symbols;
}

// "AAC reads ★★||★: its stars stand in places 1, 2 and 5 of 5."
QStringList StarsAndBarsSource::moreAbout(std::int64_t position, const RankWording &wording) const
{
    const int n = m_ranker.elementCount();
    const GroupingValues grouping = m_ranker.unrank(position);
    const std::u32string code = Code(grouping, n);
    QStringList places;
    // Places are counted from 1, so ★★||★ lists 1, 2 and 5.
    for (std::size_t place = 0; place < code.size(); ++place) {
        if (code[place] == Star)
            places.append(wording.number(std::int64_t(place) + 1));
    }
    // The listing's own lines follow the line about the code.
    QStringList lines = m_listed.moreAbout(position, wording);
    lines.prepend(wording.words(tr("%1 reads %2: its stars stand in places %3 of the %4."))
                      .arg(wording.entry(SymbolsOf(grouping)), QString::fromStdU32String(code),
                           places.join(QStringLiteral(", ")), wording.number(std::int64_t(code.size()))));
    return lines;
}

std::optional<GoToMode> StarsAndBarsSource::impliedGoToMode(std::u32string_view typed) const
{
    return m_listed.impliedGoToMode(typed);
}

QString StarsAndBarsSource::exportName() const
{
    return tr("%1-stars-and-bars").arg(m_listed.exportName());
}

QString StarsAndBarsSource::viewSummary(const RankWording &wording) const
{
    const int n = m_ranker.elementCount();
    const int k = m_ranker.classSize();
    // With n = 3 and k = 3 this gives C(3 + 3 − 1, 3) = C(5, 3) = 10; k selects the plural of
    // "star".
    return tr("C(%1 + %2 − 1, %2) = C(%3, %2) = %4: %n star(s) among %3 places", nullptr, k)
        .arg(wording.number(n), wording.number(k), wording.number(n + k - 1), wording.number(count()));
}
