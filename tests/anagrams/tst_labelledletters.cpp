/*
 * Checks a listing that spells every order of a word's letters, with each repeated letter told
 * apart by a subscript label, against a reference listing built here by brute force.
 * labelledOrders produces the reference: it orders it by the plain word and then by the labels,
 * and writes each order with Unicode subscript digits. plainOf strips those digits so that entries
 * can be grouped by the word they read. The tests compare entries one by one and check block
 * sizes, numbers and first entries, going to a plain anagram, the English captions and which word
 * lengths get labels. initTestCase must install the English translator before any caption is
 * compared.
 */
#include "anagrams/labelledsource.h"
#include "common/translations.h"
#include "listing/rankwording.h"
#include "localisation/texttables.h"

#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <numeric>
#include <vector>

// The labelled letters of a word, against every order of the labelled
// letters enumerated here and grouped by hand by the word they read once
// the labels are rubbed out.

namespace {

// The locale that every view and wording in these tests is built with; the expected captions below
// are written for it.
const QLocale English(QLocale::English, QLocale::UnitedStates);

// One letter of the word with its occurrence number among the equal letters before it, so that
// equal letters stay distinct when permuted.
struct LabelledLetter
{
    QChar letter;
    // 0 for a letter that occurs once.
    int label = 0;
};

// Every order of the word's labelled letters, sorted by the word it reads
// and then by its labels place by place, each written with subscripts.
std::vector<QString> labelledOrders(const QString &word)
{
    // Each letter is labelled one more than the number of equal letters already seen; BANANA gives
    // B1 A1 N1 A2 N2 A3.
    std::vector<LabelledLetter> letters;
    for (const QChar letter : word) {
        const auto seen = std::count_if(letters.begin(), letters.end(),
                                        [letter](const LabelledLetter &l) { return l.letter == letter; });
        letters.push_back({letter, int(seen) + 1});
    }
    // A letter that occurs only once would still carry label 1, so it is reset to 0 and later
    // written with no subscript, as the B of BANANA is.
    for (LabelledLetter &l : letters) {
        if (word.count(l.letter) == 1)
            l.label = 0;
    }
    // Indices are permuted instead of letters, so next_permutation, starting from the sorted
    // 0..n-1, visits all n! orders even when letters repeat; BANANA gives 720.
    std::vector<int> order(letters.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<std::pair<QString, std::vector<int>>> keyed;
    do {
        QString plain;
        std::vector<int> labels;
        for (const int i : order) {
            plain += letters[std::size_t(i)].letter;
            labels.push_back(letters[std::size_t(i)].label);
        }
        keyed.emplace_back(plain, labels);
    } while (std::next_permutation(order.begin(), order.end()));
    // Pairs compare by the plain word first and then by the label vector, so orders that read the
    // same word end up next to each other as one block.
    std::sort(keyed.begin(), keyed.end());
    std::vector<QString> written;
    for (const auto &[plain, labels] : keyed) {
        QString text;
        for (qsizetype i = 0; i < plain.size(); ++i) {
            text += plain.at(i);
            // U+2080 plus the label gives the subscript digit, which is enough for labels 1 to 9;
            // a label of 0 adds nothing.
            if (labels[std::size_t(i)] > 0)
                text += QChar(0x2080 + labels[std::size_t(i)]);
        }
        written.push_back(text);
    }
    return written;
}

// Drops the subscript digits U+2080 to U+2089 and keeps every other character, so "A₁A₂A₃BN₁N₂"
// reads "AAABNN".
QString plainOf(const QString &labelled)
{
    QString plain;
    for (const QChar character : labelled) {
        if (character.unicode() < 0x2080 || character.unicode() > 0x2089)
            plain += character;
    }
    return plain;
}

// Spells the entry at a 1-based position by mapping each symbol index through the source's
// alphabet, one UCS-4 code point per symbol.
QString textOf(const ListingSource &source, std::int64_t position)
{
    QString text;
    const SymbolString entry = source.entry(position);
    for (const std::uint8_t symbol : entry.view())
        text += QString::fromUcs4(&source.alphabet().characters.at(symbol), 1);
    return text;
}

// Does not check the word's fault; every word used here is a valid one.
AnagramSetup wordSetup(const QString &word)
{
    return SetupOf(ReadWord(word.toStdU32String()));
}

} // namespace

class TestLabelledLetters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ordersGroupedByTheWordTheyRead_data();
    void ordersGroupedByTheWordTheyRead();
    void countsAndCaptions_data();
    void countsAndCaptions();
    void onlyShortWordsAreLabelled_data();
    void onlyShortWordsAreLabelled();

private:
    // Kept as a member because the application holds on to an installed translator and does not
    // own it, so the translator has to outlive the tests.
    QTranslator m_english;
};

void TestLabelledLetters::initTestCase()
{
    // If the translations fail to load, the whole test case stops here, because no English caption
    // below could match.
    QVERIFY(Translations::load(m_english, Language::English));
    QCoreApplication::installTranslator(&m_english);
}

void TestLabelledLetters::ordersGroupedByTheWordTheyRead_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("blockSize");
    // The block size is the product of the factorials of the multiplicities: BANANA has three A
    // and two N, giving 3! · 2! = 12. LETTER gives 2! · 2! = 4, MAMMA gives 3! · 2! = 12 and CAB
    // gives 1.
    QTest::newRow("BANANA") << QStringLiteral("BANANA") << 12;
    QTest::newRow("LETTER") << QStringLiteral("LETTER") << 4;
    QTest::newRow("MAMMA") << QStringLiteral("MAMMA") << 12;
    QTest::newRow("no letter twice") << QStringLiteral("CAB") << 1;
}

void TestLabelledLetters::ordersGroupedByTheWordTheyRead()
{
    QFETCH(QString, word);
    QFETCH(int, blockSize);
    const std::vector<QString> expected = labelledOrders(word);
    const LabelledSource view(wordSetup(word), English);
    QCOMPARE(view.count(), std::int64_t(expected.size()));
    // Every block is full, so the count divides exactly; for BANANA, 60 blocks times 12 equals
    // 720.
    QCOMPARE(view.blockCount() * blockSize, view.count());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Listing positions are 1-based, while the reference vector is 0-based.
        const auto position = std::int64_t(i) + 1;
        QCOMPARE(textOf(view, position), expected[i]);
        const EntryBlock block = view.blockOf(position);
        QCOMPARE(block.size, blockSize);
        // For BANANA, index 13 falls in block 13 / 12 + 1 = 2.
        QCOMPARE(block.number, std::int64_t(i) / blockSize + 1);
        // Every order of a block reads as its first does.
        QCOMPARE(plainOf(textOf(view, block.first)), plainOf(expected[i]));
        // Go to takes an anagram to the first order of its block.
        QCOMPARE(view.readEntry(plainOf(expected[i]).toStdU32String()).position, block.first);
    }
}

void TestLabelledLetters::countsAndCaptions_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("folded");
    QTest::addColumn<QString>("caption");
    // 6! = 720 divided by the block size 3! · 2! = 12 gives 60 blocks.
    QTest::newRow("BANANA") << QStringLiteral("BANANA") << QStringLiteral("A₁A₂A₃BN₁N₂")
                            << QStringLiteral("6! = 720 labelled orders in 60 blocks of 3! · 2! = 12")
                            << QStringLiteral("720 ÷ (3! · 2!) = 60")
                            << QStringLiteral("block 1 of 60: 12 labelled orders of A A A B N N");
    QTest::newRow("one letter repeated") << QStringLiteral("ABBA") << QStringLiteral("A₁A₂B₁B₂")
                                         << QStringLiteral("4! = 24 labelled orders in 6 blocks of 2! · 2! = 4")
                                         << QStringLiteral("24 ÷ (2! · 2!) = 6")
                                         << QStringLiteral("block 1 of 6: 4 labelled orders of A A B B");
    // With no repeated letter each block holds one order, the divisor is written as 1, and the
    // caption uses the singular "order".
    QTest::newRow("no letter twice") << QStringLiteral("CAB") << QStringLiteral("ABC")
                                     << QStringLiteral("3! = 6 labelled orders in 6 blocks of 1 = 1")
                                     << QStringLiteral("6 ÷ 1 = 6")
                                     << QStringLiteral("block 1 of 6: 1 labelled order of A B C");
}

void TestLabelledLetters::countsAndCaptions()
{
    QFETCH(QString, word);
    QFETCH(QString, first);
    QFETCH(QString, summary);
    QFETCH(QString, folded);
    QFETCH(QString, caption);
    const LabelledSource view(wordSetup(word), English);
    // The wording uses the view's own alphabet, so the letters it spells match the captions.
    const RankWording wording(view.alphabet(), English, WordingFormat::Plain);
    QCOMPARE(textOf(view, 1), first);
    QCOMPARE(view.viewSummary(wording), summary);
    QCOMPARE(view.foldedSummary(wording), folded);
    QCOMPARE(view.blockCaption(1, wording), caption);
}

void TestLabelledLetters::onlyShortWordsAreLabelled_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("labelled");
    // Eight letters still get labels and nine do not, which puts the limit between these two
    // lengths.
    QTest::newRow("eight letters") << QStringLiteral("ABRACADA") << true;
    QTest::newRow("nine letters") << QStringLiteral("ABRACADAB") << false;
}

void TestLabelledLetters::onlyShortWordsAreLabelled()
{
    QFETCH(QString, word);
    QFETCH(bool, labelled);
    QCOMPARE(LabelledSource::labels(wordSetup(word)), labelled);
}

QTEST_GUILESS_MAIN(TestLabelledLetters)
#include "tst_labelledletters.moc"
