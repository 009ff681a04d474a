// What the listing machinery takes from a listing, whatever list it is: the
// entries as symbol numbers of an alphabet, and the reasons for their
// places; and what a listing of arrangements takes from a word or from
// counted symbols.

#include "anagrams/anagramsetup.h"
#include "anagrams/multisetsymbols.h"
#include "combinatorics/groupingsymbols.h"
#include "listing/listingsymbols.h"
#include "support/testenvironment.h"

#include <QStringList>
#include <QTest>

namespace {

// An entry written in an alphabet, "_" for an open place.
QString written(const SymbolString &entry, const std::u32string &alphabet)
{
    // Symbol numbers index the alphabet from 0, and std::u32string::at throws if a symbol lies
    // past its end.
    std::u32string text;
    for (const std::uint8_t symbol : entry.view())
        text += symbol == OpenPlace ? U'_' : alphabet.at(symbol);
    return QString::fromStdU32String(text);
}

// "A___:3; BA__:2": each step's branches, steps apart by "; ".
QString written(const PlaceReasons &reasons, const std::u32string &alphabet)
{
    QStringList steps;
    for (const PlaceStep<SymbolString> &step : reasons.steps) {
        QStringList shown;
        for (const PlaceBranch<SymbolString> &branch : step.branches)
            shown.append(QStringLiteral("%1:%2").arg(written(branch.beginning, alphabet)).arg(branch.before));
        steps.append(shown.join(QLatin1Char(' ')));
    }
    return steps.join(QStringLiteral("; "));
}

QString keysText(const std::vector<SymbolKeys> &keys)
{
    QStringList texts;
    for (const SymbolKeys &key : keys)
        texts.append(QString::fromStdU32String(key));
    return texts.join(QLatin1Char(' '));
}

QString factorialsOf(const MultisetFormula &formula)
{
    QStringList numbers;
    for (const int k : formula.factorials)
        numbers.append(QString::number(k));
    // Writes the formula's n and then its factorials in order, such as "11: 1 4 4 2".
    return QStringLiteral("%1: %2").arg(formula.n).arg(numbers.join(QLatin1Char(' ')));
}

// One initial for each colour from A to F, in the order ColourOf maps them: white, yellow,
// fuchsia, green, aqua, red.
const ColourInitials EnglishInitials {U'W', U'Y', U'F', U'G', U'A', U'R'};

} // namespace

class TestListingSymbols : public QObject
{
    Q_OBJECT

private slots:
    void elementAlphabets_data();
    void elementAlphabets();
    void groupingsAsSymbols_data();
    void groupingsAsSymbols();
    void reasonsOfAGrouping();
    void reasonsOfAnArrangementLeaveTheLaterPlacesOpen();
    void setups_data();
    void setups();

private:
    TestEnvironment m_environment;
};

void TestListingSymbols::elementAlphabets_data()
{
    QTest::addColumn<int>("elements");
    QTest::addColumn<QString>("characters");
    QTest::addColumn<bool>("marks");
    QTest::newRow("letters") << int(ElementSet::Letters) << "ABCDEF" << false;
    QTest::newRow("numbers") << int(ElementSet::Numbers) << "123456" << false;
    // Colours share the letters' characters; only marks() sets them apart.
    QTest::newRow("colours: the letters whose colours the marks take") << int(ElementSet::Colours) << "ABCDEF"
                                                                       << true;
}

void TestListingSymbols::elementAlphabets()
{
    QFETCH(int, elements);
    const ListingAlphabet alphabet = ElementAlphabet(ElementSet(elements));
    QTEST(QString::fromStdU32String(alphabet.characters), "characters");
    QTEST(alphabet.marks(), "marks");
}

void TestListingSymbols::groupingsAsSymbols_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("elements");
    QTest::addColumn<QString>("symbols");
    QTest::newRow("letters from A") << "BDF" << int(ElementSet::Letters) << "1 3 5";
    QTest::newRow("digits from 1") << "246" << int(ElementSet::Numbers) << "1 3 5";
    QTest::newRow("colours as their letters") << "AFA" << int(ElementSet::Colours) << "0 5 0";
}

// The generation's characters and the ranker's element values give the
// same symbols.
void TestListingSymbols::groupingsAsSymbols()
{
    QFETCH(QString, written);
    QFETCH(int, elements);
    QFETCH(QString, symbols);
    Grouping grouping;
    GroupingValues values;
    // Values count from 1 at A or at the digit 1, while the expected symbols count from 0, so BDF
    // gives the values 2 4 6 and the symbols 1 3 5.
    const char first = elements == int(ElementSet::Numbers) ? '1' : 'A';
    for (const QChar c : written) {
        grouping.symbols[grouping.length++] = c.toLatin1();
        values.values[values.length++] = std::uint8_t(c.toLatin1() - first + 1);
    }
    QStringList numbers;
    const SymbolString asSymbols = SymbolsOf(grouping, ElementSet(elements));
    for (const std::uint8_t symbol : asSymbols.view())
        numbers.append(QString::number(symbol));
    QCOMPARE(numbers.join(QLatin1Char(' ')), symbols);
    // Both routes must give the same SymbolString, whichever element set wrote the grouping.
    QCOMPARE(SymbolsOf(values), SymbolsOf(grouping, ElementSet(elements)));
}

// Combinations of 6 in class 3: BDF is the 15th, after A _ _ (10), B C _
// (3) and B D E (1).
void TestListingSymbols::reasonsOfAGrouping()
{
    // Combinations of 6 in class 3 number C(6, 3) = 20, the count checked below.
    const GroupingRanker ranker(Kind::SimpleCombinations, 6, 3);
    GroupingValues bdf;
    bdf.length = 3;
    bdf.values = {2, 4, 6};
    // The branch A__ stands for C(5, 2) = 10 combinations, and B C _ stands for the 3 ending in D,
    // E or F.
    const PlaceReasons reasons = ReasonsOf(ranker.explain(bdf));
    QCOMPARE(written(reasons, U"ABCDEF"), QStringLiteral("A__:10; BC_:3; BDE:1"));
    QCOMPARE(reasons.position, std::int64_t(15));
    QCOMPARE(reasons.count, std::int64_t(20));
}

// BBAA is the last of the six of AABB: the three that begin with A, and
// the two that begin with B A.
void TestListingSymbols::reasonsOfAnArrangementLeaveTheLaterPlacesOpen()
{
    Multiset aabb;
    aabb.symbolCount = 2;
    // Two symbols, each appearing twice, give 4! / (2! × 2!) = 6 arrangements.
    aabb.multiplicities = {2, 2};
    MultisetArrangement bbaa;
    bbaa.length = 4;
    bbaa.symbols = {1, 1, 0, 0};
    // The 4 matches the arrangement's length and the four places each beginning shows; places not
    // yet decided hold OpenPlace, written as _.
    const PlaceReasons reasons = ReasonsOf(MultisetRanker(aabb).explain(bbaa), 4);
    // Beginning with A leaves the 3! / 2! = 3 arrangements of ABB, and B A leaves the 2 of AB, so
    // 3 + 2 come before BBAA.
    QCOMPARE(written(reasons, U"AB"), QStringLiteral("A___:3; BA__:2"));
    QCOMPARE(reasons.position, std::int64_t(6));
    QCOMPARE(reasons.count, std::int64_t(6));
}

void TestListingSymbols::setups_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("elements");
    QTest::addColumn<QString>("characters");
    QTest::addColumn<bool>("marks");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("factorials");
    // Mississippi's letters sort to IMPS, but the factorials follow first appearance, M I S P,
    // giving 1 4 4 2 over n = 11.
    QTest::newRow("a word: its letters in alphabetical order, the formula in the word's")
        << "Mississippi" << QList<int> {} << -1 << "IMPS" << false << "I M P S" << "11: 1 4 4 2";
    // The lower-case word comes back in capitals, and all five letters count as distinct symbols,
    // each with factorial 1.
    QTest::newRow("accented letters after their base letter")
        << QStringLiteral("élève") << QList<int> {} << -1 << QStringLiteral("EÈÉLV") << false
        << QStringLiteral("E È É L V") << "5: 1 1 1 1 1";
    // A count of zero drops its element: B at 0 leaves A, C and D, and n is 1 + 3 + 2 = 6.
    QTest::newRow("counted letters: the elements counted, in the controls' order")
        << "" << QList<int> {1, 0, 3, 2} << int(ElementSet::Letters) << "ACD" << false << "A C D" << "6: 1 3 2";
    QTest::newRow("counted digits") << "" << QList<int> {0, 2, 2} << int(ElementSet::Numbers) << "23" << false
                                    << "2 3" << "4: 2 2";
    // Each key pairs a colour's initial from EnglishInitials with its number counted from 1, so A
    // gives W1 and F gives R6.
    QTest::newRow("counted colours: marks, typed by initial or number")
        << "" << QList<int> {2, 0, 0, 0, 0, 1} << int(ElementSet::Colours) << "AF" << true << "W1 R6" << "3: 2 1";
}

void TestListingSymbols::setups()
{
    QFETCH(QString, word);
    QFETCH(QList<int>, counts);
    QFETCH(int, elements);
    AnagramSetup setup;
    // A negative element set marks a row that reads a word instead of counts.
    if (elements < 0) {
        const TypedWord typed = ReadWord(word.toStdU32String());
        // QVERIFY returns from the test on failure, so a failed reading never reaches SetupOf.
        QVERIFY(typed.ok());
        setup = SetupOf(typed);
    } else {
        const std::vector<int> perElement(counts.begin(), counts.end());
        const CountedSymbols counted = ReadCounts(perElement);
        QVERIFY(counted.ok());
        setup = SetupOf(counted, ElementSet(elements), EnglishInitials);
    }
    QTEST(QString::fromStdU32String(setup.alphabet.characters), "characters");
    QTEST(setup.alphabet.marks(), "marks");
    QTEST(keysText(setup.keys), "keys");
    QTEST(factorialsOf(setup.formula), "factorials");
    // The multiset must have one symbol for each alphabet character.
    QCOMPARE(setup.multiset.symbolCount, std::uint8_t(setup.alphabet.characters.size()));
}

QTEST_GUILESS_MAIN(TestListingSymbols)
#include "tst_listingsymbols.moc"
