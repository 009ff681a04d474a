/*
 * Tests the generator of groupings and the listing plan. ArrangementGenerator is drained through
 * next() until it returns null, each grouping's text copied as it comes, and listingFull() is read
 * once generation ends. The tests check exact sequences for small cases, counts against each
 * kind's formula, the stop rule that cuts a listing at maxEntries, and the sizes PlanListing works
 * out from a window's character columns. The plan's generation setup feeds the generator directly,
 * so the worked example checks both together.
 */
#include "combinatorics/generation.h"
#include "combinatorics/listingplan.h"
#include "support/classrange.h"
#include "support/testenvironment.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Listing
{
    // The groupings in the order made, and whether the generator stopped with more left.
    std::vector<std::string> entries;
    bool full = false;
};

Listing generate(const GenerationSetup &setup)
{
    Listing listing;
    ArrangementGenerator generator(setup);
    // Null ends the loop; each grouping's text is copied at once.
    while (const Grouping *entry = generator.next())
        listing.entries.emplace_back(entry->text());
    // Read only after next() has returned null.
    listing.full = generator.listingFull();
    return listing;
}

QString joined(const std::vector<std::string> &entries)
{
    QStringList list;
    for (const std::string &entry : entries)
        list.append(QString::fromStdString(entry));
    return list.join(QLatin1Char(' '));
}

// The number of groupings of each kind, by its formula.
long long factorial(int n)
{
    // n ≤ 1 gives 1, so 0! = 1 when k = n; long long because 13! already overflows an int.
    return n <= 1 ? 1 : n * factorial(n - 1);
}

long long expectedCount(int kind, int n, int k)
{
    const auto power = [](int base, int exponent) {
        long long result = 1;
        while (exponent-- > 0)
            result *= base;
        return result;
    };
    // Kinds in the generator's order: 0 n!/(n−k)!, 1 n^k, 2 n!, 3 n^n (k unused), 4 C(n, k), 5
    // C(n+k−1, k); kind 5 with n 3, k 2 gives 4!/(2! · 2!) = 6.
    switch (kind) {
    case 0: return factorial(n) / factorial(n - k);
    case 1: return power(n, k);
    case 2: return factorial(n);
    case 3: return power(n, n);
    case 4: return factorial(n) / (factorial(n - k) * factorial(k));
    default: return factorial(n + k - 1) / (factorial(n - 1) * factorial(k));
    }
}

bool repeatsAnElement(const std::string &entry)
{
    std::string sorted = entry;
    std::sort(sorted.begin(), sorted.end());
    // Sorted, any repeated letter stands next to its twin.
    return std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
}

} // namespace

class TestGeneration : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void everyKindYieldsItsCount();
    void stopRule_data();
    void stopRule();
    void workedExampleListsFirst104Permutations();
    void plan_data();
    void plan();

private:
    TestEnvironment m_environment;
};

void TestGeneration::sequences_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("elements");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("expected");
    // Kinds go in as plain ints, 0 to 5 in the order expectedCount uses.
    const int letters = int(ElementSet::Letters);
    QTest::newRow("simple arrangements n3 k2") << 0 << letters << 3 << 2 << "AB AC BA BC CA CB";
    QTest::newRow("arrangements with repetition n2 k3") << 1 << letters << 2 << 3
                                                        << "AAA AAB ABA ABB BAA BAB BBA BBB";
    QTest::newRow("permutations n3") << 2 << letters << 3 << 3 << "ABC ACB BAC BCA CAB CBA";
    QTest::newRow("permutations with repetition n2") << 3 << letters << 2 << 2 << "AA AB BA BB";
    QTest::newRow("combinations n4 k2") << 4 << letters << 4 << 2 << "AB AC AD BC BD CD";
    QTest::newRow("combinations n5 k3") << 4 << letters << 5 << 3
                                        << "ABC ABD ABE ACD ACE ADE BCD BCE BDE CDE";
    QTest::newRow("combinations with repetition n3 k2") << 5 << letters << 3 << 2 << "AA AB AC BB BC CC";
    QTest::newRow("numbers, combinations n4 k2") << 4 << int(ElementSet::Numbers) << 4 << 2
                                                 << "12 13 14 23 24 34";
    // Colours come out as letters, numbers as digits from 1.
    QTest::newRow("colours are listed as letters") << 4 << int(ElementSet::Colours) << 3 << 2 << "AB AC BC";
    QTest::newRow("class 1, simple arrangements") << 0 << letters << 4 << 1 << "A B C D";
    QTest::newRow("class 1, with repetition") << 1 << letters << 4 << 1 << "A B C D";
    QTest::newRow("class 1, combinations") << 4 << letters << 4 << 1 << "A B C D";
    QTest::newRow("class 1, combinations with repetition") << 5 << letters << 4 << 1 << "A B C D";
    QTest::newRow("n 1, permutations") << 2 << letters << 1 << 1 << "A";
    QTest::newRow("n 1, permutations with repetition") << 3 << letters << 1 << 1 << "A";
    QTest::newRow("n 1, nine of the one element") << 1 << letters << 1 << 9 << "AAAAAAAAA";
    QTest::newRow("numbers, n 1 combinations with repetition k 9") << 5 << int(ElementSet::Numbers) << 1
                                                                    << 9 << "111111111";
}

void TestGeneration::sequences()
{
    QFETCH(int, kind);
    QFETCH(int, elements);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, expected);
    const Listing listing = generate({Kind(kind), ElementSet(elements), n, k});
    QCOMPARE(joined(listing.entries), expected);
    // These setups give no maxEntries, and every list here is complete.
    QVERIFY(!listing.full);
}

// Over the whole range, with no limit: as many groupings as the formula
// counts, each k of the first n letters, in strictly rising order, and none
// that its kind forbids. Only the right groupings can pass all of that.
void TestGeneration::everyKindYieldsItsCount()
{
    for (int kind = 0; kind < 6; ++kind) {
        // Kinds 0, 2 and 4 forbid repeats; kinds 4 and 5 must be in nondecreasing order.
        const bool withoutRepetition = kind == 0 || kind == 2 || kind == 4;
        const bool combination = kind >= 4;
        for (int n = 1; n <= 6; ++n) {
            // classRange gives the k this kind allows for this n.
            const auto [firstClass, lastClass] = classRange(kind, n);
            for (int k = firstClass; k <= lastClass; ++k) {
                const QByteArray where = "kind " + QByteArray::number(kind) + " n " + QByteArray::number(n)
                                         + " k " + QByteArray::number(k);
                ArrangementGenerator generator({Kind(kind), ElementSet::Letters, n, k});
                std::string previous;
                long long produced = 0;
                while (const Grouping *entry = generator.next()) {
                    const std::string text(entry->text());
                    QVERIFY2(int(text.size()) == k, where);
                    QVERIFY2(std::all_of(text.begin(), text.end(), [n](char c) { return c >= 'A' && c < 'A' + n; }),
                             where);
                    // previous starts empty, which every non-empty text beats; strict rise also
                    // rules out duplicates.
                    QVERIFY2(text > previous, where);
                    QVERIFY2(!withoutRepetition || !repeatsAnElement(text), where);
                    QVERIFY2(!combination || std::is_sorted(text.begin(), text.end()), where);
                    previous = text;
                    ++produced;
                }
                QVERIFY2(produced == expectedCount(kind, n, k), where);
            }
        }
    }
}

void TestGeneration::stopRule_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    // The limit on entries; listed and last are what it leaves, full whether it cut the list
    // short.
    QTest::addColumn<int>("maxEntries");
    QTest::addColumn<int>("listed");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("last");
    // 2^9 = 512 words, cut at 190; entry 189 in binary, A as 0 and B as 1, is 010111101,
    // ABABBBBAB.
    QTest::newRow("190 of 512") << 1 << 2 << 9 << 190 << 190 << true << "ABABBBBAB";
    // C(6, 3) = 20 combinations; the seventh is ACF after ABC ABD ABE ABF ACD ACE.
    QTest::newRow("area limit") << 4 << 6 << 3 << 7 << 7 << true << "ACF";
    QTest::newRow("exact fit is complete") << 4 << 4 << 2 << 6 << 6 << false << "CD";
    QTest::newRow("one short of the end") << 4 << 4 << 2 << 5 << 5 << true << "BD";
    // For permutations a limit equal to the 6 found still reports full; one more place does not.
    QTest::newRow("discarded candidates after the last meet the limit") << 2 << 3 << 3 << 6 << 6 << true
                                                                          << "CBA";
    QTest::newRow("room for one more is complete") << 2 << 3 << 3 << 7 << 6 << false << "CBA";
    // A limit of 0 here lists nothing and counts as full.
    QTest::newRow("no room lists nothing") << 1 << 3 << 2 << 0 << 0 << true << "";
}

void TestGeneration::stopRule()
{
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(int, maxEntries);
    QFETCH(int, listed);
    QFETCH(bool, full);
    QFETCH(QString, last);
    const Listing listing = generate({Kind(kind), ElementSet::Letters, n, k, maxEntries});
    QCOMPARE(int(listing.entries.size()), listed);
    QCOMPARE(listing.full, full);
    QCOMPARE(listing.entries.empty() ? QString() : QString::fromStdString(listing.entries.back()), last);
}

// A client 1008 pixels wide with an 8-pixel "Q": 126 character columns.
void TestGeneration::workedExampleListsFirst104Permutations()
{
    // Arguments: kind, elements, n, class position, character columns, narrow; permutations use k
    // = n = 6.
    const ListingPlan plan = PlanListing(Kind::Permutations, ElementSet::Letters, 6, 2, 126, false);
    QCOMPARE(plan.entriesPerRow, 8);
    const Listing listing = generate(plan.generation);
    // 8 a row for 13 rows gives 104 of the 720 permutations, so the list is full.
    QCOMPARE(int(listing.entries.size()), 104);
    QVERIFY(listing.full);
    QCOMPARE(QString::fromStdString(listing.entries.front()), QStringLiteral("ABCDEF"));
    QCOMPARE(QString::fromStdString(listing.entries.at(1)), QStringLiteral("ABCDFE"));
    QCOMPARE(QString::fromStdString(listing.entries.at(2)), QStringLiteral("ABCEDF"));
    // Index 103 is 4 · 24 + 7: A, then F, the fifth of BCDEF; 7 = 6 + 1 gives C; then B, then E
    // before D.
    QCOMPARE(QString::fromStdString(listing.entries.back()), QStringLiteral("AFCBED"));
}

void TestGeneration::plan_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("classPosition");
    QTest::addColumn<int>("charColumns");
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("entriesPerRow");
    QTest::addColumn<int>("maxEntries");
    QTest::addColumn<int>("count");
    // Each row expects maxEntries = entriesPerRow × 13 rows, or × 9 when narrow, at most 190: 8 ×
    // 13 = 104, 8 × 9 = 72, 6 × 13 = 78, 20 × 13 = 260 → 190.
    QTest::newRow("worked example, combinations") << 4 << 4 << 2 << 126 << false << 2 << 4 << 18 << 190 << 6;
    // For permutations the class position is ignored and k is n; elsewhere k is the class
    // position.
    QTest::newRow("permutations take k = n") << 2 << 6 << 2 << 126 << false << 6 << 8 << 8 << 104 << 720;
    QTest::newRow("small screen keeps 9 rows") << 2 << 6 << 2 << 126 << true << 6 << 8 << 8 << 72 << 720;
    QTest::newRow("class 9 needs 19 columns an entry") << 1 << 6 << 9 << 126 << false << 9 << 10 << 6 << 78
                                                       << 10077696;
    QTest::newRow("a wide window keeps its whole width") << 0 << 6 << 1 << 375 << false << 1 << 4 << 53 << 190
                                                         << 6;
    QTest::newRow("20 a row make 260 places, capped at 190") << 0 << 6 << 4 << 180 << false << 4 << 5 << 20
                                                             << 190 << 360;
    // C(3 + 9 − 1, 9) = C(11, 9) = 55, but no entry fits a row, so no entries are planned.
    QTest::newRow("no room in a row") << 5 << 3 << 9 << 18 << false << 9 << 10 << 0 << 0 << 55;
}

void TestGeneration::plan()
{
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(int, classPosition);
    QFETCH(int, charColumns);
    QFETCH(bool, narrow);
    const ListingPlan plan = PlanListing(Kind(kind), ElementSet::Letters, n, classPosition, charColumns, narrow);
    QTEST(plan.generation.k, "k");
    QTEST(plan.cellWidth, "cellWidth");
    QTEST(plan.entriesPerRow, "entriesPerRow");
    QTEST(plan.generation.maxEntries, "maxEntries");
    // The largest count here, 6^9 = 10,077,696, fits an int.
    QTEST(int(plan.count), "count");
}

// No widgets are used, so no application object is made.
QTEST_APPLESS_MAIN(TestGeneration)
#include "tst_generation.moc"
