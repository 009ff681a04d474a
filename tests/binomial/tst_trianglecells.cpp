// The numbers of the binomial window's triangle lead to the groupings they
// count: a click, or Enter on the number with the focus, asks the host for
// the simple combinations of the row's n elements in the number's class, and
// a number the combinatorics window cannot list says why.

#include "binomial/binomialwindow.h"
#include "common/zoom.h"
#include "listingrecorder.h"
#include "support/shownwindow.h"
#include "support/testenvironment.h"
#include "support/testhost.h"
#include "support/widgetparts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <utility>
#include <vector>

using WidgetParts::press;

namespace {

using Listed = QList<std::pair<int, int>>;

// A point on the digits of C(n, k): at 100 % row n of the triangle stands
// at y = 100 + 20·n of the window, its places 40 pixels apart from x = 20;
// every number is at least one digit wide and one line high. The zoom
// scales about the drawing area's top-left corner, under the 30-pixel tool
// bar.
QPoint onTheDigits(int n, int k, int percent = 100)
{
    const QPoint origin(0, 30);
    const QPoint drawn(20 + 40 * k + 2, 100 + 20 * n + 6);
    return origin + (drawn - origin) * percent / 100;
}

// A click where the user clicks: on whatever stands at that point.
void clickAt(QWidget *window, const QPoint &point)
{
    QWidget *target = window->childAt(point);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
}

QString focusedName()
{
    QWidget *focused = QApplication::focusWidget();
    return focused ? focused->accessibleName() : QString();
}

bool aNumberHasTheFocus()
{
    QWidget *focused = QApplication::focusWidget();
    return focused && qobject_cast<QAbstractButton *>(focused) && focused->parentWidget()
        && focused->parentWidget()->objectName() == u"triangle";
}

// The pixels that differ between two pictures of the same size.
QRect differingPixels(const QImage &before, const QImage &after)
{
    QRect differ;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                differ |= QRect(x, y, 1, 1);
        }
    }
    return differ;
}

} // namespace

class TestTriangleCells : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clickListsTheNumbersCombinations_data();
    void clickListsTheNumbersCombinations();
    void numbersItCannotListSayWhy_data();
    void numbersItCannotListSayWhy();
    void enterOnTheFocusedNumberLists_data();
    void enterOnTheFocusedNumberLists();
    void arrowsMoveBetweenTheNumbers_data();
    void arrowsMoveBetweenTheNumbers();
    void f6GoesToTheNumbersAndBack();
    void focusShowsOnlyFromTheKeyboard();
    void tabStopsStayAsTheyWere();
    void numbersLeaveThePixelsAsTheyWere();
    void numbersReadAsTheirCombinations_data();
    void numbersReadAsTheirCombinations();
    void zoomedNumbersStayOnTheirDigits_data();
    void zoomedNumbersStayOnTheirDigits();

private:
    BinomialWindow *openWindow(std::uint8_t language = Language::English);

    TestEnvironment m_environment;
    std::unique_ptr<TestHost> m_host;
    ListingRecorder m_listings;
    std::vector<std::unique_ptr<ShownWindow<BinomialWindow>>> m_windows;
};

void TestTriangleCells::init()
{
    m_host = std::make_unique<TestHost>();
    m_host->sizes = {760, 540, 26, 0, 0};
    m_listings.listed.clear();
}

void TestTriangleCells::cleanup()
{
    m_windows.clear();
    m_host.reset();
    QToolTip::hideText();
}

// Shown and active, with the focus in it, as after the frame's menu command.
BinomialWindow *TestTriangleCells::openWindow(std::uint8_t language)
{
    m_host->language = language;
    m_windows.push_back(std::make_unique<ShownWindow<BinomialWindow>>(language, *m_host, m_listings));
    BinomialWindow *window = m_windows.back()->window();
    window->setFocus();
    return window;
}

void TestTriangleCells::clickListsTheNumbersCombinations_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");

    QTest::newRow("C(4, 2) of the first drawing") << QStringList {"F5"} << 4 << 2;
    QTest::newRow("C(5, 2), the ten pairs of five") << QStringList {"Ctrl+Up", "F5"} << 5 << 2;
    QTest::newRow("C(1, 1), the one element alone") << QStringList {"F5"} << 1 << 1;
    QTest::newRow("C(6, 5), the largest the window lists") << QStringList {"Ctrl+Up*2", "F5"} << 6 << 5;
    QTest::newRow("C(3, 1) of a smaller drawing after a larger one")
        << QStringList {"Ctrl+Up*8", "F5", "Ctrl+Down*9", "F5"} << 3 << 1;
}

void TestTriangleCells::clickListsTheNumbersCombinations()
{
    QFETCH(QStringList, keys);
    QFETCH(int, n);
    QFETCH(int, k);

    BinomialWindow *window = openWindow();
    press(keys);
    clickAt(window, onTheDigits(n, k));
    QCOMPARE(m_listings.listed, (Listed {{n, k}}));
    QVERIFY(!QToolTip::isVisible());
}

void TestTriangleCells::numbersItCannotListSayWhy_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("reason");

    QTest::newRow("the top, class 0")
        << QStringList {"F5"} << 0 << 0
        << "C(0, 0) = 1 counts one grouping, the empty one, which the combinatorics window does not list: "
           "its classes start at 1.";
    QTest::newRow("class 0 of row 4")
        << QStringList {"F5"} << 4 << 0
        << "C(4, 0) = 1 counts one grouping, the empty one, which the combinatorics window does not list: "
           "its classes start at 1.";
    QTest::newRow("all four elements")
        << QStringList {"F5"} << 4 << 4
        << "With 4 elements the combinatorics window lists classes up to 3, not 4. "
           "C(4, 4) = 1 counts the one grouping that takes all 4 elements.";
    QTest::newRow("row 7, past the six elements")
        << QStringList {"Ctrl+Up*3", "F5"} << 7 << 3 << "The combinatorics window lists at most 6 elements, and row 7 has 7.";
    QTest::newRow("row 12")
        << QStringList {"Ctrl+Up*8", "F5"} << 12 << 6 << "The combinatorics window lists at most 6 elements, and row 12 has 12.";
}

// The reason shows beside the number; nothing is listed and the drawing
// stays as it was.
void TestTriangleCells::numbersItCannotListSayWhy()
{
    QFETCH(QStringList, keys);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, reason);

    BinomialWindow *window = openWindow();
    press(keys);
    const QImage drawn = window->grab().toImage();
    clickAt(window, onTheDigits(n, k));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), reason);
    QVERIFY(m_listings.listed.isEmpty());
    QCOMPARE(window->grab().toImage(), drawn);
}

void TestTriangleCells::enterOnTheFocusedNumberLists_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("Return") << "Return";
    QTest::newRow("Enter on the keypad") << "Enter";
    QTest::newRow("Space, as on a button") << "Space";
}

// The focus starts on the number of the drawing's n and k, C(4, 2); the key
// lists it instead of drawing again.
void TestTriangleCells::enterOnTheFocusedNumberLists()
{
    QFETCH(QString, key);

    BinomialWindow *window = openWindow();
    press({"F5", "F6"});
    QCOMPARE(focusedName(), QStringLiteral("C(4, 2) = 6"));
    // n is 5 now, but the drawing stays that of n = 4.
    press({"Ctrl+Up"});
    const QImage drawn = window->grab().toImage();
    if (key == u"Enter")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    else
        press({key});
    QCOMPARE(m_listings.listed, (Listed {{4, 2}}));
    QCOMPARE(window->grab().toImage(), drawn);
    QCOMPARE(focusedName(), QStringLiteral("C(4, 2) = 6"));
}

void TestTriangleCells::arrowsMoveBetweenTheNumbers_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("focused");

    QTest::newRow("the drawing's n and k") << QStringList {} << "C(4, 2) = 6";
    QTest::newRow("Left") << QStringList {"Left"} << "C(4, 1) = 4";
    QTest::newRow("Left stops at the row's first") << QStringList {"Left*9"} << "C(4, 0) = 1";
    QTest::newRow("Right stops at the row's last") << QStringList {"Right*9"} << "C(4, 4) = 1";
    QTest::newRow("Up keeps the place") << QStringList {"Up"} << "C(3, 2) = 3";
    QTest::newRow("Up to a shorter row takes its last") << QStringList {"Up*3"} << "C(1, 1) = 1";
    QTest::newRow("Up stops at the top") << QStringList {"Up*9"} << "C(0, 0) = 1";
    QTest::newRow("Down stops at the last row") << QStringList {"Down"} << "C(4, 2) = 6";
    QTest::newRow("up from the end and down again") << QStringList {"Right*2", "Up", "Down"} << "C(4, 3) = 4";
    QTest::newRow("the arrows of the keypad") << QStringList {"Num+Left"} << "C(4, 1) = 4";
    // A new drawing keeps the focus on the same place of the new triangle.
    QTest::newRow("a new drawing keeps the place")
        << QStringList {"Left", "Ctrl+Up", "F5", "Down"} << "C(5, 1) = 5";
    QTest::newRow("a smaller drawing brings the place within it")
        << QStringList {"Right*2", "Ctrl+Down*2", "F5"} << "C(2, 2) = 1";
}

void TestTriangleCells::arrowsMoveBetweenTheNumbers()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, focused);

    openWindow();
    press({"F5", "F6"});
    press(keys);
    QVERIFY(aNumberHasTheFocus());
    QCOMPARE(focusedName(), focused);
    QVERIFY(m_listings.listed.isEmpty());
}

// The numbers are the window's one part beside its controls: F6 and
// Shift+F6 go there and back, and only while a triangle is drawn.
void TestTriangleCells::f6GoesToTheNumbersAndBack()
{
    BinomialWindow *window = openWindow();
    press({"F6"});
    QCOMPARE(QApplication::focusWidget(), window);

    press({"F5", "F6"});
    QVERIFY(aNumberHasTheFocus());
    press({"Left", "F6"});
    QCOMPARE(QApplication::focusWidget(), window);
    // Back to the number it left.
    press({"Shift+F6"});
    QCOMPARE(focusedName(), QStringLiteral("C(4, 1) = 4"));
    press({"Shift+F6"});
    QCOMPARE(QApplication::focusWidget(), window);

    // Coefficient mode draws no triangle: the focus goes back to the window
    // and stays there.
    press({"F6", "Alt+2", "F5"});
    QCOMPARE(QApplication::focusWidget(), window);
    press({"F6"});
    QCOMPARE(QApplication::focusWidget(), window);
    press({"Ctrl+Up"});
    QCOMPARE(window->exponent(), 5);
}

// A click lists without a focus mark; the keyboard's focus shows a dotted
// frame around its number alone, and leaves no trace when it goes.
void TestTriangleCells::focusShowsOnlyFromTheKeyboard()
{
    BinomialWindow *window = openWindow();
    press({"F5"});
    const QImage drawn = window->grab().toImage();

    clickAt(window, onTheDigits(4, 2));
    QCOMPARE(m_listings.listed, (Listed {{4, 2}}));
    QCOMPARE(QApplication::focusWidget(), window);
    QCOMPARE(window->grab().toImage(), drawn);

    press({"F6"});
    const QRect ring = differingPixels(drawn, window->grab().toImage());
    QVERIFY(!ring.isEmpty());
    QVERIFY2(ring.contains(onTheDigits(4, 2)) && ring.width() < 40 && ring.height() < 20,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(ring.x()).arg(ring.y()).arg(ring.width()).arg(ring.height())));

    press({"F6"});
    QCOMPARE(window->grab().toImage(), drawn);
}

// Tab goes round the same controls whether a triangle is drawn or not, in
// both modes.
void TestTriangleCells::tabStopsStayAsTheyWere()
{
    const auto tabStops = [](const QStringList &before) {
        press(before);
        QStringList stops;
        for (int i = 0; i < 4; ++i) {
            press({"Tab"});
            stops << QApplication::focusWidget()->objectName();
        }
        return stops;
    };
    openWindow();
    const QStringList formula = tabStops({});
    openWindow();
    QCOMPARE(tabStops({"F5"}), formula);
    openWindow();
    const QStringList coefficient = tabStops({"Alt+2"});
    openWindow();
    QCOMPARE(tabStops({"F5", "Alt+2"}), coefficient);
}

// The numbers paint nothing: the window looks the same with or without them.
void TestTriangleCells::numbersLeaveThePixelsAsTheyWere()
{
    BinomialWindow *window = openWindow();
    press({"Ctrl+Up*8", "F5"});
    QWidget *triangle = WidgetParts::part(window, "triangle");
    QVERIFY(triangle->isVisible());
    QCOMPARE(triangle->findChildren<QAbstractButton *>().size(), 13 * 14 / 2);
    const QImage withNumbers = window->grab().toImage();
    triangle->hide();
    QCOMPARE(window->grab().toImage(), withNumbers);
}

void TestTriangleCells::numbersReadAsTheirCombinations_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("toolTip");

    const int english = Language::English;
    QTest::newRow("C(5, 2), listed") << english << QStringList {"Ctrl+Up", "F5"} << 5 << 2 << "C(5, 2) = 10"
                                     << "Enter lists the simple combinations of 5 elements in class 2. "
                                        "Row 5 adds up to 2^5 = 32, all the subsets of 5 elements."
                                     << "A click lists the simple combinations of 5 elements in class 2.\n"
                                        "Row 5 adds up to 2^5 = 32, all the subsets of 5 elements.";
    QTest::newRow("C(1, 1), one element") << english << QStringList {"F5"} << 1 << 1 << "C(1, 1) = 1"
                                          << "Enter lists the simple combinations of 1 element in class 1. "
                                             "Row 1 adds up to 2^1 = 2, all the subsets of 1 element."
                                          << "A click lists the simple combinations of 1 element in class 1.\n"
                                             "Row 1 adds up to 2^1 = 2, all the subsets of 1 element.";
    QTest::newRow("C(12, 6), not listed") << english << QStringList {"Ctrl+Up*8", "F5"} << 12 << 6 << "C(12, 6) = 924"
                                          << "The combinatorics window lists at most 6 elements, and row 12 has 12. "
                                             "Row 12 adds up to 2^12 = 4096, all the subsets of 12 elements."
                                          << "The combinatorics window lists at most 6 elements, and row 12 has 12.\n"
                                             "Row 12 adds up to 2^12 = 4096, all the subsets of 12 elements.";
    QTest::newRow("C(0, 0) in Italian")
        << int(Language::Italian) << QStringList {"F5"} << 0 << 0 << "C(0, 0) = 1"
        << "C(0, 0) = 1 conta un solo raggruppamento, quello vuoto, che la finestra del calcolo combinatorio non "
           "elenca: le sue classi partono da 1. La riga 0 ha per somma 2^0 = 1, tutti i sottoinsiemi di 0 elementi."
        << "C(0, 0) = 1 conta un solo raggruppamento, quello vuoto, che la finestra del calcolo combinatorio non "
           "elenca: le sue classi partono da 1.\nLa riga 0 ha per somma 2^0 = 1, tutti i sottoinsiemi di 0 elementi.";
    QTest::newRow("C(5, 2) in Italian")
        << int(Language::Italian) << QStringList {"Ctrl+Up", "F5"} << 5 << 2 << "C(5, 2) = 10"
        << "Invio elenca le combinazioni semplici di 5 elementi di classe 2. "
           "La riga 5 ha per somma 2^5 = 32, tutti i sottoinsiemi di 5 elementi."
        << "Un clic elenca le combinazioni semplici di 5 elementi di classe 2.\n"
           "La riga 5 ha per somma 2^5 = 32, tutti i sottoinsiemi di 5 elementi.";
    QTest::newRow("C(5, 2) in French")
        << int(Language::French) << QStringList {"Ctrl+Up", "F5"} << 5 << 2 << "C(5, 2) = 10"
        << "Entrée énumère les combinaisons simples de 5 éléments de classe 2. "
           "La ligne 5 a pour somme 2^5 = 32, tous les sous-ensembles de 5 éléments."
        << "Un clic énumère les combinaisons simples de 5 éléments de classe 2.\n"
           "La ligne 5 a pour somme 2^5 = 32, tous les sous-ensembles de 5 éléments.";
    QTest::newRow("C(3, 3) in French")
        << int(Language::French) << QStringList {"Ctrl+Down", "F5"} << 3 << 3 << "C(3, 3) = 1"
        << "Avec 3 éléments, la fenêtre d'analyse combinatoire énumère les classes jusqu'à 2, pas 3. "
           "C(3, 3) = 1 compte le seul groupement qui prend les 3 éléments. "
           "La ligne 3 a pour somme 2^3 = 8, tous les sous-ensembles de 3 éléments."
        << "Avec 3 éléments, la fenêtre d'analyse combinatoire énumère les classes jusqu'à 2, pas 3. "
           "C(3, 3) = 1 compte le seul groupement qui prend les 3 éléments.\n"
           "La ligne 3 a pour somme 2^3 = 8, tous les sous-ensembles de 3 éléments.";
}

// A screen reader reads each number by its name and description, as a
// button of the triangle; hovering shows the same with a click in place of
// Enter.
void TestTriangleCells::numbersReadAsTheirCombinations()
{
    QFETCH(int, language);
    QFETCH(QStringList, keys);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, toolTip);
    const QHash<int, QString> triangleNames {{Language::Italian, QStringLiteral("Triangolo di Pascal")},
                                             {Language::English, QStringLiteral("Pascal's triangle")},
                                             {Language::French, QStringLiteral("Triangle de Pascal")}};

    BinomialWindow *window = openWindow(std::uint8_t(language));
    press(keys);
    QWidget *number = window->childAt(onTheDigits(n, k));
    QVERIFY(number);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(number);
    QCOMPARE(int(reader->role()), int(QAccessible::Button));
    QCOMPARE(reader->text(QAccessible::Name), name);
    QCOMPARE(reader->text(QAccessible::Description), description);
    QCOMPARE(number->toolTip(), toolTip);
    QAccessibleInterface *triangle = reader->parent();
    QVERIFY(triangle);
    QCOMPARE(triangle->text(QAccessible::Name), triangleNames.value(language));
    QCOMPARE(triangle->parent()->object(), window);
}

void TestTriangleCells::zoomedNumbersStayOnTheirDigits_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("200 %") << 200;
    QTest::newRow("50 %") << 50;
}

// The zoom draws the triangle larger or smaller about the drawing area's
// top-left corner; the numbers follow their digits.
void TestTriangleCells::zoomedNumbersStayOnTheirDigits()
{
    QFETCH(int, percent);

    m_host->userPreferences.setZoom(Zoom(percent));
    BinomialWindow *window = openWindow();
    press({"Ctrl+Up", "F5"});
    clickAt(window, onTheDigits(5, 2, percent));
    clickAt(window, onTheDigits(3, 1, percent));
    QCOMPARE(m_listings.listed, (Listed {{5, 2}, {3, 1}}));
}

QTEST_MAIN(TestTriangleCells)
#include "tst_trianglecells.moc"
