/*
 * Checks multiset arrangements of a word or of counted symbols: the arrangement count and its
 * factorial formula, the generator's listing with its cap and starting point, and ranking,
 * unranking and explaining a position. The tests also cover reading typed words, counts,
 * arrangements and positions, with their faults. Reference listings are built separately, either
 * by permuting all places and removing duplicates or with std::next_permutation. The generator
 * must match these entry for entry, and each position must round-trip through unrank and rank.
 * Explanations are checked against handwritten steps and again by recounting, for each branch, the
 * earlier arrangements that begin with its prefix.
 */
#include "anagrams/multiset.h"
#include "anagrams/multisetinput.h"
#include "anagrams/multisetranking.h"
#include "support/testenvironment.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

// An arrangement as a string of symbol indices: it compares as the
// listing orders, and twelve of them need no allocation.
using Symbols = std::string;

// Copies each symbol index into one char, so standard string comparison orders arrangements symbol
// by symbol.
Symbols symbolsOf(std::span<const std::uint8_t> symbols)
{
    return {symbols.begin(), symbols.end()};
}

Symbols symbolsOf(const MultisetArrangement &arrangement)
{
    return symbolsOf(arrangement.view());
}

// Writes the symbols in order and advances length with each one, so the arrangement ends where the
// string ends.
MultisetArrangement arrangementOf(const Symbols &symbols)
{
    MultisetArrangement arrangement;
    for (const char symbol : symbols)
        arrangement.symbols[arrangement.length++] = std::uint8_t(symbol);
    return arrangement;
}

// A fixture that is not a valid word stops the whole run with qFatal, instead of failing a single
// row later with confusing output.
TypedWord wordOf(const QString &text)
{
    const TypedWord word = ReadWord(text.toStdU32String());
    if (!word.ok())
        qFatal("%s is no word", qPrintable(text));
    return word;
}

// An arrangement written in the word's letters; "_" for the places after
// a prefix, up to `length`.
QString lettersOf(const TypedWord &word, const Symbols &symbols, std::size_t length)
{
    std::u32string letters;
    for (const char symbol : symbols)
        letters += word.letters[std::size_t(symbol)];
    letters.resize(std::max(length, letters.size()), U'_');
    return QString::fromStdU32String(letters);
}

QString lettersOf(const TypedWord &word, const Symbols &symbols)
{
    return lettersOf(word, symbols, symbols.size());
}

// Writes multiplicities or element indices separated by spaces, such as "4 1 2 4".
QString numbersOf(std::span<const std::uint8_t> values)
{
    QStringList numbers;
    for (const std::uint8_t value : values)
        numbers.append(QString::number(value));
    return numbers.join(QLatin1Char(' '));
}

// Every distinct arrangement of the word, the slow way: all n! orders of its
// places, each written out, sorted, and the duplicates removed.
std::vector<Symbols> distinctOrdersOfAllPlaces(const Symbols &word)
{
    std::vector<std::size_t> places(word.size());
    std::iota(places.begin(), places.end(), 0);
    std::vector<Symbols> orders;
    do {
        Symbols order;
        for (const std::size_t place : places)
            order.push_back(word[place]);
        orders.push_back(order);
    } while (std::next_permutation(places.begin(), places.end()));
    std::sort(orders.begin(), orders.end());
    orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
    return orders;
}

// For words whose n! orders are too many to write out: the standard
// library's next_permutation from the sorted symbols, checked to rise
// strictly, so that no duplicate is left.
std::vector<Symbols> distinctOrdersFromTheLibrary(Symbols word)
{
    std::sort(word.begin(), word.end());
    std::vector<Symbols> orders;
    do {
        // Any step that fails to rise strictly would mean a duplicate or an order that differs
        // from the one the listing is compared in, so the run is stopped.
        if (!orders.empty() && !(orders.back() < word))
            qFatal("next_permutation did not rise");
        orders.push_back(word);
    } while (std::next_permutation(word.begin(), word.end()));
    return orders;
}

// Pulls arrangements until next() returns null and copies each one into a Symbols value.
std::vector<Symbols> generatedListing(const Multiset &multiset)
{
    std::vector<Symbols> listing;
    MultisetGenerator generator(multiset);
    while (const MultisetArrangement *arrangement = generator.next())
        listing.push_back(symbolsOf(*arrangement));
    return listing;
}

// Writes each branch as its prefix, padded to the word's length, then a colon and the count before
// it. Branches are joined by spaces and steps by "; ", as in "A___:3; BA__:2".
QString stepsText(const TypedWord &word, const MultisetExplanation &explanation)
{
    QStringList steps;
    for (const PlaceStep<MultisetArrangement> &step : explanation.steps) {
        QStringList branches;
        for (const PlaceBranch<MultisetArrangement> &branch : step.branches) {
            const QString shown = lettersOf(word, symbolsOf(branch.beginning), word.word.length);
            branches.append(QStringLiteral("%1:%2").arg(shown).arg(branch.before));
        }
        steps.append(branches.join(QLatin1Char(' ')));
    }
    return steps.join(QLatin1String("; "));
}

// "2,0,1" gives {2, 0, 1}. Empty parts are skipped, so "" gives no counts at all.
std::vector<int> countsOf(const QString &text)
{
    std::vector<int> counts;
    for (const QString &count : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        counts.push_back(count.toInt());
    return counts;
}

// Six colour initials. CountedKeys takes them as the colours' keys, and a colour's order number
// selects by position, so "3" reads as F.
const ColourInitials English {U'W', U'Y', U'F', U'G', U'A', U'R'};

} // namespace

class TestMultiset : public QObject
{
    Q_OBJECT

private slots:
    void counts_data();
    void counts();
    void formulaOfMississippi();
    void formulaOfCountedSymbolsFollowsTheControls();
    void factorialsText_data();
    void factorialsText();
    void listingOfAabb();
    void listingCap_data();
    void listingCap();
    void listingFromAGivenArrangement();
    void everyArrangementRanksAndUnranks_data();
    void everyArrangementRanksAndUnranks();
    void explanations_data();
    void explanations();
    void everyBranchCountsTheArrangementsThatBeginSo();
    void words_data();
    void words();
    void counted_data();
    void counted();
    void typedArrangements_data();
    void typedArrangements();
    void positionsOfAWord_data();
    void positionsOfAWord();

private:
    TestEnvironment m_environment;
};

void TestMultiset::counts_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<qint64>("count");
    // 11! = 39,916,800 divided by 1! · 4! · 4! · 2! = 1,152 gives 34,650.
    QTest::newRow("MISSISSIPPI, 11! / (1! 4! 4! 2!)") << "MISSISSIPPI" << qint64(34650);
    QTest::newRow("AABB") << "AABB" << qint64(6);
    QTest::newRow("three different letters make 3!") << "ABC" << qint64(6);
    QTest::newRow("one letter four times has one order") << "AAAA" << qint64(1);
    QTest::newRow("twelve different letters make 12!") << "ABCDEFGHIJKL" << qint64(479001600);
    // 12! = 479,001,600 divided by 3! · 3! · 3! · 2! · 1! = 432 gives 1,108,800.
    QTest::newRow("AAABBBCCCDDE, 12! / (3! 3! 3! 2! 1!)") << "AAABBBCCCDDE" << qint64(1108800);
}

void TestMultiset::counts()
{
    QFETCH(QString, word);
    const Multiset multiset = wordOf(word).multiset;
    // The free count and the ranker's count must agree for each row.
    QTEST(qint64(MultisetArrangementCount(multiset)), "count");
    QTEST(qint64(MultisetRanker(multiset).count()), "count");
}

void TestMultiset::formulaOfMississippi()
{
    const TypedWord word = wordOf(QStringLiteral("Mississippi"));
    // The formula lists factorials in order of first appearance; the listing's order I, M, P, S
    // would give 4, 1, 2, 4 instead.
    const MultisetFormula formula = FormulaOf(word.multiset, word.formulaOrder());
    QCOMPARE(formula.n, 11);
    // In the order the letters first appear: M, I, S, P.
    QCOMPARE(formula.factorials, (std::vector<int> {1, 4, 4, 2}));
    QCOMPARE(formula.count, std::int64_t(34650));
}

void TestMultiset::formulaOfCountedSymbolsFollowsTheControls()
{
    // The symbol counted 0 is left out, leaving n = 1 + 3 + 2 = 6 and 6! / (1! · 3! · 2!) = 720 /
    // 12 = 60.
    const std::vector<int> counts {1, 0, 3, 2};
    const CountedSymbols counted = ReadCounts(counts);
    const MultisetFormula formula = FormulaOf(counted.multiset, counted.formulaOrder());
    QCOMPARE(formula.n, 6);
    QCOMPARE(formula.factorials, (std::vector<int> {1, 3, 2}));
    QCOMPARE(formula.count, std::int64_t(60));
}

void TestMultiset::factorialsText_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("text");
    QTest::newRow("MISSISSIPPI, its letters as the word first uses them")
        << "MISSISSIPPI" << QStringLiteral("11! / (1! \u00B7 4! \u00B7 4! \u00B7 2!)");
    QTest::newRow("BABA, two letters twice each") << "BABA" << QStringLiteral("4! / (2! \u00B7 2!)");
    QTest::newRow("a letter that occurs once keeps its 1!") << "ABC" << QStringLiteral("3! / (1! \u00B7 1! \u00B7 1!)");
    QTest::newRow("one factorial below the bar needs no brackets") << "AAAA" << QStringLiteral("4! / 4!");
}

void TestMultiset::factorialsText()
{
    QFETCH(QString, word);
    const TypedWord typed = wordOf(word);
    const MultisetFormula formula = FormulaOf(typed.multiset, typed.formulaOrder());
    QTEST(QString::fromStdString(FactorialsText(formula)), "text");
}

void TestMultiset::listingOfAabb()
{
    // The listing runs in symbol order, A before B, whatever order the word was typed in; 4! / (2!
    // · 2!) gives 6 entries.
    const TypedWord word = wordOf(QStringLiteral("BABA"));
    QStringList listing;
    for (const Symbols &arrangement : generatedListing(word.multiset))
        listing.append(lettersOf(word, arrangement));
    QCOMPARE(listing.join(QLatin1Char(' ')), QStringLiteral("AABB ABAB ABBA BAAB BABA BBAA"));
}

void TestMultiset::listingCap_data()
{
    QTest::addColumn<int>("maxEntries");
    QTest::addColumn<QString>("listing");
    QTest::addColumn<bool>("full");
    // listingFull is true when the cap stopped the listing while arrangements were left, so a cap
    // of 5 out of 6 is full and a cap of exactly 6 is not.
    QTest::newRow("a listing of four stops full after four") << 4 << "AABB ABAB ABBA BAAB" << true;
    QTest::newRow("a listing one short is full") << 5 << "AABB ABAB ABBA BAAB BABA" << true;
    QTest::newRow("a listing that takes all is not full") << 6 << "AABB ABAB ABBA BAAB BABA BBAA" << false;
    QTest::newRow("a listing with room to spare is not full") << 190 << "AABB ABAB ABBA BAAB BABA BBAA" << false;
    QTest::newRow("a listing with no room is full at once") << 0 << "" << true;
}

void TestMultiset::listingCap()
{
    QFETCH(int, maxEntries);
    const TypedWord word = wordOf(QStringLiteral("AABB"));
    MultisetGenerator generator(word.multiset, maxEntries);
    QStringList listing;
    while (const MultisetArrangement *arrangement = generator.next()) {
        listing.append(lettersOf(word, symbolsOf(*arrangement)));
        // keptCount must rise in step with each arrangement handed out, not only at the end.
        QCOMPARE(generator.keptCount(), int(listing.size()));
    }
    QTEST(listing.join(QLatin1Char(' ')), "listing");
    QTEST(generator.listingFull(), "full");
    QCOMPARE(generator.keptCount(), int(listing.size()));
    // Once the generator is exhausted or capped, further calls keep returning null.
    QVERIFY(!generator.next());
}

// A page of 190 from an unranked first entry is that stretch of the whole
// listing, and the last page ends with the last arrangement.
void TestMultiset::listingFromAGivenArrangement()
{
    const TypedWord word = wordOf(QStringLiteral("MISSISSIPPI"));
    const std::vector<Symbols> all = distinctOrdersFromTheLibrary(symbolsOf(word.word));
    const MultisetRanker ranker(word.multiset);
    // 1 starts the listing and 13737 is MISSISSIPPI's own position. A start of 34650 - 189 = 34461
    // gives a page that ends exactly on the last arrangement, and a start of 34600 runs past the
    // end after 51 arrangements.
    for (const std::int64_t first : {std::int64_t(1), std::int64_t(13737), std::int64_t(34650 - 189), std::int64_t(34600)}) {
        MultisetGenerator generator(ranker.unrank(first), 190);
        // Converts the 1-based position to an index into the 0-based reference.
        std::size_t index = std::size_t(first - 1);
        while (const MultisetArrangement *arrangement = generator.next())
            QCOMPARE(symbolsOf(*arrangement), all[index++]);
        QCOMPARE(index, std::min(std::size_t(first - 1 + 190), all.size()));
        // The page is full only when it stopped before the end of the whole listing: for a start
        // of 34461, index reaches 34650, which equals the total, so the page is not full.
        QCOMPARE(generator.listingFull(), index < all.size());
    }
}

void TestMultiset::everyArrangementRanksAndUnranks_data()
{
    QTest::addColumn<QString>("word");
    // Whether the n! orders of the places are few enough to write out.
    QTest::addColumn<bool>("allPlaces");
    QTest::newRow("AABBC") << "AABBC" << true;
    QTest::newRow("accented letters are symbols of their own: élève") << QStringLiteral("élève") << true;
    QTest::newRow("three É, two R, F and E: référée") << QStringLiteral("référée") << true;
    QTest::newRow("letters in no order: BANANA") << "BANANA" << true;
    QTest::newRow("MISSISSIPPI") << "MISSISSIPPI" << false;
    QTest::newRow("twelve letters with repeats: AAABBBCCCDDE") << "AAABBBCCCDDE" << false;
    QTest::newRow("twelve letters, eleven of them alike: BBBBBBBBBBBA") << "BBBBBBBBBBBA" << false;
}

// The generation meets each distinct arrangement once, in rising order,
// and the arrangement at position p unranks from p and ranks back to p.
void TestMultiset::everyArrangementRanksAndUnranks()
{
    QFETCH(QString, word);
    QFETCH(bool, allPlaces);
    const TypedWord typed = wordOf(word);
    // Both references yield the distinct arrangements in rising order, so either one can stand for
    // the listing.
    const std::vector<Symbols> expected = allPlaces ? distinctOrdersOfAllPlaces(symbolsOf(typed.word))
                                                    : distinctOrdersFromTheLibrary(symbolsOf(typed.word));
    const std::vector<Symbols> listing = generatedListing(typed.multiset);
    QCOMPARE(listing.size(), expected.size());
    // Equality of the whole vectors means the generator rises strictly with no duplicates and
    // misses none.
    QVERIFY(listing == expected);

    const MultisetRanker ranker(typed.multiset);
    QCOMPARE(ranker.count(), std::int64_t(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto position = std::int64_t(i + 1);
        const MultisetArrangement unranked = ranker.unrank(position);
        const MultisetArrangement listed = arrangementOf(expected[i]);
        // Checks both directions at once and reports the first mismatch with the arrangements
        // spelled in letters, rather than running tens of thousands of QCOMPAREs.
        if (unranked != listed || ranker.rank(listed) != position) {
            QFAIL(qPrintable(QStringLiteral("%1 listed at %2, unranked %3, ranked %4")
                                 .arg(lettersOf(typed, expected[i])).arg(position)
                                 .arg(lettersOf(typed, symbolsOf(unranked))).arg(ranker.rank(listed))));
        }
    }
}

void TestMultiset::explanations_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("arrangement");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("count");
    // I _ …: the arrangements of MSSSSPPIII, 10! / (4! 3! 2! 1!) = 12,600.
    QTest::newRow("MISSISSIPPI itself")
        << "MISSISSIPPI" << "MISSISSIPPI"
        << "I__________:12600; MII________:420 MIP________:280; MISI_______:210 MISP_______:140; "
           "MISSII_____:30 MISSIP_____:30; MISSISI____:12 MISSISP____:12; MISSISSII__:1; MISSISSIPI_:1"
        << qint64(13737) << qint64(34650);
    // Here the branches add up to 24902, giving position 24903.
    QTest::newRow("a place of a symbol with smaller ones all used is left out")
        << "MISSISSIPPI" << "SIPPISSISIM"
        << "I__________:12600 M__________:3150 P__________:6300; SII________:1680 SIM________:560; "
           "SIPI_______:420 SIPM_______:140; SIPPII_____:20 SIPPIM_____:10; SIPPISI____:12 SIPPISM____:6; "
           "SIPPISSII__:2 SIPPISSIM__:2"
        << qint64(24903) << qint64(34650);
    // The smallest arrangement has no branches, so its steps are empty and its position is 1.
    QTest::newRow("the first has nothing before it") << "MISSISSIPPI" << "IIIIMPPSSSS" << "" << qint64(1)
                                                     << qint64(34650);
    QTest::newRow("BAAB: the three of ABB before it") << "AABB" << "BAAB" << "A___:3" << qint64(4) << qint64(6);
    QTest::newRow("BBAA, the last") << "AABB" << "BBAA" << "A___:3; BA__:2" << qint64(6) << qint64(6);
    // The letters order E, È, É, L, V, so É first has E and È before it, each with 4! = 24
    // arrangements; 24 + 24 + 6 + 6 + 2 + 1 = 63 gives position 64 of 5! = 120.
    QTest::newRow("E and È before É: ÉLÈVE") << QStringLiteral("élève") << QStringLiteral("ÉLÈVE")
                                             << QStringLiteral("E____:24 È____:24; ÉE___:6 ÉÈ___:6; ÉLE__:2; ÉLÈE_:1")
                                             << qint64(64) << qint64(120);
    // 7! / (3! · 2!) = 420 arrangements. The branches sum to 207, giving position 208.
    QTest::newRow("RÉFÉRÉE") << QStringLiteral("référée") << QStringLiteral("ÉRÉFÉRE")
                             << QStringLiteral("E______:60; ÉE_____:30 ÉÉ_____:60 ÉF_____:30; ÉRE____:12; "
                                               "ÉRÉE___:6 ÉRÉÉ___:6; ÉRÉFE__:2; ÉRÉFÉE_:1")
                             << qint64(208) << qint64(420);
}

void TestMultiset::explanations()
{
    QFETCH(QString, word);
    QFETCH(QString, arrangement);
    const TypedWord typed = wordOf(word);
    const std::vector<SymbolKeys> keys = WordKeys(typed);
    // The arrangement is parsed with the word's own keys, so the accented rows parse the way a
    // user would type them.
    const ParsedArrangement parsed = ParseArrangement(arrangement.toStdU32String(), typed.multiset, keys);
    QVERIFY(parsed.ok());
    const MultisetRanker ranker(typed.multiset);
    const MultisetExplanation explanation = ranker.explain(parsed.arrangement);
    QTEST(stepsText(typed, explanation), "steps");
    QTEST(qint64(explanation.position), "position");
    QTEST(qint64(explanation.count), "count");
    // Ranking on its own must give the same position as the explanation does.
    QTEST(qint64(ranker.rank(parsed.arrangement)), "position");
}

// For every arrangement of two small words, each branch of its explanation
// counts exactly the arrangements listed before it that begin as the branch
// shows, and the branches add up to all of those.
void TestMultiset::everyBranchCountsTheArrangementsThatBeginSo()
{
    for (const QString &word : {QStringLiteral("AABBC"), QStringLiteral("référée")}) {
        const TypedWord typed = wordOf(word);
        const std::vector<Symbols> listing = distinctOrdersOfAllPlaces(symbolsOf(typed.word));
        const MultisetRanker ranker(typed.multiset);
        for (std::size_t i = 0; i < listing.size(); ++i) {
            const MultisetExplanation explanation = ranker.explain(arrangementOf(listing[i]));
            std::int64_t sum = 0;
            for (const PlaceStep<MultisetArrangement> &step : explanation.steps) {
                for (const PlaceBranch<MultisetArrangement> &branch : step.branches) {
                    // A branch at a place covers that place and every place before it, so its
                    // prefix is one longer than the place index.
                    QCOMPARE(int(branch.beginning.length), step.place + 1);
                    const Symbols prefix = symbolsOf(branch.beginning);
                    // Only the arrangements listed before index i are counted, so the branch
                    // counts must add up to i and the position is i + 1. For référée this scans up
                    // to 420 entries for each branch.
                    const auto beginsSo = std::count_if(listing.begin(), listing.begin() + std::ptrdiff_t(i),
                                                        [&](const Symbols &listed) { return listed.starts_with(prefix); });
                    QCOMPARE(branch.before, std::int64_t(beginsSo));
                    sum += branch.before;
                }
            }
            QCOMPARE(sum, std::int64_t(i));
            QCOMPARE(explanation.position, std::int64_t(i) + 1);
            QCOMPARE(explanation.count, std::int64_t(listing.size()));
        }
    }
}

void TestMultiset::words_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("fault");
    // The symbols' letters in the listing's order, their counts, and the
    // letters in the order of first appearance; for a fault the character
    // at fault and its place, or the length.
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("multiplicities");
    QTest::addColumn<QString>("firstAppearance");
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("length");

    const int none = int(MultisetFault::None);
    QTest::newRow("MISSISSIPPI: I M P S listed, M I S P first")
        << "MISSISSIPPI" << none << "IMPS" << "4 1 2 4" << "MISP" << "" << -1 << 0;
    QTest::newRow("case ignored") << "misSissipPi" << none << "IMPS" << "4 1 2 4" << "MISP" << "" << -1 << 0;
    // Tabs, spaces and the no-break space around the word are trimmed before reading.
    QTest::newRow("blanks around dropped") << QStringLiteral(" \tMississippi\u00A0 ") << none << "IMPS" << "4 1 2 4"
                                           << "MISP" << "" << -1 << 0;
    // Two and twelve letters are the accepted bounds; the single letter and the thirteen letters
    // below fall outside them.
    QTest::newRow("two letters, the fewest") << "ba" << none << "AB" << "1 1" << "BA" << "" << -1 << 0;
    QTest::newRow("twelve letters, the most") << "LKJIHGFEDCBA" << none << "ABCDEFGHIJKL"
                                              << "1 1 1 1 1 1 1 1 1 1 1 1" << "LKJIHGFEDCBA" << "" << -1 << 0;
    QTest::newRow("accented E right after E, before F: élève")
        << QStringLiteral("élève") << none << QStringLiteral("EÈÉLV") << "1 1 1 1 1" << QStringLiteral("ÉLÈVE")
        << "" << -1 << 0;
    QTest::newRow("E È É Ê Ë in that order") << QStringLiteral("ËÊÉÈE") << none << QStringLiteral("EÈÉÊË")
                                             << "1 1 1 1 1" << QStringLiteral("ËÊÉÈE") << "" << -1 << 0;
    QTest::newRow("Ç after C, before D: façade") << QStringLiteral("façade") << none << QStringLiteral("AÇDEF")
                                                 << "2 1 1 1 1" << QStringLiteral("FAÇDE") << "" << -1 << 0;
    QTest::newRow("Italian grave accents: città, però")
        << QStringLiteral("cittàperò") << none << QStringLiteral("ÀCEIÒPRT") << "1 1 1 1 1 1 1 2"
        << QStringLiteral("CITÀPERÒ") << "" << -1 << 0;
    QTest::newRow("Ì and Ò after I and O, before J and P") << QStringLiteral("pòjìoi") << none
                                                           << QStringLiteral("IÌJOÒP") << "1 1 1 1 1 1"
                                                           << QStringLiteral("PÒJÌOI") << "" << -1 << 0;
    QTest::newRow("the ligature Æ after A and its accents") << QStringLiteral("bæäàa") << none
                                                            << QStringLiteral("AÀÄÆB") << "1 1 1 1 1"
                                                            << QStringLiteral("BÆÄÀA") << "" << -1 << 0;
    QTest::newRow("the ligature Œ after O's accents, before P: œuvre")
        << QStringLiteral("œuvrepö") << none << QStringLiteral("EÖŒPRUV") << "1 1 1 1 1 1 1"
        << QStringLiteral("ŒUVREPÖ") << "" << -1 << 0;
    // Lower and upper ÿ share one symbol, as do œ and Œ, which gives two symbols counted twice
    // each.
    QTest::newRow("ÿ and œ fold to capitals far from them") << QStringLiteral("ÿŸœŒ") << none
                                                            << QStringLiteral("ŒŸ") << "2 2" << QStringLiteral("ŸŒ")
                                                            << "" << -1 << 0;

    const int empty = int(MultisetFault::Empty);
    QTest::newRow("nothing typed") << "" << empty << "" << "" << "" << "" << -1 << 0;
    QTest::newRow("only blanks") << "   " << empty << "" << "" << "" << "" << -1 << 0;

    const int digit = int(MultisetFault::Digit);
    QTest::newRow("a digit in a word") << "MISS1SSIPPI" << digit << "" << "" << "" << "1" << 4 << 0;
    // The digit at place 14 is reported even though the word is also too long, so a digit is found
    // before the length is checked.
    QTest::newRow("a digit found before the length") << "ABCDEFGHIJKLMN0" << digit << "" << "" << "" << "0" << 14
                                                     << 0;

    const int notALetter = int(MultisetFault::NotALetter);
    QTest::newRow("a blank inside") << "ABC DEF" << notALetter << "" << "" << "" << " " << 3 << 0;
    QTest::newRow("a hyphen") << "ab-c" << notALetter << "" << "" << "" << "-" << 2 << 0;
    QTest::newRow("a Spanish letter") << QStringLiteral("niño") << notALetter << "" << "" << "" << QStringLiteral("ñ")
                                      << 2 << 0;
    QTest::newRow("a German letter") << QStringLiteral("straße") << notALetter << "" << "" << ""
                                     << QStringLiteral("ß") << 4 << 0;
    // Places count from the first character after the leading blanks, so the ? is at place 1.
    QTest::newRow("a place counted after leading blanks") << "  A?B" << notALetter << "" << "" << "" << "?" << 1
                                                          << 0;

    QTest::newRow("a single letter") << "A" << int(MultisetFault::TooShort) << "" << "" << "" << "" << -1 << 1;
    QTest::newRow("thirteen letters") << "ABCDEFGHIJKLM" << int(MultisetFault::TooLong) << "" << "" << "" << "" << -1
                                      << 13;
}

void TestMultiset::words()
{
    QFETCH(QString, typed);
    const TypedWord word = ReadWord(typed.toStdU32String());
    QTEST(int(word.fault), "fault");
    QTEST(lettersOf(word, symbolsOf(word.formulaOrder())), "firstAppearance");
    QTEST(QString::fromStdU32String(std::u32string(word.symbolLetters().begin(), word.symbolLetters().end())),
          "letters");
    QTEST(numbersOf(word.multiset.view()), "multiplicities");
    // A character of 0 means no character is at fault and compares as an empty string.
    QTEST(word.character ? QString::fromStdU32String(std::u32string(1, word.character)) : QString(), "character");
    QTEST(word.place, "place");
    QTEST(word.length, "length");
    // The word spells itself in its symbols, in Qt's capitals.
    if (word.ok())
        QCOMPARE(lettersOf(word, symbolsOf(word.word)), typed.trimmed().toUpper());
}

void TestMultiset::counted_data()
{
    QTest::addColumn<QString>("counts");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("multiplicities");
    QTest::addColumn<QString>("elements");
    const int none = int(MultisetFault::None);
    QTest::newRow("two symbols twice") << "2,2" << none << 4 << "2 2" << "0 1";
    // A count of 0 removes that element from the multiset, but the others keep their original
    // element indices, so "2,0,1" gives elements 0 and 2.
    QTest::newRow("an element counted 0 is left out") << "2,0,1" << none << 3 << "2 1" << "0 2";
    QTest::newRow("six symbols twice, twelve in all") << "2,2,2,2,2,2" << none << 12 << "2 2 2 2 2 2"
                                                      << "0 1 2 3 4 5";
    QTest::newRow("one symbol twelve times") << "0,0,12" << none << 12 << "12" << "2";
    QTest::newRow("one symbol twice") << "0,0,0,0,0,2" << none << 2 << "2" << "5";
    const int tooShort = int(MultisetFault::TooShort);
    // The total is reported even when the counts are faulty, so the length faults show how far out
    // the total is.
    QTest::newRow("nothing counted") << "0,0,0,0,0,0" << tooShort << 0 << "" << "";
    QTest::newRow("a single element") << "0,1" << tooShort << 1 << "" << "";
    const int tooLong = int(MultisetFault::TooLong);
    QTest::newRow("thirteen in all") << "3,3,3,3,1" << tooLong << 13 << "" << "";
    QTest::newRow("one element thirteen times") << "13" << tooLong << 13 << "" << "";
}

void TestMultiset::counted()
{
    QFETCH(QString, counts);
    const CountedSymbols counted = ReadCounts(countsOf(counts));
    QTEST(int(counted.fault), "fault");
    QTEST(counted.total, "total");
    QTEST(numbersOf(counted.multiset.view()), "multiplicities");
    // Only the first symbolCount element indices are compared, because entries beyond that are not
    // part of the multiset.
    QTEST(numbersOf(std::span(counted.elements).first(counted.multiset.symbolCount)), "elements");
}

void TestMultiset::typedArrangements_data()
{
    // A word, or counts for an element set (0 letters, 1 numbers, 2 colours).
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<int>("elements");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("fault");
    // Each symbol read, by its first key; for a fault the character at
    // fault, its place and the count it exceeds, or the lengths.
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("occurrences");

    const int none = int(ArrangementFault::None);
    // Rows with elements at -1 read a word; any other value selects an element set for the counts.
    // The read column spells each parsed symbol by its first key.
    QTest::newRow("a word's letters in another order") << "MISSISSIPPI" << "" << -1 << "ssissippimi" << none
                                                       << "SSISSIPPIMI" << "" << -1 << 0;
    // Blanks and commas only separate keys and are not counted as places.
    QTest::newRow("blanks and commas between letters") << "MISSISSIPPI" << "" << -1 << "I, I I I M P P S S S S"
                                                       << none << "IIIIMPPSSSS" << "" << -1 << 0;
    QTest::newRow("accented letters in either case") << QStringLiteral("référée") << "" << -1
                                                     << QStringLiteral("ÉRÉFéRe") << none << QStringLiteral("ÉRÉFÉRE")
                                                     << "" << -1 << 0;
    // "w3W": w and W select colour 0 by its initial, and 3 selects the third colour, F, counted
    // once.
    QTest::newRow("colours by initial or order number") << "" << "2,0,1" << 2 << "w3W" << none << "WFW" << "" << -1
                                                        << 0;
    QTest::newRow("numbers") << "" << "1,1" << 1 << "21" << none << "21" << "" << -1 << 0;
    QTest::newRow("letters of the elements counted") << "" << "0,2,1" << 0 << "bcb" << none << "BCB" << "" << -1 << 0;

    QTest::newRow("nothing typed") << "AABB" << "" << -1 << " , " << int(ArrangementFault::Empty) << "" << "" << -1
                                   << 0;

    const int unknown = int(ArrangementFault::UnknownSymbol);
    QTest::newRow("a letter not in the word") << "MISSISSIPPI" << "" << -1 << "MISSISSIPPA" << unknown << "" << "A"
                                              << 10 << 0;
    // A digit is not one of a word's keys, so it is an unknown symbol at place 1.
    QTest::newRow("a digit among a word's letters") << "AABB" << "" << -1 << "A1BB" << unknown << "" << "1" << 1 << 0;
    QTest::newRow("an element counted 0") << "" << "2,0,1" << 0 << "ABC" << unknown << "" << "B" << 1 << 0;
    QTest::newRow("a colour counted 0, by initial") << "" << "2,0,1" << 2 << "WYF" << unknown << "" << "Y" << 1 << 0;
    QTest::newRow("a colour counted 0, by number") << "" << "2,0,1" << 2 << "12" << unknown << "" << "2" << 1 << 0;

    const int length = int(ArrangementFault::WrongLength);
    // For a wrong length, the read column holds the typed and expected lengths instead of symbols.
    QTest::newRow("one letter short") << "MISSISSIPPI" << "" << -1 << "MISSISSIPP" << length << "10 of 11" << "" << -1
                                      << 0;
    QTest::newRow("one letter too many") << "MISSISSIPPI" << "" << -1 << "MISSISSIPPII" << length << "12 of 11" << ""
                                         << -1 << 0;

    const int tooOften = int(ArrangementFault::TooOften);
    // The fifth S, at place 10, exceeds the word's count of four.
    QTest::newRow("a fifth S where the word has four") << "MISSISSIPPI" << "" << -1 << "MISSISSIPPS" << tooOften
                                                       << "" << "S" << 10 << 4;
    // In référée plain E occurs once, so the second typed e, at place 3, exceeds a count of 1; the
    // character is reported as it was typed, in lower case.
    QTest::newRow("plain E is another letter than É") << QStringLiteral("référée") << "" << -1 << "referee"
                                                      << tooOften << "" << "e" << 3 << 1;
    QTest::newRow("a colour more often than counted") << "" << "2,0,1" << 2 << "FF1" << tooOften << "" << "F" << 1
                                                      << 1;
}

void TestMultiset::typedArrangements()
{
    QFETCH(QString, word);
    QFETCH(QString, counts);
    QFETCH(int, elements);
    QFETCH(QString, typed);
    // Both branches leave a multiset and keys indexed by symbol, so the parsing below does not
    // need to know which kind of input it came from.
    Multiset multiset;
    std::vector<SymbolKeys> keys;
    if (elements < 0) {
        const TypedWord typedWord = wordOf(word);
        multiset = typedWord.multiset;
        keys = WordKeys(typedWord);
    } else {
        const CountedSymbols counted = ReadCounts(countsOf(counts));
        multiset = counted.multiset;
        keys = CountedKeys(counted, ElementSet(elements), English);
    }
    const ParsedArrangement parsed = ParseArrangement(typed.toStdU32String(), multiset, keys);
    QTEST(int(parsed.fault), "fault");
    QTEST(parsed.character ? QString::fromStdU32String(std::u32string(1, parsed.character)) : QString(), "character");
    QTEST(parsed.place, "place");
    QTEST(parsed.occurrences, "occurrences");
    std::u32string read;
    for (const std::uint8_t symbol : parsed.arrangement.view())
        read += keys[symbol].front();
    if (parsed.fault == ArrangementFault::WrongLength)
        read = QStringLiteral("%1 of %2").arg(parsed.typedLength).arg(parsed.expectedLength).toStdU32String();
    QTEST(QString::fromStdU32String(read), "read");
}

// Go to reads a position of the word's listing as it does the other kinds'.
void TestMultiset::positionsOfAWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("fault");
    // Digits with a thousands separator are accepted, and 34,650 is the last valid position of
    // MISSISSIPPI.
    QTest::newRow("the last of MISSISSIPPI") << "34,650" << int(PositionFault::None);
    QTest::newRow("one past it") << "34651" << int(PositionFault::OutOfRange);
    QTest::newRow("digits typed with a word are a position") << "7" << int(PositionFault::None);
}

void TestMultiset::positionsOfAWord()
{
    QFETCH(QString, typed);
    const MultisetRanker ranker(wordOf(QStringLiteral("MISSISSIPPI")).multiset);
    // Digits imply a position even for the letters element set, so every row is read as a position
    // rather than as an arrangement.
    QCOMPARE(ImpliedGoToMode(typed.toStdU32String(), ElementSet::Letters), std::optional(GoToMode::Position));
    QTEST(int(ParsePosition(typed.toStdU32String(), ranker.count()).fault), "fault");
}

QTEST_GUILESS_MAIN(TestMultiset)
#include "tst_multiset.moc"
