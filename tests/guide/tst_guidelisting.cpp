/*
 * Tables for Guide::listingOffer and Guide::anagramOffer, which take the case the guide computed
 * and return what the windows can list in its place. Each kind row gives the asked kind, n and k,
 * the case actually listed, whether it was listed as asked, which of the window's limits were
 * passed and the class maximum for the listed n. The anagram rows give letter multiplicities and
 * the trimmed list expected, or no offer at all. The tests run without a QApplication.
 */
#include "guide/listingoffer.h"

#include <QTest>

using namespace Guide;

// Lets Kind serve as a QFETCH column type.
Q_DECLARE_METATYPE(Kind)

// The window's limits, as its kind list and controls have them: n from 1 to
// 6; the class up to 9 for the kinds with repetition and up to n − 1 for the
// others (1 where n is 1); the permutations' class is n.
class TestGuideListing : public QObject
{
    Q_OBJECT

private slots:
    void offer_data();
    void offer();
    void anagramOffer_data();
    void anagramOffer();
};

void TestGuideListing::offer_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<Kind>("listedKind");
    QTest::addColumn<int>("listedN");
    QTest::addColumn<int>("listedK");
    QTest::addColumn<bool>("asAsked");
    QTest::addColumn<bool>("elementsBeyond");
    QTest::addColumn<bool>("classBeyond");
    QTest::addColumn<int>("classMaximum");

    const Kind a0 = Kind::SimpleArrangements, a1 = Kind::ArrangementsWithRepetition, p2 = Kind::Permutations,
               p3 = Kind::PermutationsWithRepetition, c4 = Kind::SimpleCombinations,
               c5 = Kind::CombinationsWithRepetition;
    QTest::newRow("simple arrangements 4 class 3 as asked") << a0 << 4 << 3 << a0 << 4 << 3 << true << false << false << 3;
    // n of 8 falls to the window's 6; the class maximum is then 5, n − 1 of the listed n rather
    // than of the asked one.
    QTest::newRow("a podium from 8 runners: n brought to 6") << a0 << 8 << 3 << a0 << 6 << 3 << false << true << false << 5;
    // A class equal to n turns simple arrangements into permutations, still as asked: 5!/(5 − 5)!
    // = 5!.
    QTest::newRow("simple arrangements of all 5 listed as the permutations of 5")
        << a0 << 5 << 5 << p2 << 5 << 5 << true << false << false << 5;
    // Both the kind change and the cap apply: permutations of 6, with the class following n down
    // to 6.
    QTest::newRow("simple arrangements of all 8: the permutations of 6")
        << a0 << 8 << 8 << p2 << 6 << 6 << false << true << false << 6;
    QTest::newRow("simple arrangements of 1 in class 1 as asked") << a0 << 1 << 1 << a0 << 1 << 1 << true << false << false << 1;
    QTest::newRow("PIN codes of 10 digits: n brought to 6") << a1 << 10 << 4 << a1 << 6 << 4 << false << true << false << 9;
    // Only the class passes its limit, 12 against 9, so only classBeyondWindow is set.
    QTest::newRow("a coin tossed 12 times: class brought to 9") << a1 << 2 << 12 << a1 << 2 << 9 << false << false << true << 9;
    QTest::newRow("6^9 the largest list, as asked") << a1 << 6 << 9 << a1 << 6 << 9 << true << false << false << 9;
    QTest::newRow("99^99: both brought down") << a1 << 99 << 99 << a1 << 6 << 9 << false << true << true << 9;
    QTest::newRow("permutations of 6 as asked") << p2 << 6 << 6 << p2 << 6 << 6 << true << false << false << 6;
    QTest::newRow("permutations of 99: of 6, the class follows n")
        << p2 << 99 << 99 << p2 << 6 << 6 << false << true << false << 6;
    QTest::newRow("n^n of 7: of 6") << p3 << 7 << 7 << p3 << 6 << 6 << false << true << false << 6;
    // A class of 4 with n of 4 is past n − 1 for simple combinations, so it drops to 3; unlike
    // arrangements, there is no change of kind.
    QTest::newRow("combinations of all 4: class past n − 1") << c4 << 4 << 4 << c4 << 4 << 3 << false << false << true << 3;
    QTest::newRow("a team of 5 from 12: n brought to 6") << c4 << 12 << 5 << c4 << 6 << 5 << false << true << false << 5;
    // n falls to 6 first, and the class is then limited by the new n: 6 − 1 = 5.
    QTest::newRow("C(99, 49): both brought down") << c4 << 99 << 49 << c4 << 6 << 5 << false << true << true << 5;
    QTest::newRow("combinations of 1 in class 1 as asked") << c4 << 1 << 1 << c4 << 1 << 1 << true << false << false << 1;
    // With repetition the class maximum stays at 9 whatever n is, here 4.
    QTest::newRow("ice cream: 3 scoops from 4 flavours as asked") << c5 << 4 << 3 << c5 << 4 << 3 << true << false << false << 9;
    QTest::newRow("combinations with repetition class 10: brought to 9")
        << c5 << 6 << 10 << c5 << 6 << 9 << false << false << true << 9;
}

void TestGuideListing::offer()
{
    QFETCH(Kind, kind);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(Kind, listedKind);
    QFETCH(int, listedN);
    QFETCH(int, listedK);
    QFETCH(bool, asAsked);
    QFETCH(bool, elementsBeyond);
    QFETCH(bool, classBeyond);
    QFETCH(int, classMaximum);

    // listingOffer takes a KindCase built in braces as kind, n, k.
    const ListingOffer offer = listingOffer({kind, n, k});
    QCOMPARE(offer.listed, (KindCase{listedKind, listedN, listedK}));
    QCOMPARE(offer.asAsked, asAsked);
    QCOMPARE(offer.elementsBeyondWindow, elementsBeyond);
    QCOMPARE(offer.classBeyondWindow, classBeyond);
    QCOMPARE(offer.classMaximum, classMaximum);
}

void TestGuideListing::anagramOffer_data()
{
    QTest::addColumn<QList<int>>("multiplicities");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QList<int>>("listed");
    QTest::addColumn<bool>("asAsked");

    // Eleven and twelve letters are listed as asked; the rows with 13 or more show trimming down
    // to 12 letters in total.
    QTest::newRow("MISSISSIPPI, 11 letters, as asked") << QList<int>{1, 4, 4, 2} << true << QList<int>{1, 4, 4, 2} << true;
    QTest::newRow("12 different letters as asked") << QList<int>(12, 1) << true << QList<int>(12, 1) << true;
    QTest::newRow("2 letters, the fewest, as asked") << QList<int>{1, 1} << true << QList<int>{1, 1} << true;
    // A single letter gives no offer, and the row's listed and asAsked columns are then never
    // read.
    QTest::newRow("a single letter: nothing to list") << QList<int>{1} << false << QList<int>{} << false;
    // 5 + 4 + 4 = 13: one copy comes off the first of the most frequent letters, giving {4, 4, 4}.
    QTest::newRow("13 letters: a copy off the first of the most frequent")
        << QList<int>{5, 4, 4} << true << QList<int>{4, 4, 4} << false;
    // 7 + 7 = 14: copies come off the two equal letters in turn, giving {6, 6}.
    QTest::newRow("14 letters: copies off the most frequent in turn")
        << QList<int>{7, 7} << true << QList<int>{6, 6} << false;
    QTest::newRow("13 letters: the less frequent letter kept") << QList<int>{3, 10} << true << QList<int>{3, 9} << false;
    QTest::newRow("one letter 20 times: 12 times") << QList<int>{20} << true << QList<int>{12} << false;
    QTest::newRow("13 different letters: the last goes") << QList<int>(13, 1) << true << QList<int>(12, 1) << false;
    // 12 + 2 + 3 = 17 letters: the two letters past the twelfth go whole, copies and all, rather
    // than copies of the most frequent.
    QTest::newRow("14 different letters: the last two go with their copies")
        << (QList<int>(12, 1) << 2 << 3) << true << QList<int>(12, 1) << false;
}

void TestGuideListing::anagramOffer()
{
    QFETCH(QList<int>, multiplicities);
    QFETCH(bool, offered);
    QFETCH(QList<int>, listed);
    QFETCH(bool, asAsked);

    // Passes the QList's storage as a pointer and size pair, the contiguous view that anagramOffer
    // takes.
    const auto offer = Guide::anagramOffer({multiplicities.constData(), std::size_t(multiplicities.size())});
    QCOMPARE(offer.has_value(), offered);
    // Rows with no offer stop here, before the optional is dereferenced.
    if (!offer)
        return;
    QCOMPARE(offer->listed, std::vector<int>(listed.begin(), listed.end()));
    QCOMPARE(offer->asAsked, asAsked);
}

QTEST_APPLESS_MAIN(TestGuideListing)
#include "tst_guidelisting.moc"
