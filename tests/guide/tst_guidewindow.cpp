/*
 * Drives the guide window as a user would and checks what it shows and what it hands on. Each test
 * opens a GuideUnderTest over a RecordingGuideHost in one language. The host records each listing
 * the guide asks for, cases in listings and words or counts in anagramListings, so Show me can be
 * checked without another window. Tests click or key in answers, set the n and class spin boxes or
 * the letters field, and read named parts through part() and text(). init gives every test a fresh
 * TestEnvironment, and cleanup destroys guide, host and environment in that order, because the
 * guide is built on the host.
 */
#include "guidefixture.h"
#include "support/testenvironment.h"

#include "guide/problems.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include <memory>
#include <tuple>

using Guide::Answer;
using enum Guide::Answer;

// Needed for the QList<Answer> data columns and their QFETCH.
Q_DECLARE_METATYPE(QList<Guide::Answer>)

namespace {

// What a reader of English sees of the listing's case, e.g. "kind 0, n 6, k 3".
QString caseText(const Guide::KindCase &kindCase)
{
    // The kind is written as its integer value, so the expected strings in the data rows name
    // kinds by number.
    return QStringLiteral("kind %1, n %2, k %3").arg(int(kindCase.kind)).arg(kindCase.n).arg(kindCase.k);
}

// The numbers of a text in their order: the wording of a problem keeps its
// data in every language.
QStringList numbersIn(const QString &text)
{
    // Static, so the expression is built once; \d+ takes each maximal run of digits in order, so
    // "8 runners, 3 medals" gives 8 and then 3.
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QStringList numbers;
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers << it.next().captured();
    return numbers;
}

} // namespace

class TestGuideWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAtTheFirstQuestion();
    void everyPathLeadsToItsOutcome_data();
    void everyPathLeadsToItsOutcome();
    void swapTestComesWithTheOrderQuestion();
    void backTakesTheLastAnswerBack();
    void answersTakeAltAndTheirNumber();
    void workedProblemsFillTheGuide_data();
    void workedProblemsFillTheGuide();
    void ownProblemStartsAgain();
    void problemsAreWordedInEachLanguage_data();
    void problemsAreWordedInEachLanguage();
    void largeCountsAreExactAndGrouped_data();
    void largeCountsAreExactAndGrouped();
    void classFollowsTheKindsRange();
    void lettersAreReadAsAWordOrCounts_data();
    void lettersAreReadAsAWordOrCounts();
    void showMeListsTheCaseOrTheLargestThatCanBe_data();
    void showMeListsTheCaseOrTheLargestThatCanBe();
    void showMeListsTheAnagramsOrTheLargestThatCanBe_data();
    void showMeListsTheAnagramsOrTheLargestThatCanBe();
    void outcomesWithoutAListOfferNone_data();
    void outcomesWithoutAListOfferNone();
    void everyControlIsReachedWithTab_data();
    void everyControlIsReachedWithTab();
    void windowWordsFollowTheLanguage();
    void outcomeShowsEveryLine_data();
    void outcomeShowsEveryLine();
    void reasonsKeepTheirTermsOnOneLine_data();
    void reasonsKeepTheirTermsOnOneLine();
    void buttonsTakeTheirKeysInEachLanguage_data();
    void buttonsTakeTheirKeysInEachLanguage();

private:
    // May be called again within a test; it replaces the host and the guide together.
    GuideUnderTest &open(std::uint8_t language = Language::English);

    std::unique_ptr<TestEnvironment> m_environment;
    // Read by the Show me and key tests to see which cases and words the guide passed on.
    std::unique_ptr<RecordingGuideHost> m_host;
    std::unique_ptr<GuideUnderTest> m_guide;
};

void TestGuideWindow::init()
{
    m_environment = std::make_unique<TestEnvironment>();
}

void TestGuideWindow::cleanup()
{
    // The guide goes first and the environment last, the reverse of the order in which they are
    // made.
    m_guide.reset();
    m_host.reset();
    m_environment.reset();
}

GuideUnderTest &TestGuideWindow::open(std::uint8_t language)
{
    // The old guide is destroyed before its host is replaced, so no guide outlives the host it was
    // built on.
    m_guide.reset();
    m_host = std::make_unique<RecordingGuideHost>(language);
    m_guide = std::make_unique<GuideUnderTest>(*m_host);
    return *m_guide;
}

void TestGuideWindow::opensAtTheFirstQuestion()
{
    GuideUnderTest &guide = open();
    // With no answer given, the window is titled with the guide's first question.
    QCOMPARE(guide.window()->windowTitle(), QStringLiteral("Which kind is it?"));
    QCOMPARE(guide.page(), QStringLiteral("questionPage"));
    QCOMPARE(guide.text("step"), QStringLiteral("Question 1"));
    // Each answer button carries its Answer as the integer property "answer"; on the first
    // question the first button is AllElements and the second OnlySome.
    QCOMPARE(guide.part<QCommandLinkButton>("firstAnswer")->property("answer").toInt(), int(AllElements));
    QCOMPARE(guide.part<QCommandLinkButton>("secondAnswer")->property("answer").toInt(), int(OnlySome));
    QVERIFY(!guide.part<QCommandLinkButton>("firstAnswer")->description().isEmpty());
    // Back is disabled while no answer has been given.
    QVERIFY(!guide.part<QPushButton>("back")->isEnabled());
    // The keyboard starts on the first answer.
    QCOMPARE(QApplication::focusWidget(), guide.part("firstAnswer"));
}

void TestGuideWindow::everyPathLeadsToItsOutcome_data()
{
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("count");

    // The counts worked by hand: 5·4·3, 5^3, 5!, 5^5, C(5, 3), C(5 + 3 − 1, 3),
    // C(2·5 − 1, 5), 6!/(3!·2!·1!).
    QTest::newRow("p places, in order, once each, all told apart: simple arrangements")
        << QList {OnlySome, OrderMatters, NoRepetition, AllDifferent} << 5 << 3 << QString()
        << "Simple arrangements" << "A  =  n!/(n - p)!  =  5!/(5 − 3)! = 60";
    // Besides the hand-worked counts, the expected text puts the formula first, then "  =  ", then
    // the numbers, with thousands grouped by commas as in 3,125.
    QTest::newRow("p places, in order, again and again: arrangements with repetition")
        << QList {OnlySome, OrderMatters, RepetitionAllowed} << 5 << 3 << QString()
        << "Arrangements with repetition" << "L  =  n^p  =  5^3 = 125";
    QTest::newRow("n places, in order, once each, all told apart: permutations")
        << QList {AllElements, OrderMatters, NoRepetition, AllDifferent} << 5 << 3 << QString() << "Permutations"
        << "P  =  n!  =  5! = 120";
    QTest::newRow("n places, in order, again and again: permutations with repetition")
        << QList {AllElements, OrderMatters, RepetitionAllowed} << 5 << 3 << QString()
        << "Permutations with repetition" << "P  =  n^n  =  5^5 = 3,125";
    QTest::newRow("p places, any order, once each, all told apart: simple combinations")
        << QList {OnlySome, OrderDoesNotMatter, NoRepetition, AllDifferent} << 5 << 3 << QString()
        << "Simple combinations" << "C  =  (n * (n - 1) * (n - 2) * ...* (N - p + 1)) / p!  =  5!/(3!·(5 − 3)!) = 10";
    QTest::newRow("p places, any order, again and again: combinations with repetition")
        << QList {OnlySome, OrderDoesNotMatter, RepetitionAllowed} << 5 << 3 << QString()
        << "Combinations with repetition"
        << "S  =  ((n + p - 1) * (n + p - 2) * ...* n) / p!  =  (5 + 3 − 1)!/(3!·(5 − 1)!) = 35";
    // k = 3 is set here, but the class is n, so the count is (5 + 5 − 1)!/(5!·4!) = 126.
    QTest::newRow("n places, any order, again and again: combinations with repetition of class n")
        << QList {AllElements, OrderDoesNotMatter, RepetitionAllowed} << 5 << 3 << QString()
        << "Combinations with repetition of class n"
        << "S  =  ((n + p - 1) * (n + p - 2) * ...* n) / p!  =  (5 + 5 − 1)!/(5!·(5 − 1)!) = 126";
    // BANANA's letters are counted as they first come: B once, A three times, N twice, giving
    // 6!/(1!·3!·2!) = 720/12 = 60.
    QTest::newRow("n places, in order, once each, some alike: anagrams")
        << QList {AllElements, OrderMatters, NoRepetition, SomeAlike} << 5 << 3 << "BANANA"
        << "Anagrams: the orders of a word with alike letters" << "n!/(n₁!·n₂!·…·nᵣ!)  =  6!/(1!·3!·2!) = 60";
    // One way only shows the bare count 1 with no formula.
    QTest::newRow("n places, any order, once each: one way only")
        << QList {AllElements, OrderDoesNotMatter, NoRepetition} << 5 << 3 << QString() << "One way only" << "1";
    // An empty count means the outcome has no formula, and the count label must then be hidden.
    QTest::newRow("p places, in order, once each, some alike: no formula")
        << QList {OnlySome, OrderMatters, NoRepetition, SomeAlike} << 5 << 3 << QString()
        << "Outside these kinds: rows of alike elements" << QString();
    QTest::newRow("p places, any order, once each, some alike: no formula")
        << QList {OnlySome, OrderDoesNotMatter, NoRepetition, SomeAlike} << 5 << 3 << QString()
        << "Outside these kinds: choices among alike elements" << QString();
}

void TestGuideWindow::everyPathLeadsToItsOutcome()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, letters);
    QFETCH(QString, outcome);
    QFETCH(QString, count);
    GuideUnderTest &guide = open();
    for (qsizetype i = 0; i < answers.size(); ++i) {
        QCOMPARE(guide.page(), QStringLiteral("questionPage"));
        // Questions are numbered from 1, so answer i, counted from 0, is given on Question i + 1.
        QCOMPARE(guide.text("step"), QStringLiteral("Question %1").arg(i + 1));
        QVERIFY(guide.click(answers.at(i)));
    }
    QCOMPARE(guide.page(), QStringLiteral("outcomePage"));
    // n, k and the letters are set after the outcome page appears, and the count must follow them.
    guide.part<QSpinBox>("elements")->setValue(n);
    guide.part<QSpinBox>("classSize")->setValue(k);
    guide.part<QLineEdit>("letters")->setText(letters);

    QCOMPARE(guide.text("outcomeName"), outcome);
    // Why: every answer given, one a line.
    QCOMPARE(guide.text("answersGiven").split(QLatin1Char('\n')).size(), answers.size());
    QVERIFY(!guide.text("reason").isEmpty());
    // isVisibleTo tests the label's shown state within the window, whether or not the window
    // itself is on screen.
    QCOMPARE(guide.part<QLabel>("count")->isVisibleTo(guide.window()), !count.isEmpty());
    if (!count.isEmpty())
        QCOMPARE(guide.countText(), count);
}

void TestGuideWindow::swapTestComesWithTheOrderQuestion()
{
    GuideUnderTest &guide = open();
    auto *swapTest = guide.part<QLabel>("swapTest");
    // The swap test shows only while the Order question is asked: hidden on Length, shown after
    // OnlySome, hidden again once Order is answered.
    QVERIFY(!swapTest->isVisible());
    QVERIFY(guide.click(OnlySome));
    QVERIFY(swapTest->isVisible());
    QVERIFY(swapTest->text().contains(QStringLiteral("AB and BA: the same answer or two?")));
    // On the Order question the first button is OrderMatters.
    QCOMPARE(guide.part<QCommandLinkButton>("firstAnswer")->property("answer").toInt(), int(OrderMatters));
    QVERIFY(guide.click(OrderMatters));
    QVERIFY(!swapTest->isVisible());
}

void TestGuideWindow::backTakesTheLastAnswerBack()
{
    GuideUnderTest &guide = open();
    QVERIFY(guide.answer({OnlySome, OrderMatters}));
    // Each answer given is one line after the heading, in the order it was given.
    QCOMPARE(guide.text("answersSoFar"),
             QStringLiteral("Your answers so far:\nPlaces: p places, another number\nOrder: Two answers: the order matters"));
    QTest::mouseClick(guide.part<QPushButton>("back"), Qt::LeftButton);
    QCOMPARE(guide.text("step"), QStringLiteral("Question 2"));
    // Back from Question 3 removes the last answer, leaving only OnlySome with Question 2 asked.
    QCOMPARE(guide.window()->questionnaire().path(), std::vector<Answer> {OnlySome});

    // From the outcome, Back asks its last question again.
    QVERIFY(guide.answer({OrderDoesNotMatter, RepetitionAllowed}));
    QCOMPARE(guide.page(), QStringLiteral("outcomePage"));
    QTest::mouseClick(guide.part<QPushButton>("back"), Qt::LeftButton);
    QCOMPARE(guide.page(), QStringLiteral("questionPage"));
    QCOMPARE(guide.text("step"), QStringLiteral("Question 3"));

    // Start again clears every answer, so Back is disabled again.
    QTest::mouseClick(guide.part<QPushButton>("startAgain"), Qt::LeftButton);
    QCOMPARE(guide.text("step"), QStringLiteral("Question 1"));
    QVERIFY(!guide.part<QPushButton>("back")->isEnabled());
}

void TestGuideWindow::answersTakeAltAndTheirNumber()
{
    GuideUnderTest &guide = open();
    // A button's key presses it the way a click shows, a moment later.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
    QTRY_COMPARE(guide.window()->questionnaire().path().size(), std::size_t(1));
    // On the Order question Alt+1 picks the first answer, OrderMatters.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::AltModifier);
    QTRY_COMPARE(guide.window()->questionnaire().path(), (std::vector<Answer> {OnlySome, OrderMatters}));
    // Enter and the space bar press the answer that has the focus.
    QCOMPARE(QApplication::focusWidget(), guide.part("firstAnswer"));
    // Space on the focused first answer of the Repetition question is checked at once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(guide.window()->questionnaire().path(), (std::vector<Answer> {OnlySome, OrderMatters, RepetitionAllowed}));
}

void TestGuideWindow::workedProblemsFillTheGuide_data()
{
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("count");
    // The counts of the problems as set: 8·7·6, 5·4, 10^4, 2^5, 5!, 8!, 6^6,
    // 4^4, 6·5/2, C(12, 5), C(6, 3), C(8, 3), 11!/(4!·4!·2!), 5!/(3!·2!).
    const std::pair<const char *, const char *> outcomes[] = {
        {"Simple arrangements", "8!/(8 − 3)! = 336"},
        {"Simple arrangements", "5!/(5 − 2)! = 20"},
        {"Arrangements with repetition", "10^4 = 10,000"},
        {"Arrangements with repetition", "2^5 = 32"},
        {"Permutations", "5! = 120"},
        {"Permutations", "8! = 40,320"},
        {"Permutations with repetition", "6^6 = 46,656"},
        {"Permutations with repetition", "4^4 = 256"},
        {"Simple combinations", "6!/(2!·(6 − 2)!) = 15"},
        {"Simple combinations", "12!/(5!·(12 − 5)!) = 792"},
        {"Combinations with repetition", "(4 + 3 − 1)!/(3!·(4 − 1)!) = 20"},
        {"Combinations with repetition", "(6 + 3 − 1)!/(3!·(6 − 1)!) = 56"},
        {"Anagrams: the orders of a word with alike letters", "11!/(1!·4!·4!·2!) = 34,650"},
        {"Anagrams: the orders of a word with alike letters", "5!/(3!·2!) = 10"},
    };
    // The table needs one row for each worked problem, in their order.
    QCOMPARE(int(Guide::workedProblems().size()), int(std::size(outcomes)));
    for (int i = 0; i < int(std::size(outcomes)); ++i) {
        const auto id = Guide::workedProblems().at(std::size_t(i)).id;
        // A row's problem is i + 1 because entry 0 of the list is the user's own problem.
        QTest::newRow(qPrintable(GuideTexts::problemTitle(id)))
            << i + 1 << QString::fromUtf8(outcomes[i].first) << QString::fromUtf8(outcomes[i].second);
    }
}

void TestGuideWindow::workedProblemsFillTheGuide()
{
    QFETCH(int, problem);
    QFETCH(QString, outcome);
    QFETCH(QString, count);
    GuideUnderTest &guide = open();
    auto *problems = guide.part<QComboBox>("problems");
    problems->setFocus();
    // As the user picks it from the list with the keyboard.
    for (int i = 0; i < problem; ++i)
        QTest::keyClick(problems, Qt::Key_Down);
    QCOMPARE(problems->currentIndex(), problem);
    QCOMPARE(guide.page(), QStringLiteral("outcomePage"));
    QCOMPARE(guide.text("outcomeName"), outcome);
    // Only the end after "  =  " is compared, because the formula before it differs by kind;
    // problem 1, for one, ends in 8!/(8 − 3)! = 336, that is 8·7·6.
    QVERIFY2(guide.countText().endsWith(QStringLiteral("  =  ") + count), qPrintable(guide.countText()));
    // List entry problem is worked problem problem − 1, because the list starts with the
    // own-problem entry.
    const Guide::Problem &data = Guide::workedProblems().at(std::size_t(problem - 1));
    // Picking a problem fills the questionnaire with that problem's own answers.
    QCOMPARE(guide.window()->questionnaire().path(), data.answers);
    QCOMPARE(guide.text("problemText"), GuideTexts::problemWording(data.id));
    QVERIFY(guide.part<QLabel>("problemText")->isVisible());
}

void TestGuideWindow::ownProblemStartsAgain()
{
    GuideUnderTest &guide = open();
    auto *problems = guide.part<QComboBox>("problems");
    // setCurrentIndex alone does not emit activated, which Qt sends only when a user chooses, so
    // the signal is emitted by hand to reach the guide's handler.
    problems->setCurrentIndex(9);
    emit problems->activated(9);
    QCOMPARE(guide.page(), QStringLiteral("outcomePage"));
    // Answering again from the outcome: the problem stays in view.
    QTest::mouseClick(guide.part<QPushButton>("back"), Qt::LeftButton);
    QVERIFY(guide.part<QLabel>("problemText")->isVisible());
    // Choosing entry 0 clears the answers and hides the problem text.
    problems->setCurrentIndex(0);
    emit problems->activated(0);
    QVERIFY(guide.window()->questionnaire().path().empty());
    QVERIFY(!guide.part<QLabel>("problemText")->isVisible());
    QCOMPARE(guide.text("step"), QStringLiteral("Question 1"));
}

void TestGuideWindow::problemsAreWordedInEachLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Italian") << int(Language::Italian);
    QTest::newRow("French") << int(Language::French);
}

// Each problem has its own words in the language, with the numbers of the
// English wording in the same order.
void TestGuideWindow::problemsAreWordedInEachLanguage()
{
    QFETCH(int, language);
    // The English texts are read before the translator is installed, so they are the untranslated
    // ones.
    QStringList english;
    QStringList englishTitles;
    for (const Guide::Problem &problem : Guide::workedProblems()) {
        english << GuideTexts::problemWording(problem.id);
        englishTitles << GuideTexts::problemTitle(problem.id);
    }
    QTranslator translator;
    QVERIFY(Translations::load(translator, std::uint8_t(language)));
    QCoreApplication::installTranslator(&translator);
    // The scope guard removes the translator even when a check fails and returns early, so later
    // tests read English again.
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    for (std::size_t i = 0; i < Guide::workedProblems().size(); ++i) {
        const Guide::ProblemId id = Guide::workedProblems().at(i).id;
        const QString wording = GuideTexts::problemWording(id);
        // Each translated wording must differ from the English one and carry the same numbers in
        // the same order.
        QVERIFY2(wording != english.at(qsizetype(i)), qPrintable(wording));
        QCOMPARE(numbersIn(wording), numbersIn(english.at(qsizetype(i))));
        // Titles must be translated as well, except one whose English title contains PIN, which
        // may read the same.
        QVERIFY2(GuideTexts::problemTitle(id) != englishTitles.at(qsizetype(i))
                     || englishTitles.at(qsizetype(i)).contains(QStringLiteral("PIN")),
                 qPrintable(GuideTexts::problemTitle(id)));
    }
}

void TestGuideWindow::largeCountsAreExactAndGrouped_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("count");
    // The same answers and numbers are shown in three languages, so only the digit grouping may
    // differ.
    const QList simpleCombinations {OnlySome, OrderDoesNotMatter, NoRepetition, AllDifferent};
    QTest::newRow("C(99, 49) in English")
        << int(Language::English) << simpleCombinations << 99 << 49 << "50,445,672,272,782,096,667,406,248,628";
    QTest::newRow("C(99, 49) in Italian")
        << int(Language::Italian) << simpleCombinations << 99 << 49 << "50.445.672.272.782.096.667.406.248.628";
    QTest::newRow("C(99, 49) in French") << int(Language::French) << simpleCombinations << 99 << 49
                                         << QStringLiteral("50 445 672 272 782 096 667 406 248 628")
                                                .replace(QLatin1Char(' '), QChar(0x202F));
    // C(99 + 99 − 1, 99) = C(197, 99), past the binomial window's 99.
    QTest::newRow("C(197, 99) from combinations with repetition")
        << int(Language::English) << QList {OnlySome, OrderDoesNotMatter, RepetitionAllowed} << 99 << 99
        << "11,375,441,539,711,467,483,090,977,019,784,442,697,802,084,130,077,052,367,000";
    const QString power = QStringLiteral(
        "369729637649726772657187905628805440595668764281741102430259972423552570455277523421410650010128232727940"
        "978889548326540119429996769494359451621570193644014418071060667659301384999779999159200499899");
    // A comma goes before digit i when the digits from i to the end number a multiple of three;
    // for "1234567", of size 7, that is before indexes 1 and 4, giving "1,234,567".
    QString grouped;
    for (qsizetype i = 0; i < power.size(); ++i)
        grouped += ((i > 0 && (power.size() - i) % 3 == 0) ? QStringLiteral(",") : QString()) + power.at(i);
    // The expected text is every digit of the power, grouped as above.
    QTest::newRow("99^99, all 198 digits") << int(Language::English) << QList {AllElements, OrderMatters, RepetitionAllowed}
                                           << 99 << 99 << grouped;
}

void TestGuideWindow::largeCountsAreExactAndGrouped()
{
    QFETCH(int, language);
    QFETCH(QList<Answer>, answers);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, count);
    // The host is made in the row's language, so the count is grouped the way that language writes
    // it.
    GuideUnderTest &guide = open(std::uint8_t(language));
    QVERIFY(guide.answer(answers));
    guide.part<QSpinBox>("elements")->setValue(n);
    guide.part<QSpinBox>("classSize")->setValue(k);
    // Only the end after " = " is compared: the exact result with its grouping.
    QVERIFY2(guide.countText().endsWith(QStringLiteral(" = ") + count), qPrintable(guide.countText()));
    // The longest count wraps inside the window instead of widening it.
    QVERIFY(guide.window()->width() < 1000);
    // The count label's accessible name is the whole count text, so a screen reader reads what is
    // shown.
    QCOMPARE(guide.part<QLabel>("count")->accessibleName(), guide.countText());
}

void TestGuideWindow::classFollowsTheKindsRange()
{
    GuideUnderTest &guide = open();
    QVERIFY(guide.answer({OnlySome, OrderMatters, NoRepetition, AllDifferent}));
    auto *n = guide.part<QSpinBox>("elements");
    auto *k = guide.part<QSpinBox>("classSize");
    n->setValue(6);
    k->setValue(5);
    // No class above n without repetition.
    n->setValue(4);
    // Without repetition the class maximum follows n, so lowering n to 4 pulls k from 5 down to 4,
    // giving 4!/0! = 24.
    QCOMPARE(k->maximum(), 4);
    QCOMPARE(k->value(), 4);
    QCOMPARE(guide.countText(), QStringLiteral("A  =  n!/(n - p)!  =  4!/(4 − 4)! = 24"));
    // n's own maximum here is 99.
    QCOMPARE(n->maximum(), 99);
    // The window's own names for n and the class.
    QCOMPARE(guide.text("nLabel"), QStringLiteral("n ="));
    QCOMPARE(guide.text("kLabel"), QStringLiteral("p ="));
}

void TestGuideWindow::lettersAreReadAsAWordOrCounts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("count");
    QTest::newRow("a word, its letters counted as they first come")
        << "Mississippi" << "n!/(n₁!·n₂!·…·nᵣ!)  =  11!/(1!·4!·4!·2!) = 34,650";
    QTest::newRow("counts apart by blanks") << "3 2" << "n!/(n₁!·n₂!·…·nᵣ!)  =  5!/(3!·2!) = 10";
    QTest::newRow("counts apart by commas") << "2,2" << "n!/(n₁!·n₂!·…·nᵣ!)  =  4!/(2!·2!) = 6";
    QTest::newRow("counts apart by no-break spaces")
        << QStringLiteral("3\u00A02\u202F1") << "n!/(n₁!·n₂!·…·nᵣ!)  =  6!/(3!·2!·1!) = 60";
    QTest::newRow("accented letters") << "été" << "n!/(n₁!·n₂!·…·nᵣ!)  =  3!/(2!·1!) = 3";
    QTest::newRow("nothing typed") << "" << "Type a word, or how many times each letter comes.";
    QTest::newRow("letters and digits mixed") << "AB3" << "Type letters only, or whole numbers only.";
    // A count of 0 is refused; 50 + 50 = 100 is over the 99-letter limit, and 3000000000, which a
    // 32-bit int cannot hold, gets the same message.
    QTest::newRow("a count of 0") << "3 0" << "Each letter comes at least once.";
    QTest::newRow("100 letters") << "50 50" << "The guide counts up to 99 letters.";
    QTest::newRow("a count past the integers") << "3000000000" << "The guide counts up to 99 letters.";
}

void TestGuideWindow::lettersAreReadAsAWordOrCounts()
{
    QFETCH(QString, typed);
    QFETCH(QString, count);
    GuideUnderTest &guide = open();
    QVERIFY(guide.answer({AllElements, OrderMatters, NoRepetition, SomeAlike}));
    auto *letters = guide.part<QLineEdit>("letters");
    // Reaching the anagrams puts the focus in the letters field.
    QCOMPARE(QApplication::focusWidget(), letters);
    // Typed one character at a time, accented letters too.
    for (const QChar character : typed)
        QTest::sendKeyEvent(QTest::Click, letters, Qt::Key_unknown, QString(character), Qt::NoModifier);
    QCOMPARE(guide.countText(), count);
}

void TestGuideWindow::showMeListsTheCaseOrTheLargestThatCanBe_data()
{
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("button");
    // Named answer paths shared by the rows below.
    const QList arrangements {OnlySome, OrderMatters, NoRepetition, AllDifferent};
    const QList withRepetition {OnlySome, OrderMatters, RepetitionAllowed};
    const QList permutations {AllElements, OrderMatters, NoRepetition, AllDifferent};
    const QList combinations {OnlySome, OrderDoesNotMatter, NoRepetition, AllDifferent};
    const QList classN {AllElements, OrderDoesNotMatter, RepetitionAllowed};
    QTest::newRow("within the window's limits: as asked")
        << combinations << 4 << 2 << "kind 4, n 4, k 2" << QString() << "Show me the list";
    // For class n the typed class is ignored: k is 1, but the listing has k = n = 3.
    QTest::newRow("combinations with repetition of class n: the class is n")
        << classN << 3 << 1 << "kind 5, n 3, k 3" << QString() << "Show me the list";
    // Simple arrangements of 4 from 4 are listed as the permutations, kind 2, with a note saying
    // so.
    QTest::newRow("arrangements of all n: the same list as the permutations")
        << arrangements << 4 << 4 << "kind 2, n 4, k 4"
        << "The combinatorics window lists the simple arrangements of all n elements as its permutations: the same "
           "list."
        << "Show me the list";
    // Past the 6-element limit n is cut to 6 and the class 3 is kept.
    QTest::newRow("more than 6 elements: the largest n, the class kept")
        << arrangements << 8 << 3 << "kind 0, n 6, k 3"
        << "The combinatorics window lists at most 6 elements. The largest case it can list has 6 elements and "
           "class 3."
        << "Show me the largest case";
    QTest::newRow("a class past the window's 9")
        << withRepetition << 3 << 12 << "kind 1, n 3, k 9"
        << "With 3 elements it lists classes up to 9. The largest case it can list has 3 elements and class 9."
        << "Show me the largest case";
    // For simple combinations the class stops at n − 1, so 6 from 6 becomes class 5.
    QTest::newRow("all 6 chosen: the window's class stops at n − 1")
        << combinations << 6 << 6 << "kind 4, n 6, k 5"
        << "With 6 elements it lists classes up to 5. The largest case it can list has 6 elements and class 5."
        << "Show me the largest case";
    QTest::newRow("permutations of 8: those of 6")
        << permutations << 8 << 8 << "kind 2, n 6, k 6"
        << "The combinatorics window lists at most 6 elements. The largest case it can list has 6 elements."
        << "Show me the largest case";
}

void TestGuideWindow::showMeListsTheCaseOrTheLargestThatCanBe()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, listed);
    QFETCH(QString, note);
    QFETCH(QString, button);
    GuideUnderTest &guide = open();
    QVERIFY(guide.answer(answers));
    guide.part<QSpinBox>("elements")->setValue(n);
    guide.part<QSpinBox>("classSize")->setValue(k);
    QCOMPARE(guide.text("listingNote"), note);
    // The note shows exactly when it has text.
    QCOMPARE(guide.part<QLabel>("listingNote")->isVisible(), !note.isEmpty());
    auto *showMe = guide.part<QPushButton>("showMe");
    // The & marks the button's Alt key in its text and is removed before comparing.
    QCOMPARE(showMe->text().remove(QLatin1Char('&')), button);
    QTest::mouseClick(showMe, Qt::LeftButton);
    // Exactly one listing must reach the host, with the expected case.
    QCOMPARE(m_host->listings.size(), 1);
    QCOMPARE(caseText(m_host->listings.first()), listed);
}

void TestGuideWindow::showMeListsTheAnagramsOrTheLargestThatCanBe_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("button");
    // This sentence opens every note about the anagram window's limits.
    const QString limits = QStringLiteral("The anagrams window lists words of 2 to 12 letters.");
    QTest::newRow("a word of 11 letters, as typed") << "Mississippi" << "word MISSISSIPPI" << QString() << "Show me the list";
    QTest::newRow("counts, as letters") << "3 2" << "letters counted 3 2" << QString() << "Show me the list";
    // H I P O T A M U S E, P 3 times and O and S twice: 14 letters. A P goes
    // first (the most copies), then with P, O and S at 2 the first of them.
    QTest::newRow("a word of 14 letters: copies off the most frequent")
        << "hippopotamuses" << "word HIPOOTAMUSSE" << limits + " The largest case it can list is HIPOOTAMUSSE."
        << "Show me the largest case";
    // 14 counts are over the 12-letter limit: one copy off the first 7 gives 6 7, then one off the
    // now larger second gives 6 6.
    QTest::newRow("counts of 14: copies off the most frequent in turn")
        << "7 7" << "letters counted 6 6" << limits + " The largest case it can list has the counts 6 6."
        << "Show me the largest case";
    // Letters the anagrams window does not read as a word go as counts.
    QTest::newRow("a Greek word: its letters counted") << QStringLiteral("ΑΒΑ") << "letters counted 2 1" << QString()
                                                       << "Show me the list";
    // A single letter is below the 2-letter minimum, so only the limits note shows and there is no
    // button.
    QTest::newRow("a single letter: nothing to list") << "a" << QString() << limits << QString();
}

// The anagrams go to their own window: a word as typed, counts as letters,
// or the largest case the window can list, with the limit that was passed.
void TestGuideWindow::showMeListsTheAnagramsOrTheLargestThatCanBe()
{
    QFETCH(QString, typed);
    QFETCH(QString, listed);
    QFETCH(QString, note);
    QFETCH(QString, button);
    GuideUnderTest &guide = open();
    QVERIFY(guide.answer({AllElements, OrderMatters, NoRepetition, SomeAlike}));
    guide.part<QLineEdit>("letters")->setText(typed);
    QCOMPARE(guide.text("listingNote"), note);
    QCOMPARE(guide.part<QLabel>("listingNote")->isVisible(), !note.isEmpty());
    auto *showMe = guide.part<QPushButton>("showMe");
    // An empty button column means the button must be hidden, and nothing is clicked.
    QCOMPARE(showMe->isVisible(), !button.isEmpty());
    if (button.isEmpty())
        return;
    QCOMPARE(showMe->text().remove(QLatin1Char('&')), button);
    QTest::mouseClick(showMe, Qt::LeftButton);
    // Anagrams go to anagramListings alone; the case listings stay empty.
    QCOMPARE(m_host->anagramListings, QStringList {listed});
    QVERIFY(m_host->listings.isEmpty());
}

void TestGuideWindow::outcomesWithoutAListOfferNone_data()
{
    QTest::addColumn<QList<Answer>>("answers");
    QTest::newRow("one way only") << QList {AllElements, OrderDoesNotMatter, NoRepetition};
    QTest::newRow("rows of alike elements") << QList {OnlySome, OrderMatters, NoRepetition, SomeAlike};
    QTest::newRow("choices among alike elements") << QList {OnlySome, OrderDoesNotMatter, NoRepetition, SomeAlike};
}

void TestGuideWindow::outcomesWithoutAListOfferNone()
{
    QFETCH(QList<Answer>, answers);
    GuideUnderTest &guide = open();
    QVERIFY(guide.answer(answers));
    // These outcomes show neither Show me nor the n box.
    QVERIFY(!guide.part<QPushButton>("showMe")->isVisible());
    QVERIFY(!guide.part<QSpinBox>("elements")->isVisible());
    // The window-place line says that no window lists these outcomes.
    QCOMPARE(guide.text("windowPlace"), QStringLiteral("No window of the program lists these."));
    // The keyboard lands on a button that is there.
    QCOMPARE(QApplication::focusWidget(), guide.part("back"));
}

void TestGuideWindow::everyControlIsReachedWithTab_data()
{
    QTest::addColumn<int>("problem");
    QTest::addColumn<QStringList>("stops");
    // Entry 0 is the own problem at its first question; entries 9 and 13 are worked problems, one
    // with n and the class and one with letters.
    QTest::newRow("first question") << 0 << QStringList {"firstAnswer", "secondAnswer", "help", "close", "problems"};
    QTest::newRow("an outcome with n and the class")
        << 9 << QStringList {"elements", "classSize", "showMe", "checkAnswer", "back", "startAgain", "help", "close", "problems"};
    QTest::newRow("the anagrams")
        << 13 << QStringList {"letters", "showMe", "checkAnswer", "back", "startAgain", "help", "close", "problems"};
}

// Tab goes round every control once from the list of problems, and each
// has a name for screen readers.
void TestGuideWindow::everyControlIsReachedWithTab()
{
    QFETCH(int, problem);
    QFETCH(QStringList, stops);
    GuideUnderTest &guide = open();
    auto *problems = guide.part<QComboBox>("problems");
    problems->setCurrentIndex(problem);
    emit problems->activated(problem);
    // The walk starts on the problems list, so after going round the last stop is the list itself.
    problems->setFocus();
    QStringList reached;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        // One Tab for each expected stop, recording the name that has the focus each time.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        // A number box takes the focus in its edit.
        if (auto *box = qobject_cast<QSpinBox *>(focused->parentWidget()))
            focused = box;
        reached << focused->objectName();
        // Each stop needs an accessible name or a text of its own for screen readers.
        QVERIFY2(!focused->accessibleName().isEmpty() || !focused->property("text").toString().isEmpty(),
                 qPrintable(focused->objectName()));
    }
    QCOMPARE(reached, stops);
}

void TestGuideWindow::windowWordsFollowTheLanguage()
{
    GuideUnderTest &guide = open(Language::Italian);
    QCOMPARE(guide.window()->windowTitle(), QStringLiteral("Quale tipo è?"));
    // Worked problem 1 counts 8!/(8 − 3)! = 8·7·6 = 336.
    guide.window()->chooseProblem(1);
    // The combinatorics window's own words for the kind, its formula and n.
    QCOMPARE(guide.text("windowPlace"), QStringLiteral("Nella finestra del calcolo combinatorio: tipo 1, «disposizioni semplici»."));
    QCOMPARE(guide.countText(),
             QStringLiteral("D  =  N * (N - 1) * (N - 2) * .... * (N - K + 1)  =  8!/(8 − 3)! = 336"));
    QCOMPARE(guide.text("nLabel"), QStringLiteral("Numero di elementi N ="));
}

void TestGuideWindow::outcomeShowsEveryLine_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("problem");
    // Entries 9, 1 and 13 are the handshakes, the medals and MISSISSIPPI.
    QTest::newRow("handshakes, in English") << int(Language::English) << 9;
    QTest::newRow("medals of a race with the notes on the largest case, in French") << int(Language::French) << 1;
    QTest::newRow("the letters of MISSISSIPPI, in Italian") << int(Language::Italian) << 13;
}

// The outcome is taller than the questions the window opened with: it grows
// so that no line of the answers, the count or the notes is cut.
void TestGuideWindow::outcomeShowsEveryLine()
{
    QFETCH(int, language);
    QFETCH(int, problem);
    GuideUnderTest &guide = open(std::uint8_t(language));
    guide.window()->chooseProblem(problem);
    // A visible wrapped label is cut when its height is below what heightForWidth asks for at its
    // present width.
    const auto squeezed = [&guide] {
        QStringList cut;
        for (QLabel *label : guide.window()->findChildren<QLabel *>()) {
            if (label->isVisible() && label->wordWrap() && label->height() < label->heightForWidth(label->width()))
                cut << label->objectName();
        }
        return cut;
    };
    // QTRY gives the layout time to grow the window after the outcome appears.
    QTRY_COMPARE(squeezed(), QStringList());
    QVERIFY(guide.part<QPushButton>("showMe")->isVisible());
}

void TestGuideWindow::reasonsKeepTheirTermsOnOneLine_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(Language::English);
    QTest::newRow("Italian") << int(Language::Italian);
    QTest::newRow("French") << int(Language::French);
}

// "n − 1 left" does not break after the n: the blanks around − and + in the
// sentence on why a formula counts are ones a line cannot break at.
void TestGuideWindow::reasonsKeepTheirTermsOnOneLine()
{
    QFETCH(int, language);
    // The guide is opened in the row's language before the reasons are read, and is not used
    // further.
    open(std::uint8_t(language));
    // Outcome(outcome) relies on outcomes being numbered from 0 to OutcomeCount − 1.
    for (int outcome = 0; outcome < Guide::OutcomeCount; ++outcome) {
        const QString reason = GuideTexts::reason(Guide::Outcome(outcome));
        QVERIFY(!reason.isEmpty());
        // A plain space on either side of − or around + is refused, so each reason must join these
        // terms with blanks a line cannot break at.
        for (const QString &term : {QStringLiteral(" − "), QStringLiteral(" −"), QStringLiteral("− "),
                                   QStringLiteral(" + ")})
            QVERIFY2(!reason.contains(term), qPrintable(reason));
    }
}

void TestGuideWindow::buttonsTakeTheirKeysInEachLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("effect");
    // The keys the help pages give, in the language of each page.
    const QList<std::tuple<int, const char *, const char *>> keys = {
        {Language::English, "Alt+W", "problems"}, {Language::English, "Alt+M", "showMe"},
        {Language::English, "Alt+B", "back"},     {Language::English, "Alt+S", "startAgain"},
        {Language::English, "Alt+C", "close"},    {Language::English, "Esc", "close"},
        {Language::Italian, "Alt+P", "problems"}, {Language::Italian, "Alt+M", "showMe"},
        {Language::Italian, "Alt+I", "back"},     {Language::Italian, "Alt+R", "startAgain"},
        {Language::Italian, "Alt+C", "close"},    {Language::Italian, "Esc", "close"},
        {Language::French, "Alt+P", "problems"},  {Language::French, "Alt+M", "showMe"},
        {Language::French, "Alt+R", "back"},      {Language::French, "Alt+C", "startAgain"},
        {Language::French, "Alt+F", "close"},     {Language::French, "Esc", "close"},
    };
    // The names are indexed by the language value, so their order follows the Language numbering.
    const char *names[] = {"Italian", "English", "French"};
    // Row names combine language, key and effect, such as "French, Alt+R: back".
    for (const auto &[language, key, effect] : keys)
        QTest::addRow("%s, %s: %s", names[language], key, effect) << language << key << effect;
}

// With the handshakes chosen, every button has something to do.
void TestGuideWindow::buttonsTakeTheirKeysInEachLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, key);
    QFETCH(QString, effect);
    GuideUnderTest &guide = open(std::uint8_t(language));
    // The handshakes problem gives Show me a case to list and Back an answer to take back.
    guide.window()->chooseProblem(9);
    // The sequence goes to the widget with the focus, as a real key press would.
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(key));
    const auto &path = guide.window()->questionnaire().path();
    // Each effect is awaited with QTRY: focus on the list, one listing sent, three answers left
    // after Back, none after Start again, or the window hidden by closing.
    if (effect == QLatin1String("problems"))
        QTRY_COMPARE(QApplication::focusWidget(), guide.part("problems"));
    else if (effect == QLatin1String("showMe"))
        QTRY_COMPARE(m_host->listings.size(), 1);
    else if (effect == QLatin1String("back"))
        QTRY_COMPARE(path.size(), std::size_t(3));
    else if (effect == QLatin1String("startAgain"))
        QTRY_VERIFY(path.empty());
    else
        QTRY_VERIFY(!guide.window()->isVisible());
}

// QTEST_MAIN makes the QApplication the widgets need.
QTEST_MAIN(TestGuideWindow)
#include "tst_guidewindow.moc"
