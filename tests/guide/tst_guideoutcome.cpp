/*
 * Checks how each guide outcome maps to the inputs it needs and to a case of the combinatorics
 * window when it has one. With n = 8 and k = 3 it also checks the formula text, the formula filled
 * in and the exact count, which must agree with the worked numbers. Other rows check that numbers
 * outside a formula's range give no case and that the anagram formula is filled from letter
 * counts. Outcomes without a kind give nullopt from both kindOf and kindCaseOf.
 */
#include "guide/outcome.h"

#include <QTest>

using namespace Guide;

// These declarations let the enums serve as QFETCH column types.
Q_DECLARE_METATYPE(Guide::Outcome)
Q_DECLARE_METATYPE(Guide::Inputs)

class TestGuideOutcome : public QObject
{
    Q_OBJECT

private slots:
    void outcomeCase_data();
    void outcomeCase();
    void formulas_data();
    void formulas();
    void numbersOutsideTheFormulaNoCase_data();
    void numbersOutsideTheFormulaNoCase();
    void anagramFormula_data();
    void anagramFormula();
};

// Each outcome with n = 5 and k = 3: what the window asks for and the case
// of the combinatorics window it counts (kind -1: none).
void TestGuideOutcome::outcomeCase_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("k");

    // The kind column is cast to Kind in outcomeCase; for example, 0 stands with
    // SimpleArrangements and 4 with SimpleCombinations.
    QTest::newRow("simple arrangements keep k") << Outcome::SimpleArrangements << Inputs::ElementsAndClass << 0 << 3;
    QTest::newRow("arrangements with repetition keep k")
        << Outcome::ArrangementsWithRepetition << Inputs::ElementsAndClass << 1 << 3;
    // Kinds that take all the elements replace k with n, so the expected class is 5 rather than 3.
    QTest::newRow("permutations take k as n") << Outcome::Permutations << Inputs::Elements << 2 << 5;
    QTest::newRow("n^n takes k as n") << Outcome::PermutationsWithRepetition << Inputs::Elements << 3 << 5;
    QTest::newRow("simple combinations keep k") << Outcome::SimpleCombinations << Inputs::ElementsAndClass << 4 << 3;
    QTest::newRow("combinations with repetition keep k")
        << Outcome::CombinationsWithRepetition << Inputs::ElementsAndClass << 5 << 3;
    // This outcome maps to kind 5, like combinations with repetition, but with the class taken as
    // n: 5.
    QTest::newRow("combinations with repetition of class n take k as n")
        << Outcome::CombinationsWithRepetitionOfClassN << Inputs::Elements << 5 << 5;
    QTest::newRow("anagrams ask for the letters' counts, no kind")
        << Outcome::Anagrams << Inputs::Multiplicities << -1 << 0;
    QTest::newRow("one way only asks nothing") << Outcome::OneWayOnly << Inputs::Nothing << -1 << 0;
    QTest::newRow("ordered from alike asks nothing") << Outcome::OrderedFromAlike << Inputs::Nothing << -1 << 0;
    QTest::newRow("chosen from alike asks nothing") << Outcome::ChosenFromAlike << Inputs::Nothing << -1 << 0;
}

void TestGuideOutcome::outcomeCase()
{
    QFETCH(Outcome, outcome);
    QFETCH(Inputs, inputs);
    QFETCH(int, kind);
    QFETCH(int, k);

    QCOMPARE(inputsOf(outcome), inputs);
    const auto kindCase = kindCaseOf(outcome, 5, 3);
    // A negative kind marks an outcome outside the combinatorics window; both kindOf and
    // kindCaseOf must then give nullopt.
    if (kind < 0) {
        QCOMPARE(kindOf(outcome), std::nullopt);
        QCOMPARE(kindCase, std::nullopt);
        return;
    }
    QCOMPARE(kindOf(outcome), std::optional(Kind(kind)));
    QCOMPARE(kindCase, std::optional(KindCase{Kind(kind), 5, k}));
}

void TestGuideOutcome::formulas_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QString>("count");

    QTest::newRow("simple arrangements, a podium of 3 from 8")
        << Outcome::SimpleArrangements << "n!/(n − k)!" << "8!/(8 − 3)!" << "336";
    QTest::newRow("arrangements with repetition") << Outcome::ArrangementsWithRepetition << "n^k" << "8^3" << "512";
    QTest::newRow("permutations") << Outcome::Permutations << "n!" << "8!" << "40320";
    QTest::newRow("n^n") << Outcome::PermutationsWithRepetition << "n^n" << "8^8" << "16777216";
    // 8·7·6/3! = 56.
    QTest::newRow("simple combinations")
        << Outcome::SimpleCombinations << "n!/(k!·(n − k)!)" << "8!/(3!·(8 − 3)!)" << "56";
    QTest::newRow("combinations with repetition")
        << Outcome::CombinationsWithRepetition << "(n + k − 1)!/(k!·(n − 1)!)" << "(8 + 3 − 1)!/(3!·(8 − 1)!)"
        << "120";
    QTest::newRow("combinations with repetition of class n, the formula above with k = n")
        << Outcome::CombinationsWithRepetitionOfClassN << "(n + n − 1)!/(n!·(n − 1)!)"
        << "(8 + 8 − 1)!/(8!·(8 − 1)!)" << "6435";
    QTest::newRow("anagrams: the letters' counts, not n and k")
        << Outcome::Anagrams << "n!/(n₁!·n₂!·…·nᵣ!)" << "" << "";
    // One way only has no kind case, so its count of 1 comes from fixedCount.
    QTest::newRow("one way only") << Outcome::OneWayOnly << "1" << "" << "1";
    QTest::newRow("ordered from alike: no formula") << Outcome::OrderedFromAlike << "" << "" << "";
    QTest::newRow("chosen from alike: no formula") << Outcome::ChosenFromAlike << "" << "" << "";
}

// The count for n = 8 and k = 3 (by hand: 8·7·6, 8·8·8, …, C(15, 8)) ties
// each formula to the case it is shown with.
void TestGuideOutcome::formulas()
{
    QFETCH(Outcome, outcome);
    QFETCH(QString, formula);
    QFETCH(QString, filled);
    QFETCH(QString, count);

    QCOMPARE(QString::fromUtf8(Guide::formula(outcome)), formula);
    QCOMPARE(QString::fromStdString(filledFormula(outcome, 8, 3)), filled);
    const auto kindCase = kindCaseOf(outcome, 8, 3);
    // Outcomes with a kind case are counted exactly from it and the rest fall back to fixedCount;
    // value_or lets a missing count compare with the row's empty column.
    const auto counted = kindCase ? exactCount(*kindCase) : fixedCount(outcome);
    QCOMPARE(QString::fromStdString(counted.value_or("")), count);
}

void TestGuideOutcome::numbersOutsideTheFormulaNoCase_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");

    // k greater than n: there is no way to take 4 from 3 without repetition.
    QTest::newRow("a podium of 4 from 3 runners") << Outcome::SimpleArrangements << 3 << 4;
    QTest::newRow("a team of 7 from 6") << Outcome::SimpleCombinations << 6 << 7;
    // 100 elements are out of range even though k, 0, is replaced by n for permutations.
    QTest::newRow("100 elements") << Outcome::Permutations << 100 << 0;
    // n of 0 gives no case, even though the class would be taken as n.
    QTest::newRow("no elements, even with the class taken as n") << Outcome::CombinationsWithRepetitionOfClassN << 0 << 3;
    QTest::newRow("class 100 with repetition") << Outcome::ArrangementsWithRepetition << 6 << 100;
}

void TestGuideOutcome::numbersOutsideTheFormulaNoCase()
{
    QFETCH(Outcome, outcome);
    QFETCH(int, n);
    QFETCH(int, k);
    QCOMPARE(kindCaseOf(outcome, n, k), std::nullopt);
}

void TestGuideOutcome::anagramFormula_data()
{
    QTest::addColumn<QList<int>>("multiplicities");
    QTest::addColumn<QString>("filled");

    QTest::newRow("MISSISSIPPI") << QList<int>{1, 4, 4, 2} << "11!/(1!·4!·4!·2!)";
    // A single letter still gets parentheses around its one factor: 3!/(3!) = 1.
    QTest::newRow("one letter") << QList<int>{3} << "3!/(3!)";
    QTest::newRow("no letters") << QList<int>{} << "";
}

void TestGuideOutcome::anagramFormula()
{
    QFETCH(QList<int>, multiplicities);
    QFETCH(QString, filled);
    // A view over the QList's storage, the form that filledAnagramFormula takes.
    const std::span<const int> counts{multiplicities.constData(), std::size_t(multiplicities.size())};
    QCOMPARE(QString::fromStdString(filledAnagramFormula(counts)), filled);
}

QTEST_APPLESS_MAIN(TestGuideOutcome)
#include "tst_guideoutcome.moc"
