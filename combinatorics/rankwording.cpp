/*
 * Turns groupings and ranking explanations into plain text, or into HTML-escaped rich text with
 * coloured spans. symbol renders one element value according to the element set and the format.
 * grouping and partial join those symbols; partial always puts blanks between them, while grouping
 * uses blanks only for plain colour names. stepLine words one step of a RankExplanation, writing
 * equal branch counts as a product, and explanation ends with the grouping's position and count.
 * orderings lists at most ShownOrders arrangements of a combination through orderList and counts
 * the rest.
 */
#include "rankwording.h"

#include "colournames.h"
#include "listinglayout.h"
#include "markshapes.h"
#include "orderings.h"

#include <algorithm>

namespace {

// The colour is written as six zero-padded hex digits, so 0x909090 gives "#909090" and 0xFF gives
// "#0000ff".
QString coloured(const QString &text, std::uint32_t rgb)
{
    return QStringLiteral("<span style=\"color:#%1\">%2</span>").arg(rgb, 6, 16, QLatin1Char('0')).arg(text);
}

constexpr std::uint32_t EntryYellow = 0xFFFF00;
constexpr std::uint32_t BlankGrey = 0x909090;

} // namespace

RankWording::RankWording(ElementSet elements, const QLocale &numbers, WordingFormat format, bool shapedMarks)
    : m_elements(elements)
    , m_numbers(numbers)
    , m_format(format)
    , m_shapedMarks(shapedMarks)
{
}

QString RankWording::words(const QString &text) const
{
    // Callers escape the translated pattern before arg fills it, so the span markup that symbol
    // inserts afterwards is not escaped.
    return m_format == WordingFormat::Rich ? text.toHtmlEscaped() : text;
}

QString RankWording::number(std::int64_t value) const
{
    // The reader's locale formats the number, so digit grouping follows their language.
    return m_numbers.toString(qint64(value));
}

// One element, or a blank for value 0.
QString RankWording::symbol(int value) const
{
    const bool rich = m_format == WordingFormat::Rich;
    // Value 0 is an open place and shows as an underscore, grey in rich text.
    if (value == 0)
        return rich ? coloured(QStringLiteral("_"), BlankGrey) : QStringLiteral("_");
    // A colour's value is first mapped to its letter, which selects both the colour and the shape
    // of the mark; plain text uses the colour's name instead.
    if (m_elements == ElementSet::Colours) {
        const char letter = ElementSymbol(ElementSet::Letters, value);
        if (!rich)
            return ColourNames::name(value);
        // Without shaped marks, every colour is drawn as a circle.
        const char32_t mark = ShapeCharacter(m_shapedMarks ? ShapeOf(letter) : MarkShape::Circle);
        return coloured(QString::fromUcs4(&mark, 1), ColourOf(letter));
    }
    // Other sets show their one-character symbol, yellow in rich text.
    const QString text(QLatin1Char(ElementSymbol(m_elements, value)));
    return rich ? coloured(text, EntryYellow) : text;
}

QString RankWording::grouping(const GroupingValues &grouping) const
{
    // Names need blanks between them; letters, digits and dots do not.
    const bool spaced = m_elements == ElementSet::Colours && m_format == WordingFormat::Plain;
    QStringList symbols;
    for (int i = 0; i < grouping.length; ++i)
        symbols.append(symbol(grouping.values[std::size_t(i)]));
    return symbols.join(spaced ? QStringLiteral(" ") : QString());
}

QString RankWording::partial(const GroupingValues &shown) const
{
    QStringList symbols;
    for (int i = 0; i < shown.length; ++i)
        symbols.append(symbol(shown.values[std::size_t(i)]));
    // Blanks always separate the places, so several open "_" places stay apart.
    return symbols.join(QLatin1Char(' '));
}

QString RankWording::stepLine(const RankStep &step) const
{
    // A step must have at least one branch, because front is read before the size is checked.
    const RankBranch &first = step.branches.front();
    if (step.branches.size() == 1)
        return words(tr("%1: %2 before it")).arg(partial(first.shown), number(first.before));

    // When every branch has the same count, the sum is written as a product: three branches of 10
    // each give "3 × 10", while unequal counts give "10 + 6 + 3".
    const bool even = std::all_of(step.branches.begin(), step.branches.end(),
                                  [&](const RankBranch &branch) { return branch.before == first.before; });
    QString sum;
    if (even) {
        sum = QStringLiteral("%1 × %2").arg(step.branches.size()).arg(number(first.before));
    } else {
        QStringList terms;
        for (const RankBranch &branch : step.branches)
            terms.append(number(branch.before));
        sum = terms.join(QStringLiteral(" + "));
    }
    // The first and last branches name the range of partial groupings, and the total comes from
    // step.before().
    return words(tr("%1 to %2: %3 = %4 before it"))
        .arg(partial(first.shown), partial(step.branches.back().shown), words(sum), number(step.before()));
}

QStringList RankWording::explanation(const RankExplanation &explanation, const GroupingValues &grouping) const
{
    QStringList lines;
    for (const RankStep &step : explanation.steps)
        lines.append(stepLine(step));
    // No steps means that nothing precedes the grouping, so the recorded position is not used and
    // the grouping is called number 1.
    if (lines.isEmpty()) {
        // this-> is needed because the parameter named grouping hides the member function of the
        // same name.
        lines.append(words(tr("nothing comes before %1: it is number 1 of %2"))
                         .arg(this->grouping(grouping), number(explanation.count)));
    } else {
        lines.append(words(tr("so %1 is number %2 of %3"))
                         .arg(this->grouping(grouping), number(explanation.position), number(explanation.count)));
    }
    return lines;
}

QString RankWording::orderList(const GroupingValues &grouping) const
{
    const std::int64_t count = OrderingCount(grouping);
    QStringList orders;
    for (const GroupingValues &order : Orderings(grouping, ShownOrders))
        orders.append(this->grouping(order));
    // Names run together without a stronger mark between two orders, and
    // rich text would fold plain blanks into one.
    QString separator = QStringLiteral("  ");
    // Plain letters are separated by two blanks, rich text uses non-breaking spaces and plain
    // colour names use "; ".
    if (m_format == WordingFormat::Rich)
        separator = QStringLiteral("&nbsp;&nbsp; ");
    else if (m_elements == ElementSet::Colours)
        separator = QStringLiteral("; ");
    QString list = orders.join(separator);
    // If 5 distinct elements give 120 orders, 24 are written out and the list ends with "and 96
    // more".
    if (count > ShownOrders)
        list += QLatin1Char(' ') + words(tr("and %1 more")).arg(number(count - ShownOrders));
    return list;
}

QStringList RankWording::orderings(Kind kind, const GroupingValues &grouping) const
{
    const std::int64_t count = OrderingCount(grouping);
    QStringList lines;
    // The pattern states count as length!, so a grouping of length 3 reads "3! = 6"; count also
    // selects the translation's plural form.
    if (kind == Kind::SimpleCombinations) {
        lines.append(words(tr("%1 stands for %2! = %3 arrangements, one for each order of its elements:", nullptr,
                              int(count)))
                         .arg(this->grouping(grouping), number(grouping.length), number(count)));
        lines.append(orderList(grouping));
        // A single element has one arrangement, so the line on how many times as many is skipped.
        if (grouping.length > 1)
            lines.append(words(tr("so there are %1 times as many arrangements as combinations")).arg(number(count)));
    } else if (kind == Kind::CombinationsWithRepetition) {
        lines.append(words(tr("%1 stands for %2 arrangements with repetition, one for each distinct order of its "
                              "elements:",
                              nullptr, int(count)))
                         .arg(this->grouping(grouping), number(count)));
        lines.append(orderList(grouping));
    }
    // Any other kind leaves the list empty.
    return lines;
}
