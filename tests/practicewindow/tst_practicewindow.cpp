/*
 * Tests the practice window on its own, shown in a ShownWindow over a PracticeTestHost that stands
 * where the frame would and records each listing the window asks for. Tests drive the window as a
 * user would: helpers pick the kind and numbers by keys, type answers with Enter, and click
 * buttons only after checking they are visible and enabled. Results are read from labels by object
 * name. init opens an English window, and open destroys any old window before replacing the host
 * that window refers to.
 */
#include "practice/practicehost.h"
#include "practice/practicewindow.h"
#include "support/modalanswerer.h"
#include "support/readonlyfolder.h"
#include "support/saveanswer.h"
#include "support/shownwindow.h"
#include "support/testhost.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using WidgetParts::type;

namespace {

// Holds the practice as the frame would and keeps the listings it asks for.
class PracticeTestHost : public TestHost, public PracticeHost
{
public:
    using TestHost::TestHost;

    // Each Show me request is only stored, so a test can compare the list of cases asked for.
    void listGroupings(const Guide::KindCase &listed) override { groupingListings.append(listed); }
    void listAnagramsOfWord(const QString &word) override { wordListings.append(word); }
    // The element set is ignored. The counts are joined with spaces into wordListings, so counts 3
    // and 2 are stored as "3 2" next to the words.
    void listAnagramsOfCounts(ElementSet, const std::vector<int> &counts) override
    {
        QStringList numbers;
        for (const int count : counts)
            numbers << QString::number(count);
        wordListings.append(numbers.join(QLatin1Char(' ')));
    }

    QList<Guide::KindCase> groupingListings;
    QStringList wordListings;
};

// The window's kind list has the models in their order.
using Practice::Model;

// What screen readers are told: the object and the text it reads as.
QStringList announcements;

// What the feedback's parts say as they change; a screen reader passes
// over the hidden ones.
void recordAnnouncement(QAccessibleEvent *event)
{
    // Only these object names are recorded; events from any other widget are dropped.
    static const QStringList feedback {"verdict", "feedback", "errorName", "mendingQuestion", "smallCase",
                                       "workedFormula"};
    QAccessibleInterface *source = event->accessibleInterface();
    // The null check on the object comes first, so objectName is never read through a null
    // pointer. Hidden parts are skipped, as a screen reader would skip them.
    if (event->type() != QAccessible::NameChanged || !event->object()
        || !feedback.contains(event->object()->objectName()) || source->state().invisible)
        return;
    // Each entry reads as name, colon, spoken text, for example "verdict: Right! 120 is the
    // count.".
    announcements << event->object()->objectName() + QStringLiteral(": ") + source->text(QAccessible::Name);
}

} // namespace

class TestPracticeWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wrongAnswerIsExplainedInThreeSteps_data();
    void wrongAnswerIsExplainedInThreeSteps();
    void smallCaseShowsWhatWasCountedTwiceAndShowMeListsIt();
    void alikeLettersAreShownToldApart();
    void manyOrdersOfOneGroupingAreCut();
    void rightAnswer_data();
    void rightAnswer();
    void refusedAnswerCostsNoAttempt_data();
    void refusedAnswerCostsNoAttempt();
    void classCodeGivesTheSameExercises();
    void wrongClassCodeIsRefused();
    void typedListTellsMissingTwiceAndInvalid();
    void ownProblemOutsideTheLimitsIsRefused();
    void sessionIsSavedAsCsv();
    void sessionEndsWithASummaryByError();
    void sheetIsWrittenAsPdfWithTheKeyOnItsOwnPage();
    void sheetThatCannotBeWrittenKeepsNoPartAndSaysWhy();
    void verdictAndFeedbackAreAnnounced();
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
    void zoomKeysScaleTheText();

private:
    // Looks a child up by object name through the ShownWindow; T picks the widget type returned.
    template <typename T = QWidget>
    T *part(const char *name) const
    {
        return m_window->part<T>(name);
    }
    QString text(const char *label) const { return part<QLabel>(label)->text(); }
    PracticeWindow *window() const { return m_window->window(); }
    void open(std::uint8_t language = Language::English);
    // Chooses the kind, n and k (or the word) as the user does, by keys, and
    // presses the button.
    void ownProblem(Model model, int n, int k);
    void ownWord(const QString &word);
    void answer(const QString &typed);
    void click(const char *button);
    QStringList sessionTexts();

    // Declared before the window so that, even without cleanup, members destroy the window first;
    // the window is built with references to this host.
    std::unique_ptr<PracticeTestHost> m_host;
    std::unique_ptr<ShownWindow<PracticeWindow>> m_window;
};

void TestPracticeWindow::init()
{
    // Every test starts from a fresh English window; tests needing another language call open
    // again.
    open();
}

void TestPracticeWindow::cleanup()
{
    // The window goes before the host it was given references to.
    m_window.reset();
    m_host.reset();
}

void TestPracticeWindow::open(std::uint8_t language)
{
    // The old window is reset while its host still lives; replacing m_host first would destroy the
    // host under a live window.
    m_window.reset();
    m_host = std::make_unique<PracticeTestHost>(language);
    // The host is passed twice, once as each of the two host interfaces the window takes.
    m_window = std::make_unique<ShownWindow<PracticeWindow>>(language, *m_host, *m_host);
}

void TestPracticeWindow::ownProblem(Model model, int n, int k)
{
    auto *kinds = part<QComboBox>("ownModel");
    kinds->setFocus();
    // Home then one Down per step makes the chosen row equal int(model), which holds because the
    // kind list follows the models' order.
    QTest::keyClick(kinds, Qt::Key_Home);
    for (int row = 0; row < int(model); ++row)
        QTest::keyClick(kinds, Qt::Key_Down);
    // A disabled box is skipped, so its argument is not used. Ctrl+A selects the old value, and
    // the digits typed replace it.
    for (auto [box, value] : {std::pair(part<QSpinBox>("ownN"), n), std::pair(part<QSpinBox>("ownK"), k)}) {
        if (!box->isEnabled())
            continue;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(value));
    }
    click("startOwnProblem");
}

void TestPracticeWindow::ownWord(const QString &word)
{
    auto *kinds = part<QComboBox>("ownModel");
    kinds->setFocus();
    QTest::keyClick(kinds, Qt::Key_Home);
    // Selects the Anagrams row; Enter in the word field then starts the problem with no button
    // press.
    for (int row = 0; row < int(Model::Anagrams); ++row)
        QTest::keyClick(kinds, Qt::Key_Down);
    auto *field = part<QLineEdit>("ownWord");
    field->setFocus();
    QTest::keyClicks(field, word);
    QTest::keyClick(field, Qt::Key_Return);
}

// Typed into the answer field, checked with Enter.
void TestPracticeWindow::answer(const QString &typed)
{
    auto *field = part<QLineEdit>("answer");
    // The field is clicked only when it lacks focus, so a test can also check that the window
    // itself put the caret there.
    if (!field->hasFocus())
        QTest::mouseClick(field, Qt::LeftButton);
    // Selecting everything first makes each answer replace the one before it, so repeated calls on
    // one exercise test single answers.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    type(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
}

void TestPracticeWindow::click(const char *button)
{
    auto *pressed = part<QPushButton>(button);
    // Fails with the button's name when the button is hidden or disabled, instead of clicking a
    // widget a user could not press.
    QVERIFY2(pressed->isVisible() && pressed->isEnabled(), button);
    QTest::mouseClick(pressed, Qt::LeftButton);
}

void TestPracticeWindow::wrongAnswerIsExplainedInThreeSteps_data()
{
    // model is the row of the kind list; word, when not empty, makes an anagram problem and n and
    // k are ignored; heading, count and counted are what the three steps must show.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("counted");
    // The worked wrong answers: each off by its error's factor.
    QTest::newRow("committee of 3 from 10, 720: order")
        << int(Model::SimpleCombinations) << 10 << 3 << QString() << "720" << "Error of order"
        << "C(10, 3) = 10!/(3!·7!) = 120" << "D(10, 3) = 10·9·8 = 720";
    QTest::newRow("4-digit PIN with repeats, 5040: repetition")
        << int(Model::ArrangementsWithRepetition) << 10 << 4 << QString() << "5040" << "Error of repetition"
        << "10^4 = 10,000" << "D(10, 4) = 10·9·8·7 = 5,040";
    // n and k are zero because the word alone sets the problem.
    QTest::newRow("BANANA, 720: alike") << int(Model::Anagrams) << 0 << 0 << "BANANA" << "720"
                                         << "Alike objects taken as different" << "6!/(1!·3!·2!) = 60"
                                         << "6! = 720";
    QTest::newRow("3 scoops of 5 flavours with repeats, 10: repetition")
        << int(Model::CombinationsWithRepetition) << 5 << 3 << QString() << "10" << "Error of repetition"
        << "C(5 + 3 − 1, 3) = C(7, 3) = 7!/(3!·4!) = 35" << "C(5, 3) = 5!/(3!·2!) = 10";
    QTest::newRow("4 letters into 3 mailboxes, 64: swapped")
        << int(Model::DistinctIntoBoxes) << 3 << 4 << QString() << "64" << "n and k swapped" << "3^4 = 81" << "4^3 = 64";
}

// After a wrong answer nothing but the verdict shows; each press of the
// next-step button adds one step: the error's name with its question, the
// small case, the worked formula beside what the student counted.
void TestPracticeWindow::wrongAnswerIsExplainedInThreeSteps()
{
    QFETCH(int, model);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, word);
    QFETCH(QString, wrong);
    QFETCH(QString, heading);
    QFETCH(QString, count);
    QFETCH(QString, counted);
    // An empty word means a kind chosen with n and k.
    if (word.isEmpty())
        ownProblem(Model(model), n, k);
    else
        ownWord(word);
    answer(wrong);
    QVERIFY2(text("verdict").contains(QStringLiteral("is not the count (attempt 1)")), qPrintable(text("verdict")));
    // showMe is hidden too: before any step only the verdict shows.
    for (const char *step : {"errorName", "mendingQuestion", "smallCase", "showMe", "workedFormula"})
        QVERIFY2(!part(step)->isVisible(), step);
    // Focus must move to the next-step button, so Space can press it without the mouse.
    QVERIFY(part("nextStep")->hasFocus());

    QTest::keyClick(part("nextStep"), Qt::Key_Space);
    QCOMPARE(text("errorName"), heading);
    QVERIFY(part("errorName")->isVisible());
    // The mending question is only required to end as a question or a sentence.
    QVERIFY(text("mendingQuestion").endsWith(QLatin1Char('?')) || text("mendingQuestion").endsWith(QLatin1Char('.')));
    QVERIFY(!part("smallCase")->isVisible());

    QTest::keyClick(part("nextStep"), Qt::Key_Space);
    QVERIFY(part("smallCase")->isVisible());
    QVERIFY(text("smallCase").startsWith(QStringLiteral("A small case: ")));
    QVERIFY(part("showMe")->isVisible());
    // The small case must not bring the worked formula with it; each press adds one step.
    QVERIFY(!part("workedFormula")->isVisible());

    QTest::keyClick(part("nextStep"), Qt::Key_Space);
    QCOMPARE(text("workedFormula"), QStringLiteral("The count: %1\nYou counted: %2").arg(count, counted));
    // With the third step shown there is nothing left to add, so the button is disabled.
    QVERIFY(!part("nextStep")->isEnabled());
    // The steps are all shown: the caret goes back for another try.
    QVERIFY(part("answer")->hasFocus());
}

// A committee of 2 from 5 counted as ordered, 5·4 = 20: every committee
// twice. The exercise is small enough to be its own small case; Show me
// lists it in the combinatorics window.
void TestPracticeWindow::smallCaseShowsWhatWasCountedTwiceAndShowMeListsIt()
{
    ownProblem(Model::SimpleCombinations, 5, 2);
    // The ordered count 5·4 = 20 is wrong, so the next-step button appears.
    answer(QStringLiteral("20"));
    click("nextStep");
    click("nextStep");
    // C(5, 2) = 10 committees, each counted twice, gives the 20 the student typed; each line pairs
    // a committee with both of its orders.
    QCOMPARE(text("smallCase"),
             QStringLiteral("A small case: Your problem: combinations C(n, k) = n!/(k!·(n − k)!), with n = 5 and k = 2.\n"
                            "Its count: C(5, 2) = 5!/(2!·3!) = 10\n"
                            "Your way of counting finds 20 groupings; here they are beside the right ones:\n"
                            "AB: counted 2 times, as AB BA\n"
                            "AC: counted 2 times, as AC CA\n"
                            "AD: counted 2 times, as AD DA\n"
                            "AE: counted 2 times, as AE EA\n"
                            "BC: counted 2 times, as BC CB\n"
                            "BD: counted 2 times, as BD DB\n"
                            "BE: counted 2 times, as BE EB\n"
                            "CD: counted 2 times, as CD DC\n"
                            "CE: counted 2 times, as CE EC\n"
                            "DE: counted 2 times, as DE ED"));
    click("showMe");
    // Show me must pass the same kind, 5 and 2 to the host, once.
    QCOMPARE(m_host->groupingListings, (QList<Guide::KindCase> {{Kind::SimpleCombinations, 5, 2}}));
}

// AABB counted as 4!: its alike letters told apart, A1 A2 B1 B2, each word
// counted 2!·2! = 4 times; Show me lists the word's anagrams.
void TestPracticeWindow::alikeLettersAreShownToldApart()
{
    // 4! = 24 counts the alike letters as different; the right count is 4!/(2!·2!) = 6.
    ownWord(QStringLiteral("AABB"));
    answer(QStringLiteral("24"));
    QVERIFY(text("verdict").startsWith(QStringLiteral("24 is not the count")));
    click("nextStep");
    QCOMPARE(text("errorName"), QStringLiteral("Alike objects taken as different"));
    click("nextStep");
    // mid(2) skips the first two lines, the problem and its count, and keeps the explanation and
    // its 6 words × 4 = 24 orders.
    const QStringList lines = text("smallCase").split(QLatin1Char('\n'));
    QCOMPARE(lines.mid(2),
             (QStringList {"Your way of counting finds 24 groupings; here they are beside the right ones:",
                           "AABB: counted 4 times, as A1A2B1B2 A1A2B2B1 A2A1B1B2 A2A1B2B1",
                           "ABAB: counted 4 times, as A1B1A2B2 A1B2A2B1 A2B1A1B2 A2B2A1B1",
                           "ABBA: counted 4 times, as A1B1B2A2 A1B2B1A2 A2B1B2A1 A2B2B1A1",
                           "BAAB: counted 4 times, as B1A1A2B2 B1A2A1B2 B2A1A2B1 B2A2A1B1",
                           "BABA: counted 4 times, as B1A1B2A2 B1A2B2A1 B2A1B1A2 B2A2B1A1",
                           "BBAA: counted 4 times, as B1B2A1A2 B1B2A2A1 B2B1A1A2 B2B1A2A1"}));
    click("showMe");
    // For a word, Show me asks for the word's anagrams instead of a grouping listing.
    QCOMPARE(m_host->wordListings, QStringList {"AABB"});
}

// A committee of 4 from 6 counted as ordered: each committee 4! = 24 times;
// the first six orders say it, the rest would hide the next lines.
void TestPracticeWindow::manyOrdersOfOneGroupingAreCut()
{
    ownProblem(Model::SimpleCombinations, 6, 4);
    // 360 = 6·5·4·3, the ordered count, so the error is order.
    answer(QStringLiteral("360"));
    click("nextStep");
    click("nextStep");
    const QStringList lines = text("smallCase").split(QLatin1Char('\n'));
    // Three lines of heading and count, then one line for each of the C(6, 4) = 15 committees.
    QCOMPARE(lines.size(), 3 + 15);
    // Six of the 24 orders are printed, then an ellipsis.
    QCOMPARE(lines.at(3), QStringLiteral("ABCD: counted 24 times, as ABCD ABDC ACBD ACDB ADBC ADCB …"));
    QCOMPARE(lines.last(), QStringLiteral("CDEF: counted 24 times, as CDEF CDFE CEDF CEFD CFDE CFED …"));
}

void TestPracticeWindow::rightAnswer_data()
{
    // typed is what goes into the answer field; every row is expected to reach the same count as
    // its problem.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("plain number") << int(Model::SimpleCombinations) << 10 << 3 << "120" << "Right! 120 is the count.";
    QTest::newRow("with the English separator") << int(Model::ArrangementsWithRepetition) << 10 << 4 << "10,000"
                                                << "Right! 10,000 is the count.";
    // A space as separator, "10 000", must read as 10,000.
    QTest::newRow("with blanks") << int(Model::ArrangementsWithRepetition) << 10 << 4 << "10 000"
                                 << "Right! 10,000 is the count.";
    // 10·9·8/3! = 720/6 = 120, so an expression with no remainder is taken as its value.
    QTest::newRow("an expression") << int(Model::SimpleCombinations) << 10 << 3 << "10·9·8/3!"
                                   << "Right! 120 is the count.";
    QTest::newRow("C(n, k)") << int(Model::SimpleCombinations) << 10 << 3 << "C(10, 3)" << "Right! 120 is the count.";
}

void TestPracticeWindow::rightAnswer()
{
    QFETCH(int, model);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, typed);
    QFETCH(QString, verdict);
    ownProblem(Model(model), n, k);
    answer(typed);
    QCOMPARE(text("verdict"), verdict);
    // A right answer needs no explanation, so none of the steps appear.
    QVERIFY(!part("nextStep")->isVisible());
    QVERIFY(!part("errorName")->isVisible());
    // One record is kept for the checked answer.
    QCOMPARE(window()->run().records().size(), std::size_t(1));
}

void TestPracticeWindow::refusedAnswerCostsNoAttempt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    // 121/2 leaves a remainder, so the result is not a whole count.
    QTest::newRow("a remainder") << "121/2" << "A division leaves a remainder: a count is a whole number.";
    // A word is refused and pointed at the character where reading stopped, here the first.
    QTest::newRow("words") << "many" << "This is neither a whole number nor an expression. See character 1.";
    QTest::newRow("a decimal") << "12.5" << "This is neither a whole number nor an expression.";
    QTest::newRow("factorial of a negative") << "(0-3)!" << "There is no factorial of a negative number.";
    // 999! is refused instead of worked out.
    QTest::newRow("too large") << "999!" << "The answer is too long or too large to work out.";
}

// A refused answer is told why and leaves the count of attempts alone: the
// next wrong answer is still the first.
void TestPracticeWindow::refusedAnswerCostsNoAttempt()
{
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    ownProblem(Model::SimpleCombinations, 10, 3);
    answer(typed);
    QCOMPARE(text("verdict"), QStringLiteral("Not an answer"));
    QVERIFY2(text("feedback").startsWith(reason), qPrintable(text("feedback")));
    QVERIFY(text("feedback").endsWith(QStringLiteral("It costs no attempt.")));
    // No record at all: the refused answer is not counted as an attempt.
    QVERIFY(window()->run().records().empty());
    QVERIFY(part("answer")->hasFocus());
    // 720 is the ordered count of 3 from 10, wrong, and it must be attempt 1.
    answer(QStringLiteral("720"));
    QCOMPARE(text("verdict"), QStringLiteral("720 is not the count (attempt 1)."));
}

// The exercise texts of the whole session, Next exercise after each.
QStringList TestPracticeWindow::sessionTexts()
{
    QStringList texts;
    // Stops when the exercise text is hidden, which the test expects after the last exercise.
    while (part("exerciseText")->isVisible()) {
        texts << text("exerciseText");
        click("nextExercise");
    }
    return texts;
}

// A session started from the choices shows its code; that code typed in
// another window gives the same exercises in the same order.
void TestPracticeWindow::classCodeGivesTheSameExercises()
{
    // Unchecking model2 must keep exercises mentioning books, queues or seats out of the session,
    // and the class code must carry that choice.
    part<QCheckBox>("model2")->setChecked(false);
    QCOMPARE(part<QSpinBox>("exerciseCount")->value(), 10);
    click("startSession");
    const QString code = part<QLineEdit>("classCode")->text();
    QVERIFY(QRegularExpression(QStringLiteral("^[2-9A-HJ-NP-Z]{6}$")).match(code).hasMatch());
    QCOMPARE(text("progress"), QStringLiteral("Exercise 1 of 10 · class code %1").arg(code));
    const QStringList first = sessionTexts();
    QCOMPARE(first.size(), 10);
    for (const QString &exercise : first)
        QVERIFY2(!exercise.contains(QStringLiteral("books")) && !exercise.contains(QStringLiteral("queue"))
                     && !exercise.contains(QStringLiteral("seats")),
                 qPrintable(exercise));

    // A new window and host, so nothing of the first session remains except the code typed in.
    open();
    auto *field = part<QLineEdit>("classCode");
    field->setFocus();
    // Typed in lower case: the code is expected to be read without regard to case.
    QTest::keyClicks(field, code.toLower());
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(part("answer")->hasFocus());
    QCOMPARE(sessionTexts(), first);
    // Starting from a code restores the choices it was made with.
    QVERIFY(!part<QCheckBox>("model2")->isChecked());
}

void TestPracticeWindow::wrongClassCodeIsRefused()
{
    auto *field = part<QLineEdit>("classCode");
    field->setFocus();
    // The third character, 1, is outside the code alphabet, and the message names that position.
    QTest::keyClicks(field, QStringLiteral("AB1DEF"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(text("feedback"), QStringLiteral("Character 3 is not in class codes, which have the digits 2 to 9 and the "
                                              "letters but I and O."));
    // A refused code starts no session and leaves the caret in the field for correction.
    QVERIFY(!window()->run().started());
    QVERIFY(field->hasFocus());
}

// The pairs of four elements, C(4, 2) = 6, typed with two missing, one
// twice, one in the other order, one with a repeat and one of letters
// beyond the set.
void TestPracticeWindow::typedListTellsMissingTwiceAndInvalid()
{
    // Lists can only be typed for small cases; here C(4, 2) = 6 pairs of A to D.
    ownProblem(Model::SimpleCombinations, 4, 2);
    auto *list = part<QLineEdit>("typedList");
    QVERIFY(list->isVisible());
    list->setFocus();
    // Commas and spaces both separate entries. AB, AC, AD and BC are the 4 valid distinct pairs;
    // AC repeats, and BA, AA and XY are not pairs of this kind.
    QTest::keyClicks(list, QStringLiteral("AB, AC AD BC AC BA AA XY"));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(text("listResult"),
             QStringLiteral("You typed 4 of the 6 groupings.\n"
                            "Missing (2): BD CD\n"
                            "Typed twice (1): AC\n"
                            "Not groupings of this kind (3): BA (the same elements in another order, where order "
                            "does not count), AA (an element repeated where none may repeat), XY (not a symbol of "
                            "the elements)"));
    list->clear();
    // Lower case letters are accepted as the element symbols.
    QTest::keyClicks(list, QStringLiteral("ab ac ad bc bd cd"));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(text("listResult"),
             QStringLiteral("You typed 6 of the 6 groupings.\nThe list is whole: nothing missing, nothing twice."));
}

void TestPracticeWindow::ownProblemOutsideTheLimitsIsRefused()
{
    // No simple combinations of 12 in class 3 of 2 elements.
    ownProblem(Model::SimpleCombinations, 2, 3);
    QVERIFY(!window()->run().started());
    QVERIFY(text("feedback").startsWith(QStringLiteral("These numbers make no problem of this kind")));
    // A word with a digit is refused as well.
    ownWord(QStringLiteral("A1"));
    QVERIFY(!window()->run().started());
    // A valid problem right after the refusals must start normally.
    ownProblem(Model::SimpleCombinations, 10, 3);
    QCOMPARE(text("exerciseText"),
             QStringLiteral("Your problem: combinations C(n, k) = n!/(k!·(n − k)!), with n = 10 and k = 3."));
    QVERIFY(part("answer")->hasFocus());
}

// Every answer checked is a line, the refused ones none; the file is the
// one the dialog confirmed.
void TestPracticeWindow::sessionIsSavedAsCsv()
{
    // 720 is wrong, "3,5" is refused, and C(10, 3) is right, so the file holds two lines.
    ownProblem(Model::SimpleCombinations, 10, 3);
    answer(QStringLiteral("720"));
    answer(QStringLiteral("3,5"));
    answer(QStringLiteral("C(10, 3)"));
    QTemporaryDir folder;
    // The path has no extension; the saved file is expected to gain .csv.
    const QString path = folder.filePath(QStringLiteral("answers"));
    {
        // SaveAnswer answers the file dialog with the path; its scope ends before the file is
        // read.
        SaveAnswer answerer(path);
        click("saveSessionCsv");
    }
    QFile written(path + QStringLiteral(".csv"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Lines end in CR LF as in CSV. C(10, 3) is quoted because it holds a comma, and a right
    // answer leaves the error column empty.
    QCOMPARE(written.readAll(), QByteArray("exercise,kind,n,k,answer,verdict,error\r\n"
                                           "1,simple-combinations,10,3,720,wrong-model,order\r\n"
                                           "1,simple-combinations,10,3,\"C(10, 3)\",right,\r\n"));
}

// Two exercises of a code, the first answered by its order error and then
// right, the second left: the summary counts them by error.
void TestPracticeWindow::sessionEndsWithASummaryByError()
{
    part<QSpinBox>("exerciseCount")->setValue(2);
    // Of the nine model boxes only model4 stays checked, so the session holds only that kind.
    for (int model = 0; model < 9; ++model)
        part<QCheckBox>(QStringLiteral("model%1").arg(model).toLatin1().constData())->setChecked(model == 4);
    click("startSession");
    const Practice::Exercise first = *window()->run().current();
    QVERIFY(first.model == Practice::Model::SimpleCombinations);
    // The ordered count of the same choice: n·(n − 1)·…·(n − k + 1).
    long ordered = 1;
    // For n = 10 and k = 3 the loop multiplies 10·9·8 = 720.
    for (int factor = first.n; factor > first.n - first.k; --factor)
        ordered *= factor;
    // The ordered count is the order error; the right count is then typed for the same exercise.
    answer(QString::number(ordered));
    answer(QString::fromStdString(first.count.get_str()));
    // The first press moves to the second exercise, which stays unanswered; the second press ends
    // the session.
    click("nextExercise");
    click("nextExercise");
    QVERIFY(!part("summary")->isHidden());
    QCOMPARE(text("summary"), QStringLiteral("The session is over: 2 exercises.\nRight answers: 1\nError of order: 1"));
    // Focus goes to saving the session once it is over.
    QVERIFY(part("saveSessionCsv")->hasFocus());
}

// The sheet of a code: a PDF whose last page is the answer key.
void TestPracticeWindow::sheetIsWrittenAsPdfWithTheKeyOnItsOwnPage()
{
    click("startSession");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    {
        SaveAnswer answerer(path);
        click("saveSheetPdf");
        // Saving the sheet must open the file dialog and nothing else.
        QCOMPARE(answerer.classes, QStringList {"QFileDialog"});
    }
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray pdf = written.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    // Each page object has "/Type /Page" followed by a newline, a carriage return, a space or a
    // slash; these endings leave out "/Type /Pages", the page tree.
    const qsizetype pages = pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ")
        + pdf.count("/Type /Page/");
    // At least two pages: the exercises and, after them, the key.
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
}

// A folder that cannot be written: a message names the file and the
// reason, and no file appears.
void TestPracticeWindow::sheetThatCannotBeWrittenKeepsNoPartAndSaysWhy()
{
    ReadOnlyFolder folder;
    if (!folder.isReady())
        QSKIP(qPrintable(folder.error()));
    click("startSession");
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    SaveAnswer answerer(path);
    click("saveSheetPdf");
    // QTRY waits for the message box, which comes after the dialog.
    QTRY_COMPARE(answerer.classes, (QStringList {"QFileDialog", "QMessageBox"}));
    QVERIFY2(answerer.messages.first().startsWith(QStringLiteral("The sheet could not be written to %1: ").arg(path)),
             qPrintable(answerer.messages.first()));
    // The failed write must not leave a file at the path.
    QVERIFY(!QFile::exists(path));
}

// The verdict and each step of the feedback are told to screen readers as
// they appear, with the text they show. The events reach a screen reader
// only through the platform's accessibility bridge, which the headless
// platform lacks: the test runs again under an AT-SPI bus (CMakeLists.txt).
void TestPracticeWindow::verdictAndFeedbackAreAnnounced()
{
    ownProblem(Model::SimpleCombinations, 10, 3);
    // The problem is started before the check so the window exists. Without an active bridge no
    // events are sent, and the test is skipped.
    if (!QAccessible::isActive())
        QSKIP("no accessibility bridge on this platform");
    announcements.clear();
    // The previous handler is kept and put back, so the recording does not outlast this test.
    QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordAnnouncement);
    answer(QStringLiteral("720"));
    // Only one step is shown, so the small case and worked formula stay hidden and are not
    // announced.
    click("nextStep");
    // The right answer replaces the verdict and feedback, each announced with its new text.
    answer(QStringLiteral("120"));
    QAccessible::installUpdateHandler(previous);
    QCOMPARE(announcements,
             (QStringList {"verdict: 720 is not the count (attempt 1).",
                           "feedback: Try again, or ask why, one step at a time.",
                           "errorName: Error of order",
                           "mendingQuestion: Swap two of the elements you chose: is it another choice, or the same one?",
                           "verdict: Right! 120 is the count.",
                           "feedback: C(10, 3) = 10!/(3!·7!) = 120"}));
}

void TestPracticeWindow::textsFollowTheLanguage_data()
{
    // language is the value given to open; the other columns are what that language's window must
    // show for the same problem and wrong answer.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("verdict");
    // What the student counted: the simple arrangements are D(n, k) in
    // Italian classes and A(n, k) in French ones.
    QTest::addColumn<QString>("counted");
    QTest::newRow("Italian") << int(Language::Italian)
                             << "Il tuo problema: combinazioni semplici C(n, k) = n!/(k!·(n − k)!), con n = 10 e k = 3."
                             << "Errore d'ordine" << "720 non è il conteggio (tentativo 1)." << "D(10, 3) = 10·9·8 = 720";
    QTest::newRow("French") << int(Language::French)
                            << "Ton problème : combinaisons C(n, k) = n!/(k!·(n − k)!), avec n = 10 et k = 3."
                            << "Erreur d'ordre" << "720 n'est pas le bon nombre (essai 1)." << "A(10, 3) = 10·9·8 = 720";
}

void TestPracticeWindow::textsFollowTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, exercise);
    QFETCH(QString, heading);
    QFETCH(QString, verdict);
    QFETCH(QString, counted);
    // A new window and host are made in the chosen language.
    open(std::uint8_t(language));
    ownProblem(Model::SimpleCombinations, 10, 3);
    QCOMPARE(text("exerciseText"), exercise);
    answer(QStringLiteral("720"));
    QCOMPARE(text("verdict"), verdict);
    click("nextStep");
    QCOMPARE(text("errorName"), heading);
    click("nextStep");
    // The third step holds the worked formula with what the student counted.
    click("nextStep");
    QVERIFY2(text("workedFormula").contains(counted), qPrintable(text("workedFormula")));
}

void TestPracticeWindow::zoomKeysScaleTheText()
{
    const QFont before = part("exerciseText")->font();
    part("answer")->setFocus();
    // Ctrl+Plus in the answer field raises the host's zoom from 100 to 110 percent.
    QTest::keyClick(part("answer"), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(m_host->userPreferences.zoom().percent(), 110);
    const QFont after = part("exerciseText")->font();
    // Either size may grow, since a font is set in points or in pixels; the exercise text must
    // also stay bold.
    QVERIFY(after.pointSizeF() > before.pointSizeF() || after.pixelSize() > before.pixelSize());
    QVERIFY(after.bold());
}

QTEST_MAIN(TestPracticeWindow)
#include "tst_practicewindow.moc"
