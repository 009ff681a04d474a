/*
 * Checks how text typed for Go to is read, through three parsers and one case rule. ParseGrouping
 * takes the typed symbols with a GenerationSetup and one language's colour initials. It returns
 * either the grouping or a single fault, with the symbol at fault and its place, or with the
 * lengths. ParsePosition reads a position counted from 1 against the list's count, and
 * ImpliedGoToMode tells whether the text can only be a position, only a grouping, or either. Each
 * _data slot lays out columns and rows; its partner fetches a row, passes the text to the parser
 * as UTF-32 and compares the result.
 */
#include "listing/lettercase.h"
#include "anagrams/multisetinput.h"
#include "combinatorics/typedinput.h"
#include "support/testenvironment.h"

#include <QTest>

namespace {

// The place of an initial in this list gives its element, counting from 1: W is element 1, G
// element 4 and R element 6, so "wgr" reads as 1, 4, 6, which lettersOf shows as ADF.
const ColourInitials English {U'W', U'Y', U'F', U'G', U'A', U'R'};
// Same places as the English list, so "BVR" also reads as 1, 4, 6; read with the English initials,
// its B is an unknown symbol (row "an initial of another language").
const ColourInitials Italian {U'B', U'G', U'F', U'V', U'A', U'R'};

// The parsers take std::u32string, so every typed QString goes through here first.
std::u32string utf32(const QString &text)
{
    return text.toStdU32String();
}

// Writes the first length values as letters, with value 1 as A: values 2, 4, 6 give "BDF"; digits
// and colours are compared the same way, as letters.
QString lettersOf(const GroupingValues &grouping)
{
    QString letters;
    for (int i = 0; i < grouping.length; ++i)
        letters += QLatin1Char(char('A' + grouping.values[std::size_t(i)] - 1));
    return letters;
}

} // namespace

// Qt Test runs each x_data slot first and then x once for every row that slot added.
class TestTypedInput : public QObject
{
    Q_OBJECT

private slots:
    void goToAndTheWordTakeTheSameLetters();
    void groupings_data();
    void groupings();
    void positions_data();
    void positions();
    void impliedMode_data();
    void impliedMode();

private:
    // Built with the test object before any slot runs, and kept until the last slot has finished.
    TestEnvironment m_environment;
};

void TestTypedInput::groupings_data()
{
    QTest::addColumn<QString>("typed");
    // Kind as an int, following the row names: 0 a simple arrangement, 1 one with repeats, 2 a
    // permutation, 4 a combination, 5 a combination with repetition.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("elements");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("italianColours");
    QTest::addColumn<int>("fault");
    // The values read as letters; for a fault, the symbol at fault and its
    // place, or the lengths typed and expected, or the rising order.
    QTest::addColumn<QString>("values");
    // The symbol at fault, empty when there is none; place is its index counted among the symbols
    // alone, or -1 when there is no symbol.
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<int>("place");

    const int letters = int(ElementSet::Letters);
    const int numbers = int(ElementSet::Numbers);
    const int colours = int(ElementSet::Colours);
    const int none = int(GroupingFault::None);
    QTest::newRow("letters") << "BDF" << 4 << letters << 6 << 3 << false << none << "BDF" << "" << -1;
    // Small letters are taken as their capitals.
    QTest::newRow("lower case letters") << "bdf" << 4 << letters << 6 << 3 << false << none << "BDF" << "" << -1;
    QTest::newRow("blanks and commas between symbols")
        << " B, D F " << 4 << letters << 6 << 3 << false << none << "BDF" << "" << -1;
    // Among numbers the digits are the values themselves: 2, 4, 6 show as BDF.
    QTest::newRow("digits") << "246" << 4 << numbers << 6 << 3 << false << none << "BDF" << "" << -1;
    QTest::newRow("English colour initials") << "wgr" << 4 << colours << 6 << 3 << false << none << "ADF" << ""
                                             << -1;
    QTest::newRow("Italian colour initials") << "BVR" << 4 << colours << 6 << 3 << true << none << "ADF" << ""
                                             << -1;
    // Colours may also be typed by their order numbers: 1, 4, 6 read the same as "wgr".
    QTest::newRow("colour order numbers") << "146" << 4 << colours << 6 << 3 << false << none << "ADF" << "" << -1;
    QTest::newRow("repeats where the kind allows them") << "FAF" << 1 << letters << 6 << 3 << false << none
                                                        << "FAF" << "" << -1;
    QTest::newRow("an arrangement in any order") << "DBF" << 0 << letters << 6 << 3 << false << none << "DBF"
                                                 << "" << -1;
    // With n = 3, AAB never falls, so kind 5 accepts both the repeat and the order.
    QTest::newRow("a combination with repetition never falls")
        << "AAB" << 5 << letters << 3 << 3 << false << none << "AAB" << "" << -1;

    const int empty = int(GroupingFault::Empty);
    QTest::newRow("nothing typed") << "" << 4 << letters << 6 << 3 << false << empty << "" << "" << -1;
    // Blanks and commas alone count as nothing typed, not as unknown symbols.
    QTest::newRow("only blanks") << " ,  " << 4 << letters << 6 << 3 << false << empty << "" << "" << -1;

    const int unknown = int(GroupingFault::UnknownSymbol);
    // G lies outside the six letters, so it is an unknown symbol; it is the third symbol, so its
    // place is 2.
    QTest::newRow("a letter beyond F") << "BDG" << 4 << letters << 6 << 3 << false << unknown << "" << "G" << 2;
    QTest::newRow("a digit among letters") << "B2F" << 4 << letters << 6 << 3 << false << unknown << "" << "2"
                                           << 1;
    QTest::newRow("a letter among digits") << "2B6" << 4 << numbers << 6 << 3 << false << unknown << "" << "B"
                                           << 1;
    QTest::newRow("a digit beyond 6") << "127" << 4 << numbers << 6 << 3 << false << unknown << "" << "7" << 2;
    // Numbers start at 1, so 0 is unknown rather than beyond n.
    QTest::newRow("zero is no element") << "012" << 4 << numbers << 6 << 3 << false << unknown << "" << "0" << 0;
    QTest::newRow("an initial of another language") << "BVR" << 4 << colours << 6 << 3 << false << unknown << ""
                                                     << "B" << 0;
    // Blanks and commas take no place: x is the third symbol, so its place is 2, though it is the
    // seventh character.
    QTest::newRow("a symbol after blanks keeps its place among the symbols")
        << "A, B, x" << 4 << letters << 6 << 3 << false << unknown << "" << "x" << 2;

    const int beyond = int(GroupingFault::BeyondElements);
    // E belongs to the set but n is 4, so the fault is BeyondElements; G with n = 6 was
    // UnknownSymbol.
    QTest::newRow("a letter beyond n") << "BDE" << 4 << letters << 4 << 3 << false << beyond << "" << "E" << 2;
    QTest::newRow("a digit beyond n") << "15" << 0 << numbers << 4 << 2 << false << beyond << "" << "5" << 1;
    QTest::newRow("a colour beyond n") << "WR" << 0 << colours << 5 << 2 << false << beyond << "" << "R" << 1;

    const int length = int(GroupingFault::WrongLength);
    // For this fault, values reads "typed of expected": two symbols where k is 3 gives "2 of 3".
    QTest::newRow("too short") << "BD" << 4 << letters << 6 << 3 << false << length << "2 of 3" << "" << -1;
    QTest::newRow("too long") << "ABCD" << 4 << letters << 6 << 3 << false << length << "4 of 3" << "" << -1;
    QTest::newRow("a permutation takes all n") << "AB" << 2 << letters << 3 << 3 << false << length << "2 of 3"
                                               << "" << -1;

    // The symbol and place reported are those of the second occurrence: in "ABA" the repeat is the
    // A at place 2.
    const int repeated = int(GroupingFault::Repeated);
    QTest::newRow("a repeat in a simple arrangement") << "ABA" << 0 << letters << 6 << 3 << false << repeated << ""
                                                      << "A" << 2;
    QTest::newRow("a repeat in a permutation") << "1231" << 2 << numbers << 4 << 4 << false << repeated << "" << "1"
                                               << 3;
    // DBB is both repeated and out of order, and the parser reports the repeat.
    QTest::newRow("a repeat in a combination comes before its order")
        << "DBB" << 4 << letters << 6 << 3 << false << repeated << "" << "B" << 2;

    // For this fault, values holds the grouping sorted, and symbol and place mark the first symbol
    // smaller than the one before it: in DBF, B at place 1 follows D.
    const int order = int(GroupingFault::OutOfOrder);
    QTest::newRow("a combination out of order") << "DBF" << 4 << letters << 6 << 3 << false << order << "BDF"
                                                << "B" << 1;
    // In ABA the A at place 2 falls after B; sorted, the grouping is AAB.
    QTest::newRow("a combination with repetition that falls")
        << "ABA" << 5 << letters << 3 << 3 << false << order << "AAB" << "A" << 2;
}

void TestTypedInput::groupings()
{
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(int, elements);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(bool, italianColours);
    QFETCH(int, fault);
    QFETCH(QString, values);
    // Braced in the order kind, element set, n, k.
    const GenerationSetup setup {Kind(kind), ElementSet(elements), n, k};
    const ParsedGrouping parsed = ParseGrouping(utf32(typed), setup, italianColours ? Italian : English);
    QCOMPARE(int(parsed.fault), fault);
    // A zero symbol stands for none and is compared as an empty string.
    QTEST(parsed.symbol ? QString::fromStdU32String(std::u32string(1, parsed.symbol)) : QString(), "symbol");
    QTEST(parsed.place, "place");
    // The values column means something different for each fault, so the fault chooses which field
    // is compared; any other fault expects it empty.
    switch (parsed.fault) {
    case GroupingFault::None:
        QCOMPARE(lettersOf(parsed.grouping), values);
        break;
    case GroupingFault::WrongLength:
        QCOMPARE(QStringLiteral("%1 of %2").arg(parsed.typedLength).arg(parsed.expectedLength), values);
        break;
    case GroupingFault::OutOfOrder:
        QCOMPARE(lettersOf(parsed.inOrder), values);
        break;
    default:
        QCOMPARE(QString(), values);
    }
}

void TestTypedInput::positions_data()
{
    QTest::addColumn<QString>("typed");
    // The count is the number of entries in the list; positions run from 1 to it.
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("fault");
    QTest::addColumn<qint64>("position");
    const int none = int(PositionFault::None);
    QTest::newRow("a position") << "15" << qint64(20) << none << qint64(15);
    QTest::newRow("the first") << "1" << qint64(20) << none << qint64(1);
    QTest::newRow("the last") << "20" << qint64(20) << none << qint64(20);
    // Commas, points and narrow no-break spaces are all taken as group separators; 10,077,696 is 6
    // to the 9th.
    QTest::newRow("grouped with commas") << "10,077,696" << qint64(10077696) << none << qint64(10077696);
    QTest::newRow("grouped with points") << "10.077.695" << qint64(10077696) << none << qint64(10077695);
    QTest::newRow("grouped with narrow spaces") << QStringLiteral("10\u202F077\u202F001") << qint64(10077696) << none
                                                << qint64(10077001);
    QTest::newRow("blanks around") << "  7 " << qint64(20) << none << qint64(7);
    const int range = int(PositionFault::OutOfRange);
    // Zero is out of range, yet the value read, 0, is still compared.
    QTest::newRow("zero") << "0" << qint64(20) << range << qint64(0);
    QTest::newRow("one past the count") << "21" << qint64(20) << range << qint64(21);
    // Too long to hold: position -1 tells positions() not to compare the value.
    QTest::newRow("far too many digits") << "99999999999999999999999" << qint64(10077696) << range << qint64(-1);
    const int notANumber = int(PositionFault::NotANumber);
    // A sign makes the text not a number; positions() ignores the position column for this fault.
    QTest::newRow("a sign") << "-3" << qint64(20) << notANumber << qint64(0);
    // An exponent is refused, though 1000 would lie within this count of 2000.
    QTest::newRow("an exponent") << "1e3" << qint64(2000) << notANumber << qint64(1);
    QTest::newRow("nothing typed") << "" << qint64(20) << int(PositionFault::Empty) << qint64(0);
    // Separators alone count as empty, as they do for groupings.
    QTest::newRow("only blanks") << " , " << qint64(20) << int(PositionFault::Empty) << qint64(0);
}

void TestTypedInput::positions()
{
    QFETCH(QString, typed);
    QFETCH(qint64, count);
    QFETCH(qint64, position);
    const ParsedPosition parsed = ParsePosition(utf32(typed), count);
    // The fault is always compared; the value only when the condition below allows it.
    QTEST(int(parsed.fault), "fault");
    // What a position out of range held does not matter once past the count.
    if (position >= 0 && parsed.fault != PositionFault::NotANumber)
        QCOMPARE(qint64(parsed.position), position);
}

void TestTypedInput::impliedMode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("elements");
    // -1: either; otherwise the mode.
    QTest::addColumn<int>("mode");
    const int position = int(GoToMode::Position);
    const int grouping = int(GoToMode::Grouping);
    QTest::newRow("letters typed among letters") << "BDF" << int(ElementSet::Letters) << grouping;
    // Digits are no symbols of the letters, so they can only be a position.
    QTest::newRow("digits among letters are a position") << "15" << int(ElementSet::Letters) << position;
    // A grouped number is still only a position.
    QTest::newRow("a grouped number among letters") << "1,000" << int(ElementSet::Letters) << position;
    // Among numbers, digits are symbols too, so either reading fits and no mode is implied.
    QTest::newRow("digits among numbers could be either") << "15" << int(ElementSet::Numbers) << -1;
    // Colour order numbers are digits, so here too either reading fits.
    QTest::newRow("digits among colours could be either") << "146" << int(ElementSet::Colours) << -1;
    // Initials can only be a grouping.
    QTest::newRow("initials among colours") << "WGR" << int(ElementSet::Colours) << grouping;
    QTest::newRow("nothing typed") << "" << int(ElementSet::Letters) << -1;
}

void TestTypedInput::impliedMode()
{
    QFETCH(QString, typed);
    QFETCH(int, elements);
    // An empty optional means the text does not settle the mode.
    const std::optional<GoToMode> mode = ImpliedGoToMode(utf32(typed), ElementSet(elements));
    QTEST(mode ? int(*mode) : -1, "mode");
}

// Every character up to the end of Latin Extended-A, and the few beyond
// that Unicode upper-cases into letters of the word's alphabet: what Go to
// makes of it is a letter of the word exactly when the word field takes it
// as one, and no character becomes two.
void TestTypedInput::goToAndTheWordTakeTheSameLetters()
{
    // The word field's letters, written out from its rule.
    const std::u32string alphabet = U"AÀÂÄÆBCÇDEÈÉÊËFGHIÌÍÎÏJKLMNOÒÓÔÖŒPQRSTUÙÚÛÜVWXYŸZ";
    // The small forms: a character found in either string counts as a letter of the word.
    const std::u32string small = U"aàâäæbcçdeèéêëfghiìíîïjklmnoòóôöœpqrstuùúûüvwxyÿz";
    std::u32string characters;
    // Every character from 0x21 to 0x17F, so the space itself is left out.
    for (char32_t c = 0x21; c < 0x180; ++c)
        characters += c;
    // The four characters outside that range are added to the same loop.
    characters += U"ẞﬀﬁﬆ";
    for (const char32_t c : characters) {
        const char32_t upper = UpperCaseLetter(c);
        // The character is put between two A's, so ReadWord judges it inside a word.
        const bool wordTakesIt = ReadWord(U"A" + std::u32string(1, c) + U"A").ok();
        const bool letterOfTheWord = alphabet.find(c) != std::u32string::npos || small.find(c) != std::u32string::npos;
        // The message gives the failing character's code point in hex.
        QVERIFY2(wordTakesIt == letterOfTheWord, qPrintable(QString::number(quint32(c), 16)));
        // The capital must lie in the alphabet exactly when the character is a letter of the word,
        // so no other character is turned into one.
        QVERIFY2((alphabet.find(upper) != std::u32string::npos) == letterOfTheWord,
                 qPrintable(QString::number(quint32(c), 16)));
    }
    // ß, ı and ſ come back unchanged rather than as other capitals, while ÿ, œ and é take their
    // single capitals; the string keeps its length.
    QCOMPARE(UpperCaseLetters(U"ßıſÿœé"), std::u32string(U"ßıſŸŒÉ"));
}

// A main without a QApplication, enough for these parser calls.
QTEST_APPLESS_MAIN(TestTypedInput)
#include "tst_typedinput.moc"
