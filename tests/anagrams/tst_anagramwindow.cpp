// The anagrams window: a word, or symbols each counted, gives the count
// after its formula and the distinct arrangements listed as the
// combinatorics window lists its groupings, with the whole list's pages,
// "Where is it?" and Go to; input that breaks a rule is answered beside the
// field and changes nothing else; the window's keys and what screen readers
// hear of it. The expected arrangements, positions and counts come from an
// enumeration of the test's own that puts each letter left at each place in
// turn, and from factorials.

#include "anagrams/anagramwindow.h"
#include "combinatorics/combinatoricswindow.h"
#include "listing/explanationpanel.h"
#include "listing/listingview.h"
#include "common/helpviewer.h"
#include "common/updown.h"
#include "support/framefixture.h"
#include "support/helpprobe.h"
#include "support/modalanswerer.h"
#include "support/testenvironment.h"
#include "support/combinatorwindow.h"
#include "support/elementsets.h"
#include "support/gotorefusal.h"
#include "support/listingpixels.h"
#include "support/shownwindow.h"
#include "support/testhost.h"
#include "support/widgetparts.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <map>
#include <memory>

using namespace ListingPixels;
using WidgetParts::press;

namespace {

// The cells of an entry as those of the combinatorics window's class of the
// same length: 5 units for 4 symbols (126 / 9 = 14 a row), 8 for 5 to 7
// (126 / 15 = 8 a row), 12 for 11 (126 / 23 = 5 a row); 13 rows a page.
constexpr Cells FourSymbols {5, 14};
constexpr Cells SixSymbols {8, 8};
constexpr Cells ElevenSymbols {12, 5};

// Letters in the order of the listing: an accented letter right after its
// base letter, and the accents in the order of their code points.
struct Alphabetical
{
    bool operator()(QChar a, QChar b) const
    {
        const QChar baseA = QString(a).normalized(QString::NormalizationForm_D).at(0);
        const QChar baseB = QString(b).normalized(QString::NormalizationForm_D).at(0);
        return baseA != baseB ? baseA < baseB : a < b;
    }
};

// How many times each letter occurs, the letters in alphabetical order.
using Counts = std::map<QChar, int, Alphabetical>;

Counts countsOf(const QString &letters)
{
    Counts counts;
    for (const QChar letter : letters)
        ++counts[letter];
    return counts;
}

qint64 factorial(int n)
{
    qint64 product = 1;
    for (int i = 2; i <= n; ++i)
        product *= i;
    return product;
}

// n! / (n1! · n2! · … · nr!) for the letters left.
qint64 arrangementCount(const Counts &counts)
{
    int n = 0;
    qint64 divisor = 1;
    for (const auto &[letter, count] : counts) {
        n += count;
        divisor *= factorial(count);
    }
    return factorial(n) / divisor;
}

// The distinct arrangements of the letters in dictionary order, from the
// `first`-th on (from 1), at most `wanted` of them: a walk that puts each
// letter left at each place in turn, the smallest first.
QStringList arrangements(const QString &letters, qint64 first, int wanted)
{
    Counts left = countsOf(letters);
    QStringList found;
    qint64 seen = 0;
    QString prefix;
    std::function<void()> walk = [&] {
        if (found.size() == wanted)
            return;
        if (prefix.size() == letters.size()) {
            if (++seen >= first)
                found.append(prefix);
            return;
        }
        for (auto &[letter, count] : left) {
            if (count == 0)
                continue;
            --count;
            prefix.append(letter);
            walk();
            prefix.chop(1);
            ++count;
        }
    };
    walk();
    return found;
}

QString english(qint64 number)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(number);
}

// "M I P _ _": the first places of an arrangement and the places left open.
QString beginning(const QString &places, int length)
{
    QStringList shown;
    for (const QChar letter : places)
        shown.append(letter);
    while (shown.size() < length)
        shown.append(QStringLiteral("_"));
    return shown.join(QLatin1Char(' '));
}

// Why an arrangement stands where it does, as the window words it in
// English: at each place, the beginnings with a smaller letter there and
// how many arrangements begin so, then the position.
QStringList explanation(const QString &arrangement)
{
    Counts left = countsOf(arrangement);
    const qint64 count = arrangementCount(left);
    const int length = int(arrangement.size());
    qint64 before = 0;
    QStringList lines;
    for (int place = 0; place < length; ++place) {
        const QChar here = arrangement.at(place);
        QStringList shown;
        QList<qint64> counts;
        for (auto it = left.begin(); it != left.end() && Alphabetical()(it->first, here); ++it) {
            if (it->second == 0)
                continue;
            --it->second;
            counts.append(arrangementCount(left));
            ++it->second;
            shown.append(beginning(arrangement.left(place) + it->first, length));
        }
        --left[here];
        if (counts.isEmpty())
            continue;
        qint64 sum = 0;
        QStringList terms;
        for (const qint64 c : counts) {
            sum += c;
            terms.append(english(c));
        }
        before += sum;
        if (counts.size() == 1) {
            lines.append(QStringLiteral("%1: %2 before it").arg(shown.first(), english(sum)));
            continue;
        }
        const bool even = std::all_of(counts.begin(), counts.end(), [&](qint64 c) { return c == counts.first(); });
        const QString sumText = even ? QStringLiteral("%1 × %2").arg(counts.size()).arg(english(counts.first()))
                                     : terms.join(QStringLiteral(" + "));
        lines.append(
            QStringLiteral("%1 to %2: %3 = %4 before it").arg(shown.first(), shown.last(), sumText, english(sum)));
    }
    lines.append(QStringLiteral("so %1 is number %2 of %3").arg(arrangement, english(before + 1), english(count)));
    return lines;
}

// The position of an arrangement among those of its letters.
qint64 positionOf(const QString &arrangement)
{
    const QStringList all = arrangements(arrangement, 1, int(arrangementCount(countsOf(arrangement))));
    return all.indexOf(arrangement) + 1;
}

bool near(QRgb pixel, QRgb colour)
{
    return std::abs(qRed(pixel) - qRed(colour)) <= 1 && std::abs(qGreen(pixel) - qGreen(colour)) <= 1
        && std::abs(qBlue(pixel) - qBlue(colour)) <= 1;
}

QStringList panelLines(const ExplanationPanel *panel)
{
    QStringList lines;
    for (const QString &line : panel->toPlainText().split(QLatin1Char('\n')))
        lines.append(line.simplified());
    return lines;
}

using WidgetParts::type;

} // namespace

class TestAnagramWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void f3OpensTheWindowWithTheCaretInTheWord();
    void countFollowsItsFormula_data();
    void countFollowsItsFormula();
    void countIsWrittenTheReadersWay_data();
    void countIsWrittenTheReadersWay();
    void listsTheDistinctArrangementsInOrder_data();
    void listsTheDistinctArrangementsInOrder();
    void listingIsDrawnAsTheCombinatoricsWindowDrawsIt_data();
    void listingIsDrawnAsTheCombinatoricsWindowDrawsIt();
    void listingStopsWhereTheCombinatoricsWindowWould_data();
    void listingStopsWhereTheCombinatoricsWindowWould();
    void countedColoursShowAsTheirMarks();
    void badInputIsAnsweredBesideTheFieldAndChangesNothingElse_data();
    void badInputIsAnsweredBesideTheFieldAndChangesNothingElse();
    void pagesReachTheWholeList_data();
    void pagesReachTheWholeList();
    void aClickExplainsThePlacePlaceByPlace();
    void goTo_data();
    void goTo();
    void goToRefusesWhatIsNoAnagram_data();
    void goToRefusesWhatIsNoAnagram();
    void keysChooseTheInput_data();
    void keysChooseTheInput();
    void keysListAsTheButtonDoes_data();
    void keysListAsTheButtonDoes();
    void f6GoesRoundThePartsOfTheWindow();
    void f1OpensTheAnagramsPage();
    void controlsHaveAccessibleNames_data();
    void controlsHaveAccessibleNames();
    void accessibleNamesFollowTheLanguage_data();
    void accessibleNamesFollowTheLanguage();

private:
    AnagramWindow &open();
    AnagramWindow *window() const { return m_window->window(); }
    template <typename T = QWidget>
    T *part(const char *name) const;
    void typeWord(const QString &word);
    void countSymbols(ElementSet elements, const QList<int> &counts);
    bool list();
    QString status() const;
    QString formula() const { return part<QLabel>("formulaLabel")->text(); }
    ListingView *view() const { return part<ListingView>("listingView"); }
    QStringList entries() const;
    QImage listingPixels(QWidget *window) const;

    TestEnvironment m_environment;
    std::unique_ptr<TestHost> m_host;
    std::unique_ptr<ShownWindow<AnagramWindow>> m_window;
};

void TestAnagramWindow::init()
{
    m_host = std::make_unique<TestHost>();
}

void TestAnagramWindow::cleanup()
{
    m_window.reset();
}

// Shown and active with the focus in it, as after the frame's command, in
// the translation of the host's language.
AnagramWindow &TestAnagramWindow::open()
{
    m_window = std::make_unique<ShownWindow<AnagramWindow>>(m_host->language, *m_host);
    // As the frame's child window holds the focus once it is active.
    window()->setFocus();
    return *window();
}

template <typename T>
T *TestAnagramWindow::part(const char *name) const
{
    return m_window->part<T>(name);
}

void TestAnagramWindow::typeWord(const QString &word)
{
    auto *field = part<QLineEdit>("word");
    field->clear();
    type(field, word);
}

// Picks the counted symbols and an element set, and steps each count with
// its arrows as the user does.
void TestAnagramWindow::countSymbols(ElementSet elements, const QList<int> &counts)
{
    for (const auto &[list, index] : {std::pair {"inputList", 1}, std::pair {"elementList", int(elements)}}) {
        auto *box = part<QComboBox>(list);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    for (int element = 0; element < 6; ++element) {
        auto *arrows = part<UpDown>(QStringLiteral("countArrows%1").arg(element + 1).toLatin1().constData());
        arrows->stepBy(counts.value(element) - arrows->position());
    }
}

bool TestAnagramWindow::list()
{
    QTest::mouseClick(part<QToolButton>("listButton"), Qt::LeftButton);
    return listingEnded();
}

QString TestAnagramWindow::status() const
{
    auto *panel = part<QLabel>("shownPanel");
    return panel->isHidden() ? QString() : panel->text();
}

// What screen readers read of the listing: the entries shown.
QStringList TestAnagramWindow::entries() const
{
    QAccessibleInterface *listing = QAccessible::queryAccessibleInterface(view());
    QStringList read;
    for (int i = 0; i < listing->childCount(); ++i)
        read << listing->child(i)->text(QAccessible::Name);
    return read;
}

// The listing area above the status bar.
QImage TestAnagramWindow::listingPixels(QWidget *window) const
{
    return window->grab(QRect(0, ListingAreaTop, window->width(), window->height() - ListingAreaTop - StatusBarHeight))
        .toImage();
}

// The frame's F3 opens the window with the caret in the word, so that
// typing goes there and Enter lists it.
void TestAnagramWindow::f3OpensTheWindowWithTheCaretInTheWord()
{
    FrameFixture fixture;
    std::unique_ptr<MainFrame> frame = fixture.createFrame();
    QVERIFY(frame);
    QApplication::setActiveWindow(frame.get());
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    QTest::keyClick(frame.get(), Qt::Key_F3);
    auto *window = frame->findChild<AnagramWindow *>();
    QVERIFY(window);
    auto *word = window->findChild<QLineEdit *>(QStringLiteral("word"));
    QTRY_COMPARE(QApplication::focusWidget(), word);

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("AbBa"));
    press({"Return"});
    QVERIFY(listingEnded());
    QCOMPARE(word->text(), QStringLiteral("AbBa"));
    QCOMPARE(
        window->findChild<QLabel *>(QStringLiteral("formulaLabel"))->text(), QStringLiteral("P = 4! / (2! · 2!) = 6"));
}

void TestAnagramWindow::countFollowsItsFormula_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<qint64>("count");
    // The factorials follow the order the word first uses its letters.
    QTest::newRow("MISSISSIPPI") << "MISSISSIPPI" << "Word: MISSISSIPPI" << "P = 11! / (1! · 4! · 4! · 2!) = 34,650"
                                 << qint64(34650);
    QTest::newRow("AABB") << "AABB" << "Word: AABB" << "P = 4! / (2! · 2!) = 6" << qint64(6);
    QTest::newRow("ABC") << "ABC" << "Word: ABC" << "P = 3! / (1! · 1! · 1!) = 6" << qint64(6);
    QTest::newRow("AAAA, one factorial below") << "AAAA" << "Word: AAAA" << "P = 4! / 4! = 1" << qint64(1);
    QTest::newRow("small letters and blanks around")
        << "  banana " << "Word: BANANA" << "P = 6! / (1! · 3! · 2!) = 60" << qint64(60);
    QTest::newRow("twelve letters, all different")
        << "ABCDEFGHIJKL"
        << "Word: ABCDEFGHIJKL"
        << "P = 12! / (1! · 1! · 1! · 1! · 1! · 1! · 1! · 1! · 1! · 1! · 1! · 1!) = 479,001,600" << qint64(479001600);
    QTest::newRow("accented letters") << "été" << "Word: ÉTÉ" << "P = 3! / (2! · 1!) = 3" << qint64(3);
}

void TestAnagramWindow::countFollowsItsFormula()
{
    QFETCH(QString, word);
    QFETCH(qint64, count);
    open();
    typeWord(word);
    QVERIFY(list());
    QTEST(part<QLabel>("inputLabel")->text(), "input");
    QTEST(formula(), "formula");
    QCOMPARE(arrangementCount(countsOf(word.trimmed().toUpper())), count);
}

void TestAnagramWindow::countIsWrittenTheReadersWay_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("shownEnd");
    QTest::newRow("Italian") << int(Language::Italian) << "Parola: MISSISSIPPI"
                             << "P = 11! / (1! · 4! · 4! · 2!) = 34.650" << " anagrammi";
    QTest::newRow("English") << int(Language::English) << "Word: MISSISSIPPI"
                             << "P = 11! / (1! · 4! · 4! · 2!) = 34,650" << " anagrams";
    QTest::newRow("French") << int(Language::French) << "Mot : MISSISSIPPI"
                            << QStringLiteral("P = 11! / (1! · 4! · 4! · 2!) = 34\u202F650") << " anagrammes";
    // English, plural forms included.
    QTest::newRow("a loaded language reads English") << int(Language::Loaded) << "Word: MISSISSIPPI"
                                                     << "P = 11! / (1! · 4! · 4! · 2!) = 34,650" << " anagrams";
}

void TestAnagramWindow::countIsWrittenTheReadersWay()
{
    QFETCH(int, language);
    QFETCH(QString, shownEnd);
    m_host->language = std::uint8_t(language);
    open();
    typeWord(QStringLiteral("mississippi"));
    QVERIFY(list());
    QTEST(part<QLabel>("inputLabel")->text(), "input");
    QTEST(formula(), "formula");
    QVERIFY2(status().endsWith(shownEnd), qPrintable(status()));
}

void TestAnagramWindow::listsTheDistinctArrangementsInOrder_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("elements");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("symbols");
    QTest::newRow("AABB") << "AABB" << 0 << QList<int> {}
                          << QStringList {"AABB", "ABAB", "ABBA", "BAAB", "BABA", "BBAA"} << "AABB";
    QTest::newRow("ABC") << "ABC" << 0 << QList<int> {} << QStringList {"ABC", "ACB", "BAC", "BCA", "CAB", "CBA"}
                         << "ABC";
    QTest::newRow("AAAA") << "AAAA" << 0 << QList<int> {} << QStringList {"AAAA"} << "AAAA";
    QTest::newRow("the word's letters, not the letters A to F")
        << "TOOT" << 0 << QList<int> {} << QStringList {"OOTT", "OTOT", "OTTO", "TOOT", "TOTO", "TTOO"} << "OOTT";
    // Counted symbols: the elements counted at least once, in their order.
    QTest::newRow("letters counted") << "" << 0 << QList<int> {1, 0, 2} << QStringList {"ACC", "CAC", "CCA"} << "ACC";
    QTest::newRow("digits counted") << "" << 1 << QList<int> {0, 2, 0, 0, 1} << QStringList {"225", "252", "522"}
                                    << "225";
    QTest::newRow("colours counted") << "" << 2 << QList<int> {0, 0, 0, 1, 0, 2}
                                     << QStringList {"green red red", "red green red", "red red green"} << "DFF";
}

// The whole listing as screen readers read it, against the test's own
// enumeration of the same symbols.
void TestAnagramWindow::listsTheDistinctArrangementsInOrder()
{
    QFETCH(QString, word);
    QFETCH(int, elements);
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, listed);
    QFETCH(QString, symbols);
    open();
    if (counts.isEmpty())
        typeWord(word);
    else
        countSymbols(ElementSet(elements), counts);
    QVERIFY(list());
    QCOMPARE(entries(), listed);
    QCOMPARE(qint64(listed.size()), arrangementCount(countsOf(symbols)));
    if (ElementSet(elements) != ElementSet::Colours)
        QCOMPARE(listed, arrangements(symbols, 1, 100));
    QCOMPARE(status(), QString());
    const QString summary = listed.size() == 1 ? QStringLiteral("anagram 1 of 1")
                                               : QStringLiteral("anagrams 1–%1 of %1").arg(listed.size());
    QCOMPARE(QAccessible::queryAccessibleInterface(view())->text(QAccessible::Description), summary);
}

void TestAnagramWindow::listingIsDrawnAsTheCombinatoricsWindowDrawsIt_data()
{
    addElementSetRows();
}

// The arrangements of three symbols counted once each are the permutations
// of 3 elements: the two windows draw them alike, pixel for pixel.
void TestAnagramWindow::listingIsDrawnAsTheCombinatoricsWindowDrawsIt()
{
    QFETCH(int, elements);
    open();
    countSymbols(ElementSet(elements), {1, 1, 1});
    QVERIFY(list());
    const QImage anagrams = listingPixels(window());
    m_window.reset();

    const CombinatorWindow groupings(*m_host);
    groupings.pick("tipo", 2);
    groupings.pick("telementi", elements);
    QVERIFY(groupings.list());
    QCOMPARE(anagrams, listingPixels(groupings.window()));
    // And something is drawn.
    QVERIFY(anyPixel(anagrams, QRect(0, LineHeight, ClientWidth, ListingTextHeight), isNotBlack));
}

void TestAnagramWindow::listingStopsWhereTheCombinatoricsWindowWould_data()
{
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("perRow");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("status");
    // 6 letters take cells of 8 units: 126 / 15 = 8 a row, 13 rows.
    QTest::newRow("the area's 13 rows") << ClientWidth << "ABCDEF" << 8 << 104 << "the first 104 anagrams";
    // 300 columns give 20 a row, 260 in 13 rows: more than the listing takes.
    QTest::newRow("never more than 190") << 2400 << "ABCDEF" << 20 << 190 << "the first 190 anagrams";
    QTest::newRow("all of them when they fit") << ClientWidth << "ABCDE" << 8 << 104 << "the first 104 anagrams";
    QTest::newRow("all of a short word") << ClientWidth << "AABBC" << 8 << 30 << "";
}

void TestAnagramWindow::listingStopsWhereTheCombinatoricsWindowWould()
{
    QFETCH(int, clientWidth);
    QFETCH(QString, word);
    QFETCH(int, perRow);
    QFETCH(int, shown);
    m_host->sizes.ChildWidth = clientWidth;
    open();
    typeWord(word);
    QVERIFY(list());
    QTEST(status(), "status");
    QCOMPARE(view()->entryCount(), shown);
    QCOMPARE(entries(), arrangements(word, 1, shown));

    const Cells cells {8, perRow};
    const QImage shot = window()->grab().toImage();
    const QSize entrySize(word.size() * ListingQ, ListingTextHeight);
    QVERIFY(anyPixel(shot, QRect(entryTopLeft(shown, cells), entrySize), isYellow));
    // The next cell is black: the last row stops there, or the next row is
    // empty.
    QVERIFY(!anyPixel(shot, QRect(entryTopLeft(shown + 1, cells), entrySize), isYellow));
}

// Green twice, aqua once and red three times: the counts show their marks,
// and the listing draws each arrangement as six marks in those colours.
void TestAnagramWindow::countedColoursShowAsTheirMarks()
{
    open();
    countSymbols(ElementSet::Colours, {0, 0, 0, 2, 1, 3});
    QVERIFY(list());
    QCOMPARE(part<QLabel>("inputLabel")->text(), QStringLiteral("Symbols: green × 2, aqua × 1, red × 3"));
    QCOMPARE(formula(), QStringLiteral("P = 6! / (2! · 1! · 3!) = 60"));
    QCOMPARE(entries().first(), QStringLiteral("green green aqua red red red"));
    QCOMPARE(entries().last(), QStringLiteral("red red red aqua green green"));
    QCOMPARE(entries().size(), 60);

    const QImage shot = window()->grab().toImage();
    const QRgb green = 0x008000;
    const QRgb aqua = 0x00FFFF;
    const QRgb red = 0xFF0000;
    const struct
    {
        int slot;
        QList<QRgb> marks;
    } shown[] = {{1, {green, green, aqua, red, red, red}}, {60, {red, red, red, aqua, green, green}}};
    for (const auto &entry : shown) {
        for (int b = 1; b <= 6; ++b) {
            // The middle of the b-th mark, in the middle of its "Q".
            const QPoint middle = entryTopLeft(entry.slot, SixSymbols) + QPoint((b - 1) * ListingQ + 6, 9);
            QVERIFY2(near(shot.pixel(middle), entry.marks.at(b - 1)),
                qPrintable(
                    QStringLiteral("slot %1 mark %2: %3").arg(entry.slot).arg(b).arg(shot.pixel(middle), 0, 16)));
        }
    }

    // Each count shows its colour beside it.
    const QList<QRgb> colours {0xFFFFFF, 0xFFFF00, 0xFF00FF, green, aqua, red};
    for (int element = 0; element < 6; ++element) {
        auto *symbol = part<QLabel>(QStringLiteral("symbol%1").arg(element + 1).toLatin1().constData());
        const QImage mark = symbol->grab().toImage();
        const QRgb colour = colours.at(element);
        QVERIFY2(anyPixel(mark, mark.rect(), [colour](QRgb pixel) { return near(pixel, colour); }),
                 qPrintable(symbol->objectName()));
    }
}

void TestAnagramWindow::badInputIsAnsweredBesideTheFieldAndChangesNothingElse_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("language");
    QTest::newRow("a digit in a word") << "MISS1SSIPPI" << QList<int> {} << "“1” is a digit: a word has letters only."
                                       << int(Language::English);
    QTest::newRow("a word too long") << "ABCDEFGHIJKLM" << QList<int> {} << "A word has 2 to 12 letters, not 13."
                                     << int(Language::English);
    QTest::newRow("a word too short") << "A" << QList<int> {} << "A word has 2 to 12 letters, not 1."
                                      << int(Language::English);
    QTest::newRow("no word") << " " << QList<int> {} << "Type a word of 2 to 12 letters." << int(Language::English);
    QTest::newRow("two words") << "AB CD" << QList<int> {} << "A word has no blanks in it." << int(Language::English);
    QTest::newRow("a sign") << "A-B" << QList<int> {} << "“-” is not a letter." << int(Language::English);
    QTest::newRow("counts over 12") << "" << QList<int> {6, 0, 4, 0, 0, 3}
                                    << "The counts add up to 13: they must add up to 2 to 12."
                                    << int(Language::English);
    QTest::newRow("counts under 2") << "" << QList<int> {0, 1} << "The counts add up to 1: they must add up to 2 to 12."
                                    << int(Language::English);
    // The longest messages, beside the widest tool bar.
    QTest::newRow("counts over 12, in Italian")
        << "" << QList<int> {6, 0, 4, 0, 0, 3} << "I conteggi fanno 13 in tutto: devono fare da 2 a 12."
        << int(Language::Italian);
    QTest::newRow("counts over 12, in French") << "" << QList<int> {6, 0, 4, 0, 0, 3}
                                               << "Les nombres font 13 en tout : ils doivent faire de 2 à 12."
                                               << int(Language::French);
    QTest::newRow("a digit, in French") << "MISS1SSIPPI" << QList<int> {}
                                        << "« 1 » est un chiffre : un mot n'a que des lettres."
                                        << int(Language::French);
}

// After a listing of AABB, bad input brings its message beside the tool
// bar, and to screen readers as the field's description; the labels, the
// listing and its pages stay. The next good input takes the message away.
void TestAnagramWindow::badInputIsAnsweredBesideTheFieldAndChangesNothingElse()
{
    QFETCH(QString, word);
    QFETCH(QList<int>, counts);
    QFETCH(QString, message);
    QFETCH(int, language);
    m_host->language = std::uint8_t(language);
    open();
    typeWord(QStringLiteral("AABB"));
    QVERIFY(list());
    auto *fault = part<QLabel>("fault");
    QVERIFY(fault->isHidden());
    const QString input = part<QLabel>("inputLabel")->text();
    const QString before = formula();
    const QImage listing = listingPixels(window());

    QWidget *field = part<QLineEdit>("word");
    if (counts.isEmpty()) {
        typeWord(word);
    } else {
        countSymbols(ElementSet::Letters, counts);
        field = part<QLineEdit>("count1");
    }
    field->setFocus();
    press({"Return"});
    QVERIFY(listingEnded());

    QVERIFY(fault->isVisible());
    QCOMPARE(fault->text(), message);
    QCOMPARE(field->accessibleDescription(), message);
    // Beside the tool bar, in the control bar.
    const QRect tools = part<QWidget>("toolBar")->geometry();
    QVERIFY(fault->geometry().left() > tools.right());
    QVERIFY(fault->geometry().right() < ClientWidth);
    QCOMPARE(fault->parentWidget(), part<QWidget>("controlBar"));
    QVERIFY(fault->geometry().top() >= tools.top() && fault->geometry().bottom() <= tools.bottom());
    QVERIFY(QFontMetrics(fault->font()).horizontalAdvance(message) <= fault->width());

    QCOMPARE(part<QLabel>("inputLabel")->text(), input);
    QCOMPARE(formula(), before);
    QCOMPARE(entries(), (QStringList {"AABB", "ABAB", "ABBA", "BAAB", "BABA", "BBAA"}));
    QCOMPARE(listingPixels(window()), listing);
    QCOMPARE(status(), QString());

    countSymbols(ElementSet::Letters, {1, 1});
    QVERIFY(list());
    QVERIFY(fault->isHidden());
    QCOMPARE(field->accessibleDescription(), QString());
    QCOMPARE(formula(), QStringLiteral("P = 2! / (1! · 1!) = 2"));
}

void TestAnagramWindow::pagesReachTheWholeList_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("status");
    // MISSISSIPPI: 34,650 arrangements, 65 a page, the last page holds 5.
    QTest::newRow("the listing") << QStringList {} << qint64(1) << 65 << "the first 65 anagrams";
    QTest::newRow("Page Down") << QStringList {"PgDown"} << qint64(66) << 65 << "anagrams 66–130 of 34,650";
    QTest::newRow("Ctrl+End") << QStringList {"Ctrl+End"} << qint64(34646) << 5 << "anagrams 34,646–34,650 of 34,650";
    QTest::newRow("Page Up from the last")
        << QStringList {"Ctrl+End", "PgUp"} << qint64(34581) << 65 << "anagrams 34,581–34,645 of 34,650";
    QTest::newRow("Ctrl+Home") << QStringList {"PgDown", "PgDown", "Ctrl+Home"} << qint64(1) << 65
                               << "anagrams 1–65 of 34,650";
}

// With the caret still in the word, as after Enter: the page keys turn the
// pages, and each holds the arrangements from its first position on.
void TestAnagramWindow::pagesReachTheWholeList()
{
    QFETCH(QStringList, keys);
    QFETCH(qint64, first);
    QFETCH(int, shown);
    open();
    typeWord(QStringLiteral("MISSISSIPPI"));
    press({"Return"});
    QVERIFY(listingEnded());
    QCOMPARE(QApplication::focusWidget(), part<QWidget>("word"));
    press(keys);
    QTEST(status(), "status");
    QCOMPARE(part<QLineEdit>("word")->text(), QStringLiteral("MISSISSIPPI"));
    QCOMPARE(entries(), arrangements(QStringLiteral("MISSISSIPPI"), first, shown));

    const QImage shot = window()->grab().toImage();
    const QSize entrySize(11 * ListingQ, ListingTextHeight);
    QVERIFY(anyPixel(shot, QRect(entryTopLeft(shown, ElevenSymbols), entrySize), isYellow));
    QVERIFY(!anyPixel(shot, QRect(entryTopLeft(shown + 1, ElevenSymbols), entrySize), isYellow));
}

// The eighth arrangement of MISSISSIPPI, clicked: a white frame around it,
// and the reason for its place, place by place, above the listing.
void TestAnagramWindow::aClickExplainsThePlacePlaceByPlace()
{
    open();
    typeWord(QStringLiteral("MISSISSIPPI"));
    QVERIFY(list());
    QTest::mouseClick(view(), Qt::LeftButton, {}, entryMiddle(8, ElevenSymbols, 11) - view()->pos());
    QCOMPARE(view()->marked(), 8);
    const QString eighth = arrangements(QStringLiteral("MISSISSIPPI"), 8, 1).first();
    auto *panel = part<ExplanationPanel>("explanationPanel");
    QVERIFY(panel->isVisible());
    QCOMPARE(panelLines(panel), explanation(eighth));
    QVERIFY(panel->geometry().bottom() < ListingAreaTop);
    QVERIFY(!panel->geometry().intersects(part<QLabel>("formulaLabel")->geometry()));

    const QImage shot = window()->grab().toImage();
    QCOMPARE(QColor(shot.pixel(entryTopLeft(8, ElevenSymbols) + QPoint(-3, 8))), QColor(Qt::white));
    QCOMPARE(QColor(shot.pixel(entryTopLeft(7, ElevenSymbols) + QPoint(-3, 8))), QColor(Qt::black));
}

void TestAnagramWindow::goTo_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("found");
    const QList<int> none;
    QTest::newRow("the word itself") << "MISSISSIPPI" << none << "MISSISSIPPI" << "" << "MISSISSIPPI";
    QTest::newRow("in small letters, with blanks") << "MISSISSIPPI" << none << "miss iss ippi" << "" << "MISSISSIPPI";
    QTest::newRow("the last position") << "MISSISSIPPI" << none << "34650" << "" << "SSSSPPMIIII";
    QTest::newRow("a position grouped the reader's way") << "MISSISSIPPI" << none << "34,650" << "" << "SSSSPPMIIII";
    QTest::newRow("an accented word") << "ÉLÈVE" << none << "vélèe" << "" << "VÉLÈE";
    // Green twice, aqua once, red three times: G G A R R R is the first.
    QTest::newRow("colours by their initials") << "" << QList<int> {0, 0, 0, 2, 1, 3} << "RGARGR" << "" << "FDEFDF";
    QTest::newRow("colours by their numbers") << "" << QList<int> {0, 0, 0, 2, 1, 3} << "6 4 5 6 4 6" << "byGrouping"
                                              << "FDEFDF";
}

// Ctrl+G asks for a position or an anagram; the list pages to it, marks it
// and explains it.
void TestAnagramWindow::goTo()
{
    QFETCH(QString, word);
    QFETCH(QList<int>, counts);
    QFETCH(QString, typed);
    QFETCH(QString, reading);
    QFETCH(QString, found);
    open();
    if (counts.isEmpty())
        typeWord(word);
    else
        countSymbols(ElementSet::Colours, counts);
    QVERIFY(list());

    QString title;
    ModalAnswerer answerer([&](QWidget *modal) {
        title = modal->windowTitle();
        if (!reading.isEmpty())
            modal->findChild<QRadioButton *>(reading)->setChecked(true);
        type(modal->findChild<QLineEdit *>(QStringLiteral("goToText")), typed);
        static_cast<QDialog *>(modal)->accept();
    });
    press({"Ctrl+G"});
    QCOMPARE(answerer.classes, QStringList {QStringLiteral("GoToDialog")});
    QCOMPARE(title, QStringLiteral("Go to"));

    const qint64 position = positionOf(found);
    const qint64 count = arrangementCount(countsOf(found));
    const int perPage = found.size() == 11 ? 65 : 104;
    const qint64 first = (position - 1) / perPage * perPage + 1;
    const qint64 last = std::min(first + perPage - 1, count);
    if (first > 1)
        QCOMPARE(status(), QStringLiteral("anagrams %1–%2 of %3").arg(english(first), english(last), english(count)));
    QCOMPARE(view()->marked(), int(position - first + 1));
    // The arrows go on from the arrangement found once the window is active
    // again.
    QCOMPARE(window()->focusWidget(), view());
    auto *panel = part<ExplanationPanel>("explanationPanel");
    if (counts.isEmpty()) {
        QCOMPARE(panelLines(panel), explanation(found));
    } else {
        // Screen readers hear the colours by their names.
        const QString conclusion = QStringLiteral("so red green aqua red green red is number %1 of 60").arg(position);
        QVERIFY2(panel->accessibleDescription().contains(conclusion), qPrintable(panel->accessibleDescription()));
    }
}

void TestAnagramWindow::goToRefusesWhatIsNoAnagram_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("a letter short") << "MISSISSIPP" << "An anagram holds 11 letters, not 10.";
    QTest::newRow("a letter not in the word") << "MISSISSIPPX"
                                              << "“X” is not one of the symbols: use the letters I M P S.";
    QTest::newRow("a letter more often than in the word") << "MMSSISSIPPI"
                                                          << "“M” comes at most 1 time in an anagram.";
    QTest::newRow("position 0") << "0" << "The positions run from 1 to 34,650.";
    QTest::newRow("past the count") << "34651" << "The positions run from 1 to 34,650.";
    QTest::newRow("nothing typed") << "" << "Type a position or an anagram.";
    // As the word field refuses them: no general upper-casing turns them
    // into I and S.
    QTest::newRow("a dotless i") << "MıSSıSSıPPı" << "“ı” is not one of the symbols: use the letters I M P S.";
    QTest::newRow("a long s") << "MIſSISSIPPI" << "“ſ” is not one of the symbols: use the letters I M P S.";
}

// The dialog says which rule the text breaks and stays open; once it is
// cancelled nothing has changed.
void TestAnagramWindow::goToRefusesWhatIsNoAnagram()
{
    QFETCH(QString, typed);
    open();
    typeWord(QStringLiteral("MISSISSIPPI"));
    QVERIFY(list());
    const QImage listing = listingPixels(window());

    GoToRefusal refusal(typed);
    press({"Ctrl+G"});
    QVERIFY(refusal.stayedOpen);
    QTEST(refusal.message, "message");
    QCOMPARE(status(), QStringLiteral("the first 65 anagrams"));
    QCOMPARE(view()->marked(), 0);
    QVERIFY(!part<ExplanationPanel>("explanationPanel")->isVisible());
    QCOMPARE(listingPixels(window()), listing);
}

void TestAnagramWindow::keysChooseTheInput_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("elements");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("firstCount");
    QTest::newRow("a new window") << QStringList {} << 0 << 0 << "word" << "2";
    QTest::newRow("Alt+2: counted symbols") << QStringList {"Alt+2"} << 1 << 0 << "count1" << "2";
    QTest::newRow("Ctrl+3: counted colours") << QStringList {"Alt+2", "Ctrl+3"} << 1 << 2 << "count1" << "2";
    QTest::newRow("Ctrl+2 does nothing to a word") << QStringList {"Ctrl+2"} << 0 << 0 << "word" << "2";
    QTest::newRow("Alt+1: back to the word") << QStringList {"Alt+2", "Ctrl+2", "Alt+1"} << 0 << 1 << "word" << "2";
    QTest::newRow("Alt+3 picks nothing") << QStringList {"Alt+2", "Alt+3"} << 1 << 0 << "count1" << "2";
    QTest::newRow("up and down step the count with the caret")
        << QStringList {"Alt+2", "Up*3", "Down"} << 1 << 0 << "count1" << "4";
    QTest::newRow("Tab goes to the next count") << QStringList {"Alt+2", "Tab", "Up"} << 1 << 0 << "count2" << "2";
    QTest::newRow("a count stops at 0") << QStringList {"Alt+2", "Down*3"} << 1 << 0 << "count1" << "0";
}

// The keys reach the controls from the word or the counts; nothing is
// listed until a listing key.
void TestAnagramWindow::keysChooseTheInput()
{
    QFETCH(QStringList, keys);
    QFETCH(int, input);
    QFETCH(QString, focus);
    open();
    QCOMPARE(QApplication::focusWidget(), part<QWidget>("word"));
    const QString labels = part<QLabel>("inputLabel")->text() + formula();
    press(keys);
    QCOMPARE(part<QComboBox>("inputList")->currentIndex(), input);
    QTEST(part<QComboBox>("elementList")->currentIndex(), "elements");
    QCOMPARE(QApplication::focusWidget(), part<QWidget>(focus.toLatin1().constData()));
    QCOMPARE(part<QWidget>("word")->isVisible(), input == 0);
    QCOMPARE(part<QWidget>("count1")->isVisible(), input == 1);
    QCOMPARE(part<QWidget>("elementList")->isVisible(), input == 1);
    QTEST(part<QLineEdit>("count1")->text(), "firstCount");
    QCOMPARE(part<QLabel>("inputLabel")->text() + formula(), labels);
    QVERIFY(!QApplication::overrideCursor());
}

void TestAnagramWindow::keysListAsTheButtonDoes_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QString>("formula");
    QTest::newRow("Return in the word") << QStringList {"Return"} << "ABBA" << QList<int> {}
                                        << "P = 4! / (2! · 2!) = 6";
    QTest::newRow("Enter in the word") << QStringList {"Enter"} << "ABBA" << QList<int> {} << "P = 4! / (2! · 2!) = 6";
    QTest::newRow("F5") << QStringList {"F5"} << "ABBA" << QList<int> {} << "P = 4! / (2! · 2!) = 6";
    QTest::newRow("Return in a count") << QStringList {"Alt+2", "Up", "Return"} << "" << QList<int> {3, 2}
                                       << "P = 5! / (3! · 2!) = 10";
    QTest::newRow("F5 on colours") << QStringList {"Alt+2", "Ctrl+3", "Tab", "Up", "F5"} << "" << QList<int> {2, 3}
                                   << "P = 5! / (2! · 3!) = 10";
}

// The keys and a click on the button after the same choices give the same
// labels and the same window, pixel for pixel.
void TestAnagramWindow::keysListAsTheButtonDoes()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, word);
    QFETCH(QList<int>, counts);
    open();
    if (!word.isEmpty())
        QTest::keyClicks(QApplication::focusWidget(), word);
    press(keys);
    QVERIFY(listingEnded());
    QTEST(formula(), "formula");
    const QImage byKeys = window()->grab().toImage();
    m_window.reset();

    open();
    if (counts.isEmpty())
        typeWord(word);
    else
        countSymbols(ElementSet(keys.contains(QLatin1String("Ctrl+3")) ? 2 : 0), counts);
    QVERIFY(list());
    QTEST(formula(), "formula");
    // The caret stands where the keys left it: the control bar differs.
    const QImage byClick = window()->grab().toImage();
    QCOMPARE(byKeys.copy(0, ListingAreaTop, ClientWidth, ClientHeight - ListingAreaTop),
             byClick.copy(0, ListingAreaTop, ClientWidth, ClientHeight - ListingAreaTop));
}

// F6 goes from the word to the listing, to the explanation while there is
// one, and back to the word; Shift+F6 the other way.
void TestAnagramWindow::f6GoesRoundThePartsOfTheWindow()
{
    open();
    auto *word = part<QWidget>("word");
    auto *panel = part<ExplanationPanel>("explanationPanel");
    QTest::keyClicks(word, QStringLiteral("ABBA"));
    press({"Return"});
    QVERIFY(listingEnded());
    press({"F6"});
    QCOMPARE(QApplication::focusWidget(), view());
    press({"Right", "Right"});
    QCOMPARE(view()->marked(), 2);
    QVERIFY(panel->isVisible());
    press({"F6"});
    QCOMPARE(QApplication::focusWidget(), panel);
    press({"F6"});
    QCOMPARE(QApplication::focusWidget(), word);
    press({"Shift+F6"});
    QCOMPARE(QApplication::focusWidget(), panel);
    press({"Escape"});
    QVERIFY(panel->isHidden());
    QCOMPARE(QApplication::focusWidget(), view());
    press({"Shift+F6"});
    QCOMPARE(QApplication::focusWidget(), word);
}

// The window's own page of the help, in the program's English help file.
void TestAnagramWindow::f1OpensTheAnagramsPage()
{
    m_host->help().setFile(QStringLiteral(ORV_RUNTIME_DIR "/Orvantis analysis.hlp"), m_host->language);
    open();
    press({"F1"});
    HelpViewer *viewer = shownHelpViewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->currentPageId(), QStringLiteral("anagrams"));
    QVERIFY(viewer->shownText().contains(QLatin1String("MISSISSIPPI")));
    viewer->close();
}

void TestAnagramWindow::controlsHaveAccessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");
    // On Linux a list is named by its current entry.
    QTest::newRow("input list") << "inputList" << int(QAccessible::ComboBox) << "a word"
                                << "a word, or symbols each counted";
    QTest::newRow("word") << "word" << int(QAccessible::EditableText) << "Word" << "a word of 2 to 12 letters";
    QTest::newRow("element set list") << "elementList" << int(QAccessible::ComboBox) << "lettres" << "objects";
    QTest::newRow("a count") << "count1" << int(QAccessible::EditableText) << "How many times A occurs"
                             << "how many times the symbol occurs";
    QTest::newRow("its arrows") << "countArrows6" << int(QAccessible::SpinBox) << "Change how many times F occurs"
                                << "how many times the symbol occurs";
    QTest::newRow("listing button") << "listButton" << int(QAccessible::Button) << "List the anagrams" << "new";
    QTest::newRow("help button") << "helpButton" << int(QAccessible::Button) << "Help" << "help";
    QTest::newRow("listing") << "listingView" << int(QAccessible::List) << "Anagrams listed" << "";
    QTest::newRow("explanation") << "explanationPanel" << -1 << "Where the marked anagram stands" << "";
}

// Names in the reader's language; the tool-tips are the descriptions.
void TestAnagramWindow::controlsHaveAccessibleNames()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    open();
    QAccessibleInterface *control = QAccessible::queryAccessibleInterface(part(name.toLatin1().constData()));
    QVERIFY(control);
    if (role >= 0)
        QCOMPARE(int(control->role()), role);
    QTEST(control->text(QAccessible::Name), "accessibleName");
    QTEST(control->text(QAccessible::Description), "description");
    QAccessibleInterface *parent = control->parent();
    while (parent && parent->object() != window())
        parent = parent->parent();
    QCOMPARE(parent, QAccessible::queryAccessibleInterface(window()));
}

void TestAnagramWindow::accessibleNamesFollowTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("colourCount");
    QTest::addColumn<QString>("listing");
    QTest::newRow("Italian") << int(Language::Italian) << "Parola" << "Quante volte compare A"
                             << "Quante volte compare rosso" << "Anagrammi elencati";
    QTest::newRow("English") << int(Language::English) << "Word" << "How many times A occurs"
                             << "How many times red occurs" << "Anagrams listed";
    QTest::newRow("French") << int(Language::French) << "Mot" << "Combien de fois figure A"
                            << "Combien de fois figure rouge" << "Anagrammes listées";
    QTest::newRow("a loaded language reads English") << int(Language::Loaded) << "Word" << "How many times A occurs"
                                                     << "How many times red occurs" << "Anagrams listed";
}

void TestAnagramWindow::accessibleNamesFollowTheLanguage()
{
    QFETCH(int, language);
    m_host->language = std::uint8_t(language);
    open();
    const auto name = [this](const char *part) {
        return QAccessible::queryAccessibleInterface(this->part(part))->text(QAccessible::Name);
    };
    QTEST(name("word"), "word");
    QTEST(name("count1"), "count");
    QTEST(name("listingView"), "listing");
    press({"Alt+2", "Ctrl+3"});
    QTEST(name("count6"), "colourCount");
}

QTEST_MAIN(TestAnagramWindow)
#include "tst_anagramwindow.moc"
