/*
 * Builds the longer feedback texts from the practice core's results: the small case of the second
 * step, with or without what the wrong model counted; the check of a typed list; and the session
 * summary. Every grouping is written by groupingText, which turns an anagram's symbols into the
 * word's letters and any other value into an ElementSymbol letter. groupingsText joins groupings
 * with spaces. groupedText lays the counted groupings beside the right ones, group by group.
 */
#include "practicefeedback.h"

#include "practicetexts.h"

#include <QStringList>

#include <algorithm>
#include <set>

using Practice::Exercise;
using Practice::Model;

namespace {

// The groupings the wrong model counts for one right grouping, written out
// at most this many.
constexpr std::size_t MaxCountedShown = 6;

} // namespace

// The small case told as an exercise, its count, and its list: beside the
// groupings the wrong model counts where the error shows in a list, alone
// otherwise.
QString PracticeFeedback::smallCase(const Exercise &small, const std::optional<Practice::GroupedCase> &grouped,
                                    const QLocale &locale)
{
    QStringList lines;
    lines << tr("A small case: %1").arg(PracticeTexts::exerciseText(small));
    lines << tr("Its count: %1").arg(PracticeTexts::formulaText(small.formula, locale));
    // A grouped case already lists the right groupings beside what was counted, so no second list
    // follows it.
    if (grouped)
        return (lines << groupedText(*grouped)).join(QLatin1Char('\n'));
    // Without a grouped case, the small case's expected list is written only when acceptsTypedList
    // holds for it.
    if (Practice::acceptsTypedList(small))
        lines << groupingsText(small, Practice::expectedList(small));
    return lines.join(QLatin1Char('\n'));
}

// One line for each right grouping, or each group of them, with what the
// wrong model counted for it; then what it counted that is no grouping of
// the exercise's kind.
QString PracticeFeedback::groupedText(const Practice::GroupedCase &grouped)
{
    const Exercise &small = grouped.smallCase;
    auto countedText = [&grouped, &small](std::vector<Practice::TypedGrouping> counted) {
        // The first few say enough; a line of 24 orders would hide the rest.
        const bool cut = counted.size() > MaxCountedShown;
        // For example, 24 counted orders are cut to the first 6 and end with an ellipsis.
        counted.resize(std::min(counted.size(), MaxCountedShown));
        const QString more = cut ? QStringLiteral(" \u2026") : QString();
        if (grouped.labels.empty())
            return groupingsText(small, counted) + more;
        // Alike letters told apart: each label is its letter and its copy.
        QStringList texts;
        for (const Practice::TypedGrouping &order : counted) {
            QString text;
            for (const std::uint8_t label : order) {
                // Each label names a symbol and its copy, and is written as the letter followed by
                // the copy number, so two alike letters a read a1 and a2.
                const Practice::GroupedCase::Label &told = grouped.labels.at(label);
                text += groupingText(small, {told.symbol}) + QString::number(told.copy);
            }
            texts << text;
        }
        return texts.join(QLatin1Char(' ')) + more;
    };
    QStringList lines;
    lines << tr("Your way of counting finds %n grouping(s); here they are beside the right ones:", "",
                grouped.countedTotal);
    QStringList notAllowed;
    // Each group holds right groupings together with what the wrong model counted for them, and
    // the sizes of the two choose its line.
    for (const Practice::CaseGroup &group : grouped.groups) {
        const QString right = groupingsText(small, group.right);
        const QString counted = countedText(group.counted);
        const int rights = int(group.right.size());
        // times / rights gives how many times each one was counted: 2 right groupings counted 12
        // times read "counted 6 times". Fewer counted than right reads as several groupings
        // counted as one. The integer division drops any remainder.
        const int times = int(group.counted.size());
        // A group with no right grouping holds only counted orders that are no grouping of the
        // kind. They are gathered for one last line rather than given one each.
        if (rights == 0)
            notAllowed << counted;
        else if (times == 0)
            lines << tr("%1: missed").arg(right);
        else if (times < rights)
            lines << tr("%1: %n groupings counted as one, %2", "", rights).arg(right, counted);
        else if (times == rights)
            lines << tr("%1: counted once, as %2").arg(right, counted);
        else
            lines << tr("%1: counted %n times, as %2", "", times / rights).arg(right, counted);
    }
    if (!notAllowed.isEmpty())
        lines << tr("Not allowed here, yet counted (%1): %2").arg(notAllowed.size()).arg(notAllowed.join(QLatin1Char(' ')));
    return lines.join(QLatin1Char('\n'));
}

QString PracticeFeedback::groupingText(const Exercise &exercise, const Practice::TypedGrouping &grouping)
{
    QString text;
    // With a word, each symbol index picks from the word's distinct letters in sorted order. For
    // "banana" the letters are a, b, n, so 0 is a, 1 is b and 2 is n.
    if (exercise.model == Model::Anagrams && !exercise.word.empty()) {
        // The word's distinct letters, in alphabetical order, are its symbols.
        const std::set<char> letters(exercise.word.begin(), exercise.word.end());
        const std::vector<char> symbols(letters.begin(), letters.end());
        // A symbol past the word's distinct letters is written as '?' rather than read out of
        // range.
        for (const std::uint8_t symbol : grouping)
            text += QLatin1Char(symbol < symbols.size() ? symbols[symbol] : '?');
        return text;
    }
    // Element values 1..n for a kind, symbols 0..r−1 of counted objects.
    const int first = exercise.model == Model::Anagrams ? 0 : 1;
    // Kind values count from 1 and anagram symbols from 0, so both are shifted to start at 1.
    // Value 3 of a kind and symbol 2 of counted objects both pass 3 to ElementSymbol.
    for (const std::uint8_t value : grouping)
        text += QLatin1Char(ElementSymbol(ElementSet::Letters, value - first + 1));
    return text;
}

QString PracticeFeedback::groupingsText(const Exercise &exercise, const std::vector<Practice::TypedGrouping> &groupings)
{
    QStringList texts;
    for (const Practice::TypedGrouping &grouping : groupings)
        texts << groupingText(exercise, grouping);
    return texts.join(QLatin1Char(' '));
}

QString PracticeFeedback::typedList(const Exercise &exercise, const Practice::TypedListCheck &check)
{
    using Practice::TypedListCheck;
    // An empty list and a too long list each get their single reason and no counts.
    if (check.fault == TypedListCheck::Fault::Empty)
        return tr("Type the groupings apart by spaces or commas.");
    if (check.fault == TypedListCheck::Fault::TooLong)
        return tr("The list is too long to check.");
    QStringList lines;
    lines << tr("You typed %1 of the %2 groupings.").arg(check.found).arg(check.expected);
    if (check.complete())
        lines << tr("The list is whole: nothing missing, nothing twice.");
    auto written = [&exercise](const std::vector<Practice::TypedGrouping> &groupings) {
        return groupingsText(exercise, groupings);
    };
    if (!check.missing.empty())
        lines << tr("Missing (%1): %2").arg(check.missing.size()).arg(written(check.missing));
    if (!check.duplicates.empty())
        lines << tr("Typed twice (%1): %2").arg(check.duplicates.size()).arg(written(check.duplicates));
    if (!check.invalid.empty()) {
        QStringList invalid;
        // Each invalid entry is shown as it was typed, with its reason from
        // PracticeTexts::entryFault in brackets.
        for (const Practice::InvalidEntry &entry : check.invalid)
            invalid << QStringLiteral("%1 (%2)").arg(QString::fromStdU32String(entry.text),
                                                     PracticeTexts::entryFault(entry.fault));
        lines << tr("Not groupings of this kind (%1): %2").arg(check.invalid.size()).arg(invalid.join(QStringLiteral(", ")));
    }
    return lines.join(QLatin1Char('\n'));
}

QString PracticeFeedback::summary(int exercises, const Practice::SessionSummary &summary)
{
    QStringList lines;
    lines << tr("The session is over: %n exercise(s).", "", exercises);
    lines << tr("Right answers: %1").arg(summary.right);
    // Errors are walked in ErrorId order from 0 to ErrorCount − 1, and only those with a nonzero
    // count get a line. Wrong arithmetic and not recognised follow, also only when nonzero.
    for (int error = 0; error < Practice::ErrorCount; ++error) {
        if (const int count = summary.byError[std::size_t(error)])
            lines << QStringLiteral("%1: %2").arg(PracticeTexts::errorName(Practice::ErrorId(error))).arg(count);
    }
    if (summary.wrongArithmetic)
        lines << QStringLiteral("%1: %2").arg(PracticeTexts::wrongArithmeticName()).arg(summary.wrongArithmetic);
    if (summary.notRecognised)
        lines << QStringLiteral("%1: %2").arg(PracticeTexts::notRecognisedName()).arg(summary.notRecognised);
    return lines.join(QLatin1Char('\n'));
}
