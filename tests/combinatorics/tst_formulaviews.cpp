/*
 * Checks three regrouped views of the groupings (order forgotten, stars and bars, Pascal's split)
 * and the folded list, against the same groupings enumerated by plain loops in sequences and
 * regrouped by hand. Each view is read by 1-based position: textOf spells an entry through the
 * view's alphabet, readEntry maps typed text back to its position, and compareBlocks checks
 * blockOf, blockCount and onBand against the expected block sizes. The English translator
 * installed in initTestCase supplies the plural forms the summaries and captions are compared
 * with.
 */
#include "combinatorics/orderforgottensource.h"
#include "combinatorics/pascalsplitsource.h"
#include "combinatorics/starsandbarssource.h"
#include "common/translations.h"
#include "localisation/texttables.h"
#include "listing/foldedsource.h"
#include "listing/rankwording.h"

#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

// The regrouped views of the groupings, each against the groupings
// enumerated here by plain loops and regrouped by hand: every case up to
// n = 6 and class 4.

namespace {

// The locale every view and wording in this file is built with, so the expected strings are the
// English ones.
const QLocale English(QLocale::English, QLocale::UnitedStates);

// Every sequence of k letters of the first n, in lexicographic order; with
// `distinct`, only those without a repeat, with `rising`, only those whose
// letters never fall.
std::vector<std::string> sequences(int n, int k, bool distinct, bool rising)
{
    std::vector<std::string> all;
    std::string word(std::size_t(k), 'A');
    // A word of k = 0 is pushed once as the empty string and the loop returns at once, since place
    // starts at −1.
    while (true) {
        const bool repeats = std::set<char>(word.begin(), word.end()).size() < word.size();
        const bool falls = !std::is_sorted(word.begin(), word.end());
        // A repeat shows as a set of letters smaller than the word, a fall as an unsorted word.
        // With both flags set, AB passes while AA and BA fail, which leaves the combinations.
        if (!(distinct && repeats) && !(rising && falls))
            all.push_back(word);
        // An odometer in base n: the rightmost place not yet at the last letter is raised and
        // every place after it goes back to 'A'. For n = 2, k = 2 this gives AA, AB, BA, BB; then
        // every place holds B, place reaches −1 and the list is returned.
        int place = k - 1;
        while (place >= 0 && word[std::size_t(place)] == char('A' + n - 1))
            word[std::size_t(place--)] = 'A';
        if (place < 0)
            return all;
        ++word[std::size_t(place)];
    }
}

QString textOf(const ListingSource &source, std::int64_t position)
{
    QString text;
    // Each symbol is an index into the alphabet's characters, each taken as one UCS-4 code point.
    const SymbolString entry = source.entry(position);
    for (const std::uint8_t symbol : entry.view())
        text += QString::fromUcs4(&source.alphabet().characters.at(symbol), 1);
    return text;
}

// The number of the block of each position, and where it starts, as the
// source says them, checked against its own block list.
void compareBlocks(const ListingSource &source, const std::vector<std::int64_t> &expectedSizes)
{
    // Positions run from 1 over the blocks in order; for each one blockOf must give the block's
    // 1-based number, its first position (the current one less its offset i) and its size. For
    // sizes {3, 2}, positions 1–3 report block 1 starting at 1 and positions 4–5 block 2 starting
    // at 4, and count() must then be 5.
    QCOMPARE(source.blockCount(), std::int64_t(expectedSizes.size()));
    std::int64_t position = 1;
    for (std::size_t block = 0; block < expectedSizes.size(); ++block) {
        for (std::int64_t i = 0; i < expectedSizes[block]; ++i, ++position) {
            const EntryBlock found = source.blockOf(position);
            QCOMPARE(found.number, std::int64_t(block) + 1);
            QCOMPARE(found.first, position - i);
            QCOMPARE(found.size, expectedSizes[block]);
            // Every other block on a band, the first on none.
            QCOMPARE(source.onBand(position), block % 2 == 1);
        }
    }
    QCOMPARE(position - 1, source.count());
}

// One row per n from 1 to 6 and k from 1 to 4; with classUpToN, k also stops at n, so n = 2 gives
// only k = 1 and 2. Stars and bars takes k above n, Pascal's split does not.
void casesUpToSixAndFour(bool classUpToN)
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    for (int n = 1; n <= 6; ++n) {
        for (int k = 1; k <= (classUpToN ? std::min(n, 4) : 4); ++k)
            QTest::addRow("n=%d k=%d", n, k) << n << k;
    }
}

} // namespace

class TestFormulaViews : public QObject
{
    Q_OBJECT

private slots:
    // The English translation, which holds the plural forms.
    void initTestCase();
    void orderForgottenRegroupsTheArrangements_data();
    void orderForgottenRegroupsTheArrangements();
    void orderForgottenSaysHowTheBlocksDivide_data();
    void orderForgottenSaysHowTheBlocksDivide();
    void starsAndBarsCodes_data();
    void starsAndBarsCodes();
    void starsAndBarsWorkedExample();
    void pascalSplitsByTheLastElement_data();
    void pascalSplitsByTheLastElement();
    void pascalSplitCounts_data();
    void pascalSplitCounts();
    void blockCaptionNamesTheBlock();
    void foldedListIsTheListWithItsDivision();

private:
    // A member because the application holds the installed translator by pointer, so it has to
    // outlive every test.
    QTranslator m_english;
};

void TestFormulaViews::initTestCase()
{
    // If this fails, initTestCase fails and no test of the class runs.
    QVERIFY(Translations::load(m_english, Language::English));
    QCoreApplication::installTranslator(&m_english);
}

void TestFormulaViews::orderForgottenRegroupsTheArrangements_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    for (const Kind kind : {Kind::SimpleArrangements, Kind::ArrangementsWithRepetition}) {
        for (int n = 1; n <= 6; ++n) {
            for (int k = 1; k <= 4; ++k) {
                // Simple arrangements need k ≤ n, so for them k stops at n; with repetition every
                // k up to 4 is kept.
                if (kind == Kind::SimpleArrangements && k > n)
                    continue;
                QTest::addRow("%s n=%d k=%d", kind == Kind::SimpleArrangements ? "simple" : "repetition", n, k)
                    << int(kind) << n << k;
            }
        }
    }
}

// Each arrangement goes to the block of its letters sorted; the blocks in
// the order of those sorted letters, each block's arrangements in
// lexicographic order.
void TestFormulaViews::orderForgottenRegroupsTheArrangements()
{
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(int, k);
    // The map orders the blocks by their sorted letters, and each vector keeps its arrangements in
    // the lexicographic order sequences gives. For n = 2, k = 2 with repetition: AA {AA}, AB {AB,
    // BA}, BB {BB}, so the expected list is AA, AB, BA, BB with sizes 1, 2, 1.
    std::map<std::string, std::vector<std::string>> blocks;
    for (const std::string &arrangement : sequences(n, k, Kind(kind) == Kind::SimpleArrangements, false)) {
        std::string set = arrangement;
        std::sort(set.begin(), set.end());
        blocks[set].push_back(arrangement);
    }
    std::vector<std::string> expected;
    std::vector<std::int64_t> sizes;
    for (const auto &[set, orders] : blocks) {
        expected.insert(expected.end(), orders.begin(), orders.end());
        sizes.push_back(std::int64_t(orders.size()));
    }

    const OrderForgottenSource view(Kind(kind), n, k, ElementSet::Letters, English);
    QCOMPARE(view.count(), std::int64_t(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto position = std::int64_t(i) + 1;
        QCOMPARE(textOf(view, position), QString::fromStdString(expected[i]));
        // Go to finds each arrangement typed at its place in this view.
        const TypedEntry typed = view.readEntry(QString::fromStdString(expected[i]).toStdU32String());
        // The fault text the view gives for an unreadable entry is shown when the check fails.
        QVERIFY2(typed.ok(), qPrintable(typed.fault));
        QCOMPARE(typed.position, position);
    }
    compareBlocks(view, sizes);
}

void TestFormulaViews::orderForgottenSaysHowTheBlocksDivide_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("folded");
    QTest::addColumn<QString>("caption");
    // 360 = 6 × 5 × 4 × 3 arrangements over 4! = 24 orders gives C(6, 4) = 15 sets; the sets in
    // order begin ABCD, ABCE, ABCF, so block 3 is ABCF. With repetition, 27 = 3^3 arrangements
    // fall into C(5, 3) = 10 sets, the third AAC with its 3 orders AAC, ACA, CAA.
    QTest::addRow("simple, 6 in class 4")
        << int(Kind::SimpleArrangements) << 6 << 4 << QStringLiteral("15 sets of 4 elements, 24 orders each")
        << QStringLiteral("360 ÷ 4! = 15") << QStringLiteral("block 3 of 15: 24 orders of A B C F");
    QTest::addRow("simple, one set") << int(Kind::SimpleArrangements) << 3 << 3
                                     << QStringLiteral("1 set of 3 elements, 6 orders each")
                                     << QStringLiteral("6 ÷ 3! = 1") << QStringLiteral("block 1 of 1: 6 orders of A B C");
    QTest::addRow("repetition, 3 in class 3")
        << int(Kind::ArrangementsWithRepetition) << 3 << 3
        << QStringLiteral("10 sets of 3 elements, in blocks of different sizes: AAA has 1 order, ABC has 6 orders")
        << QStringLiteral("27 arrangements fold into 10 sets of different sizes: no one division gives their count")
        << QStringLiteral("block 3 of 10: 3 orders of A A C");
    QTest::addRow("repetition, one element")
        << int(Kind::ArrangementsWithRepetition) << 1 << 2 << QStringLiteral("1 set of 2 elements, 1 order each")
        << QStringLiteral("1 ÷ 1 = 1")
        << QStringLiteral("block 1 of 1: 1 order of A A");
}

void TestFormulaViews::orderForgottenSaysHowTheBlocksDivide()
{
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, summary);
    QFETCH(QString, folded);
    QFETCH(QString, caption);
    const OrderForgottenSource view(Kind(kind), n, k, ElementSet::Letters, English);
    const RankWording wording(view.alphabet(), English, WordingFormat::Plain);
    QCOMPARE(view.viewSummary(wording), summary);
    QCOMPARE(view.foldedSummary(wording), folded);
    // The caption of the third block, or of the only one.
    const std::int64_t block = std::min<std::int64_t>(3, view.blockCount());
    std::int64_t position = 1;
    while (view.blockOf(position).number < block)
        ++position;
    QCOMPARE(view.blockCaption(position, wording), caption);
}

void TestFormulaViews::starsAndBarsCodes_data()
{
    casesUpToSixAndFour(false);
}

// A grouping's code: for each element in turn a star for each time it is
// taken, a bar between two elements.
void TestFormulaViews::starsAndBarsCodes()
{
    QFETCH(int, n);
    QFETCH(int, k);
    // Rising words with repeats allowed are the groupings this view lists, one per choice with
    // repetition.
    const std::vector<std::string> groupings = sequences(n, k, false, true);
    const StarsAndBarsSource view(n, k, ElementSet::Letters, English);
    QCOMPARE(view.count(), std::int64_t(groupings.size()));
    std::set<QString> codes;
    for (std::size_t i = 0; i < groupings.size(); ++i) {
        QString code;
        // For AAC with n = 3: A twice gives ★★, a bar, B none, a bar, C once gives ★, so ★★||★: n
        // − 1 bars and k stars, 3 + 3 − 1 = 5 characters.
        for (char element = 'A'; element < char('A' + n); ++element) {
            if (element > 'A')
                code += QLatin1Char('|');
            code += QString(int(std::count(groupings[i].begin(), groupings[i].end(), element)), QChar(0x2605));
        }
        QCOMPARE(code.size(), n + k - 1);
        codes.insert(code);
        const QString grouping = QString::fromStdString(groupings[i]);
        QCOMPARE(textOf(view, std::int64_t(i) + 1), grouping + QLatin1Char(' ') + code);
        QCOMPARE(view.readEntry(grouping.toStdU32String()).position, std::int64_t(i) + 1);
    }
    // Every code is another choice of the stars' places.
    QCOMPARE(codes.size(), groupings.size());
    // This view lists without blocks.
    QCOMPARE(view.blockCount(), 0);
}

// The example of the view's help: three elements in class 3.
void TestFormulaViews::starsAndBarsWorkedExample()
{
    const StarsAndBarsSource view(3, 3, ElementSet::Letters, English);
    const RankWording wording(view.alphabet(), English, WordingFormat::Plain);
    // The position is looked up, not assumed, so the checks below follow wherever the view places
    // AAC.
    const std::int64_t position = view.readEntry(U"AAC").position;
    QCOMPARE(textOf(view, position), QStringLiteral("AAC ★★||★"));
    QCOMPARE(view.viewSummary(wording), QStringLiteral("C(3 + 3 − 1, 3) = C(5, 3) = 10: 3 stars among 5 places"));
    QCOMPARE(view.moreAbout(position, wording).value(0),
             QStringLiteral("AAC reads ★★||★: its stars stand in places 1, 2, 5 of the 5."));
    // Colours are written by their initials beside the code.
    const StarsAndBarsSource colours(2, 2, ElementSet::Colours, English);
    // With two elements in class 2 the rising words are AA, AB, BB, so position 2 is the one that
    // takes each element once.
    QCOMPARE(textOf(colours, 2), QStringLiteral("WY ★|★"));
}

void TestFormulaViews::pascalSplitsByTheLastElement_data()
{
    casesUpToSixAndFour(true);
}

// The combinations that hold the last letter, then those without it, each
// part in lexicographic order.
void TestFormulaViews::pascalSplitsByTheLastElement()
{
    QFETCH(int, n);
    QFETCH(int, k);
    // The highest letter in use, 'D' for n = 4.
    const char last = char('A' + n - 1);
    std::vector<std::string> holding;
    std::vector<std::string> without;
    for (const std::string &combination : sequences(n, k, true, true))
        (combination.find(last) != std::string::npos ? holding : without).push_back(combination);
    std::vector<std::string> expected = holding;
    expected.insert(expected.end(), without.begin(), without.end());

    const PascalSplitSource view(n, k, ElementSet::Letters, English);
    QCOMPARE(view.count(), std::int64_t(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QString combination = QString::fromStdString(expected[i]);
        QCOMPARE(textOf(view, std::int64_t(i) + 1), combination);
        QCOMPARE(view.readEntry(combination.toStdU32String()).position, std::int64_t(i) + 1);
    }
    // The block that holds the last letter is never empty for 1 ≤ k ≤ n; the one without it is
    // empty when k = n, so n = k = 4 gives one block of size 1.
    std::vector<std::int64_t> sizes {std::int64_t(holding.size())};
    if (!without.empty())
        sizes.push_back(std::int64_t(without.size()));
    compareBlocks(view, sizes);
}

void TestFormulaViews::pascalSplitCounts_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("firstCaption");
    // For 6 in class 3: the 10 combinations holding F are C(5, 2), the 10 without it C(5, 3). For
    // class n, C(3, 4) = 0 leaves one block; for class 1, only E itself holds E, and 4 leave it
    // out.
    QTest::addRow("6 in class 3") << 6 << 3
                                  << QStringLiteral("C(6, 3) = C(5, 2) + C(5, 3) = 10 + 10 = 20; row 6 adds up to 2^6 = "
                                                    "64 subsets")
                                  << QStringLiteral("block 1 of 2: 10 that hold F");
    QTest::addRow("class n") << 4 << 4
                             << QStringLiteral("C(4, 4) = C(3, 3) + C(3, 4) = 1 + 0 = 1; row 4 adds up to 2^4 = 16 "
                                               "subsets")
                             << QStringLiteral("block 1 of 1: 1 that holds D");
    QTest::addRow("class 1") << 5 << 1
                             << QStringLiteral("C(5, 1) = C(4, 0) + C(4, 1) = 1 + 4 = 5; row 5 adds up to 2^5 = 32 "
                                               "subsets")
                             << QStringLiteral("block 1 of 2: 1 that holds E");
}

void TestFormulaViews::pascalSplitCounts()
{
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, summary);
    QFETCH(QString, firstCaption);
    const PascalSplitSource view(n, k, ElementSet::Letters, English);
    const RankWording wording(view.alphabet(), English, WordingFormat::Plain);
    QCOMPARE(view.viewSummary(wording), summary);
    // blockCaption takes a position, and position 1 is in the first block.
    QCOMPARE(view.blockCaption(1, wording), firstCaption);
}

void TestFormulaViews::blockCaptionNamesTheBlock()
{
    const PascalSplitSource split(6, 3, ElementSet::Letters, English);
    const RankWording wording(split.alphabet(), English, WordingFormat::Plain);
    // Position 11 is the first after the 10 combinations that hold F, so it falls in block 2.
    QCOMPARE(split.blockCaption(11, wording), QStringLiteral("block 2 of 2: 10 that leave F out"));
    // A list without blocks has no caption.
    const StarsAndBarsSource plain(3, 2, ElementSet::Letters, English);
    QCOMPARE(plain.blockCaption(1, wording), QString());
}

// Folding gives the combinations themselves: the same entries, the same Go
// to, and the division in its summary.
void TestFormulaViews::foldedListIsTheListWithItsDivision()
{
    // The folded list is checked against this source entry by entry: C(6, 4) = 15 combinations,
    // and the summary text given at construction is what viewSummary returns.
    const auto combinations = std::make_shared<GroupingSource>(Kind::SimpleCombinations, 6, 4, ElementSet::Letters,
                                                               English);
    const FoldedSource folded(combinations, QStringLiteral("360 ÷ 4! = 15"));
    const RankWording wording(folded.alphabet(), English, WordingFormat::Plain);
    QCOMPARE(folded.count(), 15);
    for (std::int64_t position = 1; position <= 15; ++position)
        QCOMPARE(folded.entry(position), combinations->entry(position));
    QCOMPARE(folded.readEntry(U"BCDF").position, combinations->readEntry(U"BCDF").position);
    QCOMPARE(folded.viewSummary(wording), QStringLiteral("360 ÷ 4! = 15"));
    QCOMPARE(folded.blockCount(), 0);
    // With no blocks there is nothing to alternate, so no entry is on a band.
    QVERIFY(!folded.onBand(2));
}

QTEST_GUILESS_MAIN(TestFormulaViews)
#include "tst_formulaviews.moc"
