/*
 * Checks the rank and unrank of groupings against the listings that ArrangementGenerator produces.
 * For each kind, n and class it walks the generated listing and requires GroupingRanker to map
 * each position to the listed grouping and back. It checks explain's steps against worked strings,
 * then counts each branch against the groupings actually listed before the one explained. It also
 * checks that OrderingCount and Orderings, taken over all combinations, give each arrangement
 * exactly once. valuesOf and lettersOf convert between letters and GroupingValues so that all
 * comparisons are made on text.
 */
#include "combinatorics/generation.h"
#include "combinatorics/orderings.h"
#include "combinatorics/ranking.h"
#include "support/classrange.h"
#include "support/testenvironment.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Letters A, B, ... stand for the values 1, 2, ...; "_" for a blank.
GroupingValues valuesOf(std::string_view letters)
{
    GroupingValues grouping;
    grouping.length = std::uint8_t(letters.size());
    // Each letter becomes its offset from A plus one, so A is 1 and F is 6, and a blank becomes 0;
    // only the first `length` values are written.
    for (std::size_t i = 0; i < letters.size(); ++i)
        grouping.values[i] = letters[i] == '_' ? 0 : std::uint8_t(letters[i] - 'A' + 1);
    return grouping;
}

std::string lettersOf(const GroupingValues &grouping)
{
    std::string letters;
    // Reads only the first `length` values, the inverse of valuesOf: "B_D" comes back from the
    // values 2, 0, 4.
    for (int i = 0; i < grouping.length; ++i) {
        const int value = grouping.values[std::size_t(i)];
        letters += value == 0 ? '_' : char('A' + value - 1);
    }
    return letters;
}

// "A__:10; BC_:3; BDE:1": the branches of each step, steps apart by "; ".
QString stepsText(const RankExplanation &explanation)
{
    QStringList steps;
    // An explanation with no steps gives the empty string, as the first grouping ABC expects, so
    // explain must hold no step without branches, or the join would leave stray "; ".
    for (const PlaceStep<GroupingValues> &step : explanation.steps) {
        QStringList branches;
        for (const PlaceBranch<GroupingValues> &branch : step.branches)
            branches.append(QStringLiteral("%1:%2").arg(QString::fromStdString(lettersOf(branch.beginning))).arg(branch.before));
        steps.append(branches.join(QLatin1Char(' ')));
    }
    return steps.join(QLatin1String("; "));
}

// A fixed sample of positions of a large listing: the first, the last and
// a few thousand spread over it by a fixed linear congruential sequence.
std::vector<std::int64_t> samplePositions(std::int64_t count)
{
    // The first and last positions are always included. Count must be positive, since it is the
    // modulus below.
    std::vector<std::int64_t> sample {1, count};
    std::uint64_t state = 12345;
    for (int i = 0; i < 3000; ++i) {
        // One step of a 64-bit linear congruential generator, wrapping modulo 2^64. Only the high
        // bits are kept, because the low bits of such a generator repeat with short periods; the
        // result lies in 1 to count.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        sample.push_back(std::int64_t((state >> 33) % std::uint64_t(count)) + 1);
    }
    // Sorted and free of duplicates so that the walk can advance one iterator as positions rise. A
    // duplicate would leave the iterator on a position already passed, and the final check would
    // fail.
    std::sort(sample.begin(), sample.end());
    sample.erase(std::unique(sample.begin(), sample.end()), sample.end());
    return sample;
}

// Listings of at most this many groupings are checked at every position. Larger ones are still
// generated in full, so that positions count correctly, but are checked only at the sampled
// positions.
constexpr std::int64_t WholeWalkLimit = 1000000;

} // namespace

class TestRanking : public QObject
{
    Q_OBJECT

private slots:
    void rankAndUnrankFollowTheListing();
    void explanations_data();
    void explanations();
    void everyBranchCountsTheGroupingsThatBeginSo();
    void orderings_data();
    void orderings();
    void orderingsOfTheCombinationsAreTheArrangements();

private:
    TestEnvironment m_environment;
};

// Every grouping of every kind, n and k the window allows, walked in the
// generation's order: the grouping at position p unranks from p and ranks
// back to p. Above a million groupings only a fixed sample is ranked, but
// the walk still reaches each sampled position in the generation's order.
void TestRanking::rankAndUnrankFollowTheListing()
{
    // Counts the listings above WholeWalkLimit. 5^9 = 1,953,125, 6^8 = 1,679,616 and 6^9 =
    // 10,077,696 exceed it, while 5^8 = 390,625 does not, hence 3 at the end.
    int sampledListings = 0;
    for (int kind = 0; kind < 6; ++kind) {
        for (int n = 1; n <= 6; ++n) {
            const auto [firstClass, lastClass] = classRange(kind, n);
            for (int k = firstClass; k <= lastClass; ++k) {
                const GroupingRanker ranker(Kind(kind), n, k);
                // The ranker's count must agree with ArrangementCount before any position is
                // trusted.
                QCOMPARE(ranker.count(), std::int64_t(ArrangementCount(Kind(kind), n, k)));
                const bool whole = ranker.count() <= WholeWalkLimit;
                const std::vector<std::int64_t> sample = whole ? std::vector<std::int64_t>() : samplePositions(ranker.count());
                sampledListings += whole ? 0 : 1;
                auto nextSampled = sample.begin();

                ArrangementGenerator generator({Kind(kind), ElementSet::Letters, n, k});
                std::int64_t position = 0;
                // Positions are 1-based: the first grouping the generator yields is position 1.
                while (const Grouping *entry = generator.next()) {
                    ++position;
                    if (!whole) {
                        // Because positions rise by one and the sample is sorted, each sampled
                        // position is met exactly once, and the iterator moves on only then.
                        if (nextSampled == sample.end() || *nextSampled != position)
                            continue;
                        ++nextSampled;
                    }
                    const GroupingValues listed = valuesOf(entry->text());
                    const GroupingValues unranked = ranker.unrank(position);
                    const std::int64_t ranked = ranker.rank(listed);
                    // Three checks: unrank gives the listed grouping, rank of the listed grouping
                    // gives its position, and rank undoes unrank.
                    if (unranked != listed || ranked != position || ranker.rank(unranked) != position) {
                        QFAIL(qPrintable(QStringLiteral("kind %1 n %2 k %3: %4 listed at %5, unranked %6, ranked %7")
                                             .arg(kind).arg(n).arg(k).arg(QString::fromStdString(std::string(entry->text())))
                                             .arg(position).arg(QString::fromStdString(lettersOf(unranked))).arg(ranked)));
                    }
                }
                // The generator must yield exactly count groupings, and every sampled position
                // must have been reached.
                QCOMPARE(position, ranker.count());
                QVERIFY(nextSampled == sample.end());
            }
        }
    }
    // Arrangements with repetition of 5 in class 9, of 6 in classes 8 and 9.
    QCOMPARE(sampledListings, 3);
}

// The position column is checked twice, against explain's position and against rank.
void TestRanking::explanations_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("grouping");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("count");
    // "A _ _: 10 before it; B C _: 3 before it; B D E: 1 before it; so BDF
    // is number 15 of 20".
    QTest::newRow("worked example: BDF, combinations of 6 in class 3")
        << 4 << 6 << 3 << "BDF" << "A__:10; BC_:3; BDE:1" << qint64(15) << qint64(20);
    QTest::newRow("the first grouping has nothing before it") << 4 << 6 << 3 << "ABC" << "" << qint64(1) << qint64(20);
    // DEF: C(5,2) = 10 begin with A, C(4,2) = 6 with B and C(3,2) = 3 with C, 19 in all, so DEF is
    // 20. After D, E is the smallest choice left, so no further step appears.
    QTest::newRow("the last combination") << 4 << 6 << 3 << "DEF" << "A__:10 B__:6 C__:3" << qint64(20) << qint64(20);
    // Groupings beginning with A and with B each take 3 places (AB, AC, AD and so on), 6 in all.
    // Nothing comes before A in the second place, so CA is 7 of 4 x 3 = 12.
    QTest::newRow("arrangements skip the elements already placed: CA")
        << 0 << 4 << 2 << "CA" << "A_:3 B_:3" << qint64(7) << qint64(12);
    // 3 for each of A, B and C gives 9, and then DA gives 1; D is skipped in the second place, so
    // DB is 11.
    QTest::newRow("arrangements: DB skips the placed D") << 0 << 4 << 2 << "DB" << "A_:3 B_:3 C_:3; DA:1" << qint64(11)
                                                         << qint64(12);
    // BAB read as the binary number 101 is 5, so 5 groupings come before it: A__ gives 2^2 = 4 and
    // BAA gives 1.
    QTest::newRow("with repetition, as a number in base n: BAB") << 1 << 2 << 3 << "BAB" << "A__:4; BAA:1"
                                                                 << qint64(6) << qint64(8);
    // The 2 + 2 permutations beginning with A and with B come first, so CAB is 5 of 3! = 6.
    QTest::newRow("permutations: CAB") << 2 << 3 << 3 << "CAB" << "A__:2 B__:2" << qint64(5) << qint64(6);
    // With n 2 and class 2 the listing holds 4 groupings; the 2 beginning with A come first, so BA
    // is 3.
    QTest::newRow("permutations with repetition: BA") << 3 << 2 << 2 << "BA" << "A_:2" << qint64(3) << qint64(4);
    // The listing is AA AB AC BB BC CC. The second place starts at B, the value on its left, so
    // only BB comes before BC there, and BC is 5.
    QTest::newRow("combinations with repetition start at the value on the left: BC")
        << 5 << 3 << 2 << "BC" << "A_:3; BB:1" << qint64(5) << qint64(6);
    // Each place below the last F: 5 x 6^(8 - place) groupings.
    QTest::newRow("the last of the largest listing")
        << 1 << 6 << 9 << "FFFFFFFFF"
        << "A________:1679616 B________:1679616 C________:1679616 D________:1679616 E________:1679616; "
           "FA_______:279936 FB_______:279936 FC_______:279936 FD_______:279936 FE_______:279936; "
           "FFA______:46656 FFB______:46656 FFC______:46656 FFD______:46656 FFE______:46656; "
           "FFFA_____:7776 FFFB_____:7776 FFFC_____:7776 FFFD_____:7776 FFFE_____:7776; "
           "FFFFA____:1296 FFFFB____:1296 FFFFC____:1296 FFFFD____:1296 FFFFE____:1296; "
           "FFFFFA___:216 FFFFFB___:216 FFFFFC___:216 FFFFFD___:216 FFFFFE___:216; "
           "FFFFFFA__:36 FFFFFFB__:36 FFFFFFC__:36 FFFFFFD__:36 FFFFFFE__:36; "
           "FFFFFFFA_:6 FFFFFFFB_:6 FFFFFFFC_:6 FFFFFFFD_:6 FFFFFFFE_:6; "
           "FFFFFFFFA:1 FFFFFFFFB:1 FFFFFFFFC:1 FFFFFFFFD:1 FFFFFFFFE:1"
        << qint64(10077696) << qint64(10077696);
}

void TestRanking::explanations()
{
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, grouping);
    // The explanation and rank are both computed from the same grouping, so their positions must
    // agree.
    const GroupingRanker ranker(Kind(kind), n, k);
    const RankExplanation explanation = ranker.explain(valuesOf(grouping.toStdString()));
    QTEST(stepsText(explanation), "steps");
    QTEST(qint64(explanation.position), "position");
    QTEST(qint64(explanation.count), "count");
    QTEST(qint64(ranker.rank(valuesOf(grouping.toStdString()))), "position");
}

// For every grouping of the small listings, each branch of its explanation
// counts exactly the listed groupings that begin as the branch shows, and
// the branches add up to the groupings listed before it.
void TestRanking::everyBranchCountsTheGroupingsThatBeginSo()
{
    for (int kind = 0; kind < 6; ++kind) {
        for (const auto &[n, k] : {std::pair {4, 3}, std::pair {5, 2}, std::pair {3, 4}}) {
            const auto [firstClass, lastClass] = classRange(kind, n);
            // Clamped into the kind's class window: for n 3 and k 4, simple combinations fall back
            // to the largest class the window allows.
            const int classSize = std::clamp(k, firstClass, lastClass);
            std::vector<std::string> listing;
            ArrangementGenerator generator({Kind(kind), ElementSet::Letters, n, classSize});
            while (const Grouping *entry = generator.next())
                listing.emplace_back(entry->text());

            const GroupingRanker ranker(Kind(kind), n, classSize);
            for (std::size_t i = 0; i < listing.size(); ++i) {
                const RankExplanation explanation = ranker.explain(valuesOf(listing[i]));
                std::int64_t sum = 0;
                for (const PlaceStep<GroupingValues> &step : explanation.steps) {
                    for (const PlaceBranch<GroupingValues> &branch : step.branches) {
                        // The prefix runs up to and including the branched place, with the
                        // trailing blanks dropped: "BC_" at place 1 gives "BC".
                        const std::string prefix = lettersOf(branch.beginning).substr(0, std::size_t(step.place) + 1);
                        // Only groupings listed before index i are counted, so each branch counts
                        // what precedes the explained grouping.
                        const auto beginsSo = std::count_if(listing.begin(), listing.begin() + std::ptrdiff_t(i),
                                                            [&](const std::string &e) { return e.starts_with(prefix); });
                        QCOMPARE(branch.before, std::int64_t(beginsSo));
                        sum += branch.before;
                    }
                }
                // The branches must add up to i, the number of groupings before it, and its
                // position is one more.
                QCOMPARE(sum, std::int64_t(i));
                QCOMPARE(explanation.position, std::int64_t(i) + 1);
            }
        }
    }
}

void TestRanking::orderings_data()
{
    QTest::addColumn<QString>("grouping");
    QTest::addColumn<int>("limit");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("orders");
    QTest::newRow("a combination of 3 stands for 3! arrangements") << "BDF" << 10 << qint64(6)
                                                                   << "BDF BFD DBF DFB FBD FDB";
    QTest::newRow("equal elements change places unseen") << "AAB" << 10 << qint64(3) << "AAB ABA BAA";
    QTest::newRow("one element alone has one order") << "AAAAAAAAA" << 10 << qint64(1) << "AAAAAAAAA";
    // 9! = 362,880 divided by 2! 2! 2! = 8 gives 45,360. The limit of 3 keeps only the first
    // orders, which the data expects in ascending letter order.
    QTest::newRow("9! / (2! 2! 2!), the first three") << "AABBCCDEF" << 3 << qint64(45360)
                                                      << "AABBCCDEF AABBCCDFE AABBCCEDF";
    QTest::newRow("5! for the largest simple combination") << "ABCDE" << 2 << qint64(120) << "ABCDE ABCED";
}

void TestRanking::orderings()
{
    QFETCH(QString, grouping);
    QFETCH(int, limit);
    const GroupingValues values = valuesOf(grouping.toStdString());
    QTEST(qint64(OrderingCount(values)), "count");
    QStringList orders;
    // Orderings yields at most `limit` orders.
    for (const GroupingValues &order : Orderings(values, std::size_t(limit)))
        orders.append(QString::fromStdString(lettersOf(order)));
    QTEST(orders.join(QLatin1Char(' ')), "orders");
}

// The orders of all simple combinations are the simple arrangements, and
// those of all combinations with repetition the arrangements with
// repetition, each met once.
void TestRanking::orderingsOfTheCombinationsAreTheArrangements()
{
    const std::pair<Kind, Kind> kinds[] = {{Kind::SimpleCombinations, Kind::SimpleArrangements},
                                           {Kind::CombinationsWithRepetition, Kind::ArrangementsWithRepetition}};
    for (const auto &[combinations, arrangements] : kinds) {
        for (const auto &[n, k] : {std::pair {4, 3}, std::pair {6, 2}, std::pair {3, 5}}) {
            // Skips the pair (3, 5), where a simple combination of 3 elements cannot have class 5.
            if (combinations == Kind::SimpleCombinations && k >= n)
                continue;
            std::set<std::string> expected;
            ArrangementGenerator all({arrangements, ElementSet::Letters, n, k});
            while (const Grouping *entry = all.next())
                expected.emplace(entry->text());

            // A multiset, so that an order met twice raises met.size above expected.size instead
            // of vanishing.
            std::multiset<std::string> met;
            std::int64_t counted = 0;
            ArrangementGenerator generator({combinations, ElementSet::Letters, n, k});
            while (const Grouping *entry = generator.next()) {
                const GroupingValues combination = valuesOf(entry->text());
                counted += OrderingCount(combination);
                // 1000 exceeds every ordering count here: at most 3! = 6 for simple combinations,
                // and 5!/(2! 2!) = 30 for class 5 with repetition. So every order is met.
                for (const GroupingValues &order : Orderings(combination, 1000))
                    met.insert(lettersOf(order));
            }
            // The sum of the ordering counts must equal the number of arrangements, and the met
            // orders must equal the arrangements one by one, both being sorted.
            QCOMPARE(counted, std::int64_t(expected.size()));
            QCOMPARE(met.size(), expected.size());
            QVERIFY(std::equal(met.begin(), met.end(), expected.begin(), expected.end()));
        }
    }
}

QTEST_APPLESS_MAIN(TestRanking)
#include "tst_ranking.moc"
