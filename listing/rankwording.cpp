/*
 * Turns symbol strings, counts and place-by-place reasons into wording, either plain text or HTML
 * spans. symbol() does the base work: every other writer maps an entry's symbol numbers through
 * it, then joins the pieces with blanks, with nothing, or with a separator chosen by format and
 * alphabet. Translated templates go through words() before their places are filled, and numbers
 * through the locale given at construction.
 */
#include "rankwording.h"

#include "colournames.h"
#include "listinglayout.h"
#include "markshapes.h"

#include <algorithm>

namespace {

// Wraps text in a span coloured by rgb in lowercase hex, zero-padded to at least six digits:
// 0x0000FF gives 0000ff.
QString coloured(const QString &text, std::uint32_t rgb)
{
    return QStringLiteral("<span style=\"color:#%1\">%2</span>").arg(rgb, 6, 16, QLatin1Char('0')).arg(text);
}

constexpr std::uint32_t EntryYellow = 0xFFFF00;
constexpr std::uint32_t BlankGrey = 0x909090;

} // namespace

RankWording::RankWording(const ListingAlphabet &alphabet, const QLocale &numbers, WordingFormat format,
                         bool shapedMarks)
    : m_alphabet(alphabet)
    , m_numbers(numbers)
    , m_format(format)
    , m_shapedMarks(shapedMarks)
{
}

QString RankWording::words(const QString &text) const
{
    // Only the template is escaped. Callers fill its places afterwards with arg(), so spans from
    // symbol() and locale numbers go in unchanged.
    return m_format == WordingFormat::Rich ? text.toHtmlEscaped() : text;
}

QString RankWording::number(std::int64_t value) const
{
    return m_numbers.toString(qint64(value));
}

// One symbol, or a blank for an open place.
QString RankWording::symbol(std::uint8_t symbolNumber) const
{
    const bool rich = m_format == WordingFormat::Rich;
    if (symbolNumber == OpenPlace)
        return rich ? coloured(QStringLiteral("_"), BlankGrey) : QStringLiteral("_");
    const char32_t character = m_alphabet.characters.at(symbolNumber);
    if (m_alphabet.marks()) {
        const char letter = char(character);
        // Plain marks are read by colour name, numbered from the letter: 'A' gives 1, 'C' gives 3.
        if (!rich)
            return ColourNames::name(letter - 'A' + 1);
        // Rich marks show a coloured shape. It is the letter's own shape when shaped marks were
        // asked for, and a circle for every colour otherwise.
        const char32_t mark = ShapeCharacter(m_shapedMarks ? ShapeOf(letter) : MarkShape::Circle);
        return coloured(QString::fromUcs4(&mark, 1), ColourOf(letter));
    }
    const QString text = QString::fromUcs4(&character, 1);
    return rich ? coloured(text, EntryYellow) : text;
}

QString RankWording::entry(const SymbolString &entry) const
{
    // Names need blanks between them; letters, digits and dots do not.
    const bool spaced = m_alphabet.marks() && m_format == WordingFormat::Plain;
    QStringList symbols;
    for (const std::uint8_t s : entry.view())
        symbols.append(symbol(s));
    return symbols.join(spaced ? QStringLiteral(" ") : QString());
}

QString RankWording::partial(const SymbolString &shown) const
{
    QStringList symbols;
    for (const std::uint8_t s : shown.view())
        symbols.append(symbol(s));
    return symbols.join(QLatin1Char(' '));
}

QString RankWording::stepLine(const PlaceStep<SymbolString> &step) const
{
    const auto &branches = step.branches;
    const SymbolString &first = branches.front().beginning;
    const std::int64_t firstBefore = branches.front().before;
    // A single branch needs no sum: "A _ _: 10 before it".
    if (branches.size() == 1)
        return words(tr("%1: %2 before it")).arg(partial(first), number(firstBefore));

    // When every branch has as many entries before it, the sum is written as a product: three
    // branches of 10 give "3 × 10". Otherwise the terms are added one by one, as in "4 + 6 + 2".
    const bool even = std::all_of(branches.begin(), branches.end(),
                                  [&](const auto &branch) { return branch.before == firstBefore; });
    QStringList terms;
    for (const auto &branch : branches)
        terms.append(number(branch.before));
    const QString sum = even ? QStringLiteral("%1 × %2").arg(branches.size()).arg(number(firstBefore))
                             : terms.join(QStringLiteral(" + "));
    // The range runs from the first branch's beginning to the last's. The total shown is
    // step.before() and is not added up here from the terms.
    return words(tr("%1 to %2: %3 = %4 before it"))
        .arg(partial(first), partial(branches.back().beginning), words(sum), number(step.before()));
}

QStringList RankWording::explanation(const PlaceReasons &reasons, const SymbolString &entry) const
{
    QStringList lines;
    for (const PlaceStep<SymbolString> &step : reasons.steps)
        lines.append(stepLine(step));
    // With no steps nothing precedes the entry, so it is number 1. `this->entry` reaches the
    // member function, which the parameter hides.
    if (lines.isEmpty()) {
        lines.append(words(tr("nothing comes before %1: it is number 1 of %2"))
                         .arg(this->entry(entry), number(reasons.count)));
    } else {
        lines.append(words(tr("so %1 is number %2 of %3"))
                         .arg(this->entry(entry), number(reasons.position), number(reasons.count)));
    }
    return lines;
}

QString RankWording::entryList(std::span<const SymbolString> shown, std::int64_t count) const
{
    QStringList orders;
    for (const SymbolString &order : shown)
        orders.append(entry(order));
    // Names run together without a stronger mark between two orders, and
    // rich text would fold plain blanks into one.
    QString separator = QStringLiteral("  ");
    if (m_format == WordingFormat::Rich)
        separator = QStringLiteral("&nbsp;&nbsp; ");
    else if (m_alphabet.marks())
        separator = QStringLiteral("; ");
    QString list = orders.join(separator);
    // Only count decides the tail: 720 orders give "and 696 more". Every element of shown is
    // written out, whatever its length.
    if (count > ShownOrders)
        list += QLatin1Char(' ') + words(tr("and %1 more")).arg(number(count - ShownOrders));
    return list;
}
