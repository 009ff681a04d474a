/*
 * Turns the guide's letters field into letter counts and back into text. readLetterCounts splits
 * the text on blanks and commas. It hands the result to fromWord when every character is a letter,
 * or to fromCounts when every character is a digit. It then checks the counts for zeros and for a
 * total past Guide::MaxCountedElements. countsText and lettersCounted rebuild the field's text,
 * and a shortened word, from counts.
 */
#include "lettercounts.h"

#include "exactcount.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <numeric>

namespace {

LetterCounts fromWord(const QString &word)
{
    LetterCounts read;
    read.word = word;
    QString seen;
    for (const QChar letter : word) {
        // seen holds each distinct letter once, at the same index as its count: for ABA, A gives
        // [1], B gives [1, 1], and the second A is found at 0 and gives [2, 1].
        const qsizetype place = seen.indexOf(letter);
        if (place < 0) {
            seen += letter;
            read.multiplicities.push_back(1);
        } else {
            ++read.multiplicities[std::size_t(place)];
        }
    }
    return read;
}

LetterCounts fromCounts(const QStringList &numbers)
{
    LetterCounts read;
    for (const QString &number : numbers) {
        bool isNumber = false;
        int count = number.toInt(&isNumber);
        // Digits 0-9 too many for an int are a whole number far past the
        // limit, not an unreadable one.
        if (!isNumber && std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
            count = Guide::MaxCountedElements + 1;
        } else if (!isNumber || count < 0) {
            read.fault = LetterCounts::Fault::Unreadable;
            return read;
        }
        // Far past the limit already; kept so that the sum cannot overflow.
        read.multiplicities.push_back(std::min(count, Guide::MaxCountedElements + 1));
    }
    return read;
}

} // namespace

LetterCounts readLetterCounts(const QString &text)
{
    // Every Unicode blank, the no-break spaces that digit grouping types too.
    static const QRegularExpression apart(QStringLiteral("[\\s,]+"), QRegularExpression::UseUnicodePropertiesOption);
    const QStringList parts = text.split(apart, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    // The word is read without its blanks, so MISS ISSIPPI counts as MISSISSIPPI; counts keep
    // their parts apart.
    const QString joined = parts.join(QString());
    LetterCounts read;
    if (std::all_of(joined.begin(), joined.end(), [](QChar c) { return c.isLetter(); }))
        read = fromWord(joined.toUpper());
    else if (std::all_of(joined.begin(), joined.end(), [](QChar c) { return c.isDigit(); }))
        read = fromCounts(parts);
    else
        read.fault = LetterCounts::Fault::Unreadable;
    if (read.fault == LetterCounts::Fault::Unreadable)
        return read;

    const int total = std::accumulate(read.multiplicities.begin(), read.multiplicities.end(), 0);
    // Zeros are checked before the total, so "0 20" reports ZeroCount rather than TooMany; a word
    // cannot give a zero.
    if (std::find(read.multiplicities.begin(), read.multiplicities.end(), 0) != read.multiplicities.end())
        read.fault = LetterCounts::Fault::ZeroCount;
    else if (total > Guide::MaxCountedElements)
        read.fault = LetterCounts::Fault::TooMany;
    else
        read.fault = LetterCounts::Fault::None;
    return read;
}

QString countsText(const std::vector<int> &multiplicities)
{
    QStringList numbers;
    for (const int count : multiplicities)
        numbers.append(QString::number(count));
    return numbers.join(QLatin1Char(' '));
}

QString lettersCounted(const QString &word, const std::vector<int> &counts)
{
    QString distinct;
    for (const QChar letter : word) {
        if (!distinct.contains(letter))
            distinct += letter;
    }
    QString letters;
    // Stops at the shorter of the two: ABC with counts 2 1 gives AAB, and a count of 0 adds
    // nothing for its letter.
    for (std::size_t i = 0; i < counts.size() && i < std::size_t(distinct.size()); ++i)
        letters += QString(counts[i], distinct.at(qsizetype(i)));
    return letters;
}
