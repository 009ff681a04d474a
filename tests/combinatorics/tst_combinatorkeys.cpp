// The combinatorics window from the keyboard alone and for screen readers:
// the keys of its controls, the keys that take the focus to the listing and
// the explanation, the frame that shows where the focus is, and the names
// and texts that screen readers read.

#include "listing/explanationpanel.h"
#include "listing/listingview.h"
#include "common/focusframe.h"
#include "support/combinatorwindow.h"
#include "support/listingpixels.h"
#include "support/modalanswerer.h"
#include "support/testenvironment.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace ListingPixels;

namespace {

constexpr int StatusBarTop = ClientHeight - StatusBarHeight;
constexpr int Ring = FocusFrame::Width;

// The cells of classes 1 to 3 are 4 units wide, 18 a row.
constexpr Cells SmallClasses {4, 18};

// The middle of an entry's first symbol.
QPoint entryMiddle(int slot)
{
    return ListingPixels::entryMiddle(slot, SmallClasses, 1);
}

bool hasWhiteAndBlack(const QImage &image, const QRect &rect)
{
    bool white = false;
    bool black = false;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            white |= (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
            black |= (image.pixel(x, y) & 0xFFFFFF) == 0;
        }
    }
    return white && black;
}

QImage rows(const QImage &image, int top, int bottom)
{
    return image.copy(0, top, image.width(), bottom - top + 1);
}

// What the window tells screen readers, as "Focus 2" for an event about the
// listing's third entry, while a test listens.
QStringList listingEvents;

void keepListingEvent(QAccessibleEvent *event)
{
    if (event->object() && event->object()->objectName() == u"listingView"
        && (event->type() == QAccessible::Focus || event->type() == QAccessible::Selection)) {
        listingEvents << QStringLiteral("%1 %2")
                             .arg(event->type() == QAccessible::Focus ? QStringLiteral("Focus") : QStringLiteral("Selection"))
                             .arg(event->child());
    }
}

} // namespace

class TestCombinatorKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keys_data();
    void keys();
    void listingKeysListAsTheButtonDoes_data();
    void listingKeysListAsTheButtonDoes();
    void altDownOpensTheLists_data();
    void altDownOpensTheLists();
    void windowKeysWorkWhereverTheFocusIs_data();
    void windowKeysWorkWhereverTheFocusIs();
    void f6GoesRoundThePartsOfTheWindow();
    void escapeInTheExplanationGivesTheFocusToTheListing();
    void listingShowsTheFocusWithinTheWindow();
    void explanationShowsTheFocusAroundIt();
    void goToShowsTheFocusOnItsChoices();
    void controlsHaveAccessibleNames_data();
    void controlsHaveAccessibleNames();
    void accessibleNamesFollowTheLanguage_data();
    void accessibleNamesFollowTheLanguage();
    void listingReadsAsItsEntries_data();
    void listingReadsAsItsEntries();
    void screenReadersFollowTheMarkFromTheKeyboard();

private:
    CombinatorWindow &open();
    QWidget *focused() const { return QApplication::focusWidget(); }

    TestEnvironment m_environment;
    std::unique_ptr<TestHost> m_host;
    std::unique_ptr<CombinatorWindow> m_window;
};

void TestCombinatorKeys::init()
{
    m_host = std::make_unique<TestHost>();
}

void TestCombinatorKeys::cleanup()
{
    m_window.reset();
    m_host.reset();
}

CombinatorWindow &TestCombinatorKeys::open()
{
    m_window = std::make_unique<CombinatorWindow>(*m_host);
    return *m_window;
}

// The states of the mouse tests, reached with the keys alone: Alt+1 to
// Alt+6 pick the kind, Ctrl+1 to Ctrl+3 the element set, Ctrl+Up and
// Ctrl+Down step n, Ctrl+Shift+Up and Ctrl+Shift+Down step k, under the
// same class limits.
void TestCombinatorKeys::keys_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("k");
    QTest::addColumn<int>("classMaximum");
    QTest::addColumn<bool>("ownClass");
    QTest::addColumn<int>("elements");

    QTest::newRow("a new window") << QStringList {} << 0 << "3" << "2" << 2 << true << 0;
    QTest::newRow("kind 1 lets the class reach 9") << QStringList {"Alt+2", "Ctrl+Shift+Up*8"} << 1 << "3" << "9" << 9
                                                   << true << 0;
    QTest::newRow("back to kind 0 brings class 9 down to 2")
        << QStringList {"Alt+2", "Ctrl+Shift+Up*7", "Alt+1"} << 0 << "3" << "2" << 2 << true << 0;
    QTest::newRow("lowering n from 5 to 3 brings class 4 down to 2")
        << QStringList {"Alt+5", "Ctrl+Up*2", "Ctrl+Shift+Up*2", "Ctrl+Down*2"} << 4 << "3" << "2" << 2 << true << 0;
    QTest::newRow("n stops at 6") << QStringList {"Ctrl+Up*5"} << 0 << "6" << "2" << 5 << true << 0;
    QTest::newRow("n stops at 1 and the class at 1") << QStringList {"Ctrl+Down*3", "Ctrl+Shift+Down"} << 0 << "1"
                                                     << "1" << 1 << true << 0;
    QTest::newRow("k stops at n - 1") << QStringList {"Ctrl+Shift+Up*3"} << 0 << "3" << "2" << 2 << true << 0;
    QTest::newRow("k stops at 1") << QStringList {"Ctrl+Shift+Down*3"} << 0 << "3" << "1" << 2 << true << 0;
    QTest::newRow("permutations take no class keys") << QStringList {"Alt+3", "Ctrl+Shift+Down"} << 2 << "3" << "2"
                                                     << 2 << false << 0;
    QTest::newRow("permutations with repetition take none either")
        << QStringList {"Alt+4", "Ctrl+Shift+Down", "Ctrl+Up"} << 3 << "4" << "2" << 3 << false << 0;
    QTest::newRow("combinations with repetition up to 9")
        << QStringList {"Alt+6", "Ctrl+Shift+Up*9"} << 5 << "3" << "9" << 9 << true << 0;
    QTest::newRow("Alt+7 picks no kind") << QStringList {"Alt+3", "Alt+7"} << 2 << "3" << "2" << 2 << false << 0;
    QTest::newRow("Ctrl+3 picks the colours") << QStringList {"Ctrl+3"} << 0 << "3" << "2" << 2 << true << 2;
    QTest::newRow("Ctrl+4 picks no element set") << QStringList {"Ctrl+2", "Ctrl+4"} << 0 << "3" << "2" << 2 << true
                                                 << 1;
}

void TestCombinatorKeys::keys()
{
    QFETCH(QStringList, keys);
    QFETCH(int, kind);
    QFETCH(int, classMaximum);
    QFETCH(bool, ownClass);

    CombinatorWindow &window = open();
    const QString labels = window.part<QLabel>("Label3")->text();
    CombinatorWindow::press(keys);

    QCOMPARE(window.part<QComboBox>("tipo")->currentIndex(), kind);
    QTEST(window.part<QComboBox>("telementi")->currentIndex(), "elements");
    QTEST(window.part<QLineEdit>("elementi")->text(), "n");
    QTEST(window.part<QLineEdit>("classe")->text(), "k");
    QCOMPARE(window.part<UpDown>("pclasse")->maximum(), classMaximum);
    QCOMPARE(window.part<UpDown>("pclasse")->isEnabled(), ownClass);
    QCOMPARE(window.part<QLineEdit>("classe")->isEnabled(), ownClass);
    QCOMPARE(!window.part<QLabel>("Label2")->isHidden(), ownClass);
    QCOMPARE(window.part<QLabel>("Panel2")->text(), window.part<QComboBox>("tipo")->itemText(kind));
    // Nothing is listed until a listing key.
    QCOMPARE(window.part<QLabel>("Label3")->text(), labels);
}

void TestCombinatorKeys::listingKeysListAsTheButtonDoes_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("elements");
    QTest::addColumn<int>("nSteps");
    QTest::addColumn<int>("classSteps");
    QTest::addColumn<QString>("formula");

    QTest::newRow("F5: simple arrangements of 3 letters")
        << QStringList {"F5"} << 0 << 0 << 0 << 0 << "A  =  n!/(n - p)!  =  6";
    QTest::newRow("Return: combinations of 4 numbers in class 2")
        << QStringList {"Alt+5", "Ctrl+Up", "Alt+Shift+Down", "Down", "Return", "Return"} << 4 << 1 << 1 << 0
        << "C  =  (n * (n - 1) * (n - 2) * ...* (N - p + 1)) / p!  =  6";
    QTest::newRow("Enter: permutations of 6 colours")
        << QStringList {"Alt+3", "Ctrl+Up*3", "Ctrl+3", "Enter"} << 2 << 2 << 3 << 0 << "P  =  n!  =  720";
}

// The keys and a click on the button after the same choices give the same
// labels and the same listing, pixel for pixel.
void TestCombinatorKeys::listingKeysListAsTheButtonDoes()
{
    QFETCH(QStringList, keys);
    QFETCH(int, kind);
    QFETCH(int, elements);
    QFETCH(int, nSteps);
    QFETCH(int, classSteps);

    CombinatorWindow pressed(*m_host);
    CombinatorWindow::press(keys);
    QVERIFY(CombinatorWindow::listed());
    QTEST(pressed.part<QLabel>("Label3")->text(), "formula");
    const QImage byKeys = pressed.window()->grab().toImage();

    CombinatorWindow clicked(*m_host);
    clicked.pick("tipo", kind);
    clicked.pick("telementi", elements);
    clicked.step("pelementi", nSteps);
    clicked.step("pclasse", classSteps);
    QVERIFY(clicked.list());
    QCOMPARE(byKeys, clicked.window()->grab().toImage());
}

void TestCombinatorKeys::altDownOpensTheLists_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("list");
    QTest::newRow("Alt+Down: the kinds") << "Alt+Down" << "tipo";
    QTest::newRow("Alt+Shift+Down: the element sets") << "Alt+Shift+Down" << "telementi";
}

// Enter in the open list picks the entry and lists nothing.
void TestCombinatorKeys::altDownOpensTheLists()
{
    QFETCH(QString, key);
    QFETCH(QString, list);

    CombinatorWindow &window = open();
    const QString formula = window.part<QLabel>("Label3")->text();
    CombinatorWindow::press({key});
    auto *box = window.part<QComboBox>(list.toLatin1().constData());
    QCOMPARE(focused(), box->view());
    CombinatorWindow::press({"Down", "Return"});
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(box->currentIndex(), 1);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(window.part<QLabel>("Label3")->text(), formula);
}

void TestCombinatorKeys::windowKeysWorkWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("the window") << "";
    QTest::newRow("the kind list") << "tipo";
    QTest::newRow("the listing") << "listingView";
    QTest::newRow("the explanation") << "explanationPanel";
}

// The keys of the controls and those of the whole list together, from
// wherever the focus is in the window.
void TestCombinatorKeys::windowKeysWorkWhereverTheFocusIs()
{
    QFETCH(QString, focus);

    CombinatorWindow &window = open();
    // Arrangements with repetition of 4 in class 5: 1,024, in cells of 8
    // units, 126 / 15 = 8 a row, 104 a page.
    CombinatorWindow::press({"Alt+2", "Ctrl+Up", "Ctrl+Shift+Up*3", "F5"});
    QVERIFY(CombinatorWindow::listed());
    auto *view = window.part<ListingView>("listingView");
    QTest::mouseClick(view, Qt::LeftButton, {}, entryMiddle(1) - view->pos());
    if (!focus.isEmpty())
        window.part(focus.toLatin1().constData())->setFocus();
    else
        window.window()->setFocus();

    CombinatorWindow::press({"Ctrl+Up", "Ctrl+Shift+Down", "Page Down"});
    QCOMPARE(window.part<QLineEdit>("elementi")->text(), QStringLiteral("5"));
    QCOMPARE(window.part<QLineEdit>("classe")->text(), QStringLiteral("4"));
    QCOMPARE(window.part<QLabel>("Panel1")->text(), QStringLiteral("entries 105–208 of 1,024"));
    CombinatorWindow::press({"Ctrl+End"});
    QCOMPARE(window.part<QLabel>("Panel1")->text(), QStringLiteral("entries 937–1,024 of 1,024"));
}

// F6 goes from the window to the listing, to the explanation while there is
// one, and back; Shift+F6 goes the other way.
void TestCombinatorKeys::f6GoesRoundThePartsOfTheWindow()
{
    CombinatorWindow &window = open();
    QWidget *form = window.window();
    auto *view = window.part<ListingView>("listingView");
    auto *panel = window.part<ExplanationPanel>("explanationPanel");

    CombinatorWindow::press({"F6"});
    QCOMPARE(focused(), view);
    CombinatorWindow::press({"F6"});
    QCOMPARE(focused(), form);

    CombinatorWindow::press({"F5"});
    QVERIFY(CombinatorWindow::listed());
    CombinatorWindow::press({"F6", "Right"});
    QCOMPARE(view->marked(), 1);
    QVERIFY(panel->isVisible());
    CombinatorWindow::press({"F6"});
    QCOMPARE(focused(), panel);
    CombinatorWindow::press({"F6"});
    QCOMPARE(focused(), form);
    CombinatorWindow::press({"Shift+F6"});
    QCOMPARE(focused(), panel);
    CombinatorWindow::press({"Shift+F6", "Shift+F6"});
    QCOMPARE(focused(), form);

    // A control the mouse gave the focus counts as the window.
    window.part("telementi")->setFocus();
    CombinatorWindow::press({"F6"});
    QCOMPARE(focused(), view);
}

// The panel that goes must not take the window's keys with it.
void TestCombinatorKeys::escapeInTheExplanationGivesTheFocusToTheListing()
{
    CombinatorWindow &window = open();
    CombinatorWindow::press({"F5"});
    QVERIFY(CombinatorWindow::listed());
    CombinatorWindow::press({"F6", "Right", "Right", "F6"});
    auto *panel = window.part<ExplanationPanel>("explanationPanel");
    QCOMPARE(focused(), panel);

    CombinatorWindow::press({"Escape"});
    QVERIFY(panel->isHidden());
    auto *view = window.part<ListingView>("listingView");
    QCOMPARE(focused(), view);
    QCOMPARE(view->marked(), 0);
    CombinatorWindow::press({"Ctrl+Up"});
    QCOMPARE(window.part<QLineEdit>("elementi")->text(), QStringLiteral("4"));
}

// The listing reaches the window's sides and runs under the status bar: its
// dotted frame lies inside the sides, above the bar, and over the last two
// rows of the bevel. The focus gone, every pixel is as before.
void TestCombinatorKeys::listingShowsTheFocusWithinTheWindow()
{
    CombinatorWindow &window = open();
    CombinatorWindow::press({"F5"});
    QVERIFY(CombinatorWindow::listed());
    const QImage before = window.window()->grab().toImage();

    CombinatorWindow::press({"F6"});
    const QImage focusedShot = window.window()->grab().toImage();
    const QRect ring(0, ListingAreaTop - Ring, ClientWidth, StatusBarTop - ListingAreaTop + Ring);
    for (const QRect &side : {QRect(ring.left(), ring.top(), ring.width(), Ring),
                              QRect(ring.left(), ring.bottom() - Ring + 1, ring.width(), Ring),
                              QRect(ring.left(), ring.top(), Ring, ring.height()),
                              QRect(ring.right() - Ring + 1, ring.top(), Ring, ring.height())})
        QVERIFY(hasWhiteAndBlack(focusedShot, side));
    // The entries, the bevel above the ring and the status bar keep their
    // pixels.
    QCOMPARE(rows(focusedShot, 0, ring.top() - 1), rows(before, 0, ring.top() - 1));
    QCOMPARE(focusedShot.copy(ring.adjusted(Ring, Ring, -Ring, -Ring)),
             before.copy(ring.adjusted(Ring, Ring, -Ring, -Ring)));
    QCOMPARE(rows(focusedShot, StatusBarTop, ClientHeight - 1), rows(before, StatusBarTop, ClientHeight - 1));

    CombinatorWindow::press({"F6"});
    QCOMPARE(window.window()->grab().toImage(), before);
}

void TestCombinatorKeys::explanationShowsTheFocusAroundIt()
{
    CombinatorWindow &window = open();
    CombinatorWindow::press({"F5"});
    QVERIFY(CombinatorWindow::listed());
    CombinatorWindow::press({"F6", "Right"});
    auto *panel = window.part<ExplanationPanel>("explanationPanel");
    const QImage before = window.window()->grab().toImage();

    CombinatorWindow::press({"F6"});
    QCOMPARE(focused(), panel);
    const QImage focusedShot = window.window()->grab().toImage();
    const QRect place = panel->geometry();
    QVERIFY(hasWhiteAndBlack(focusedShot, QRect(place.left() - Ring, place.top(), Ring, place.height())));
    QVERIFY(hasWhiteAndBlack(focusedShot, QRect(place.left(), place.top() - Ring, place.width(), Ring)));
    QCOMPARE(focusedShot.copy(place), before.copy(place));
}

// The dialog opens with the caret in its field and no frame; Tab takes the
// focus to the reading of the text, which shows the frame around it.
void TestCombinatorKeys::goToShowsTheFocusOnItsChoices()
{
    open();
    CombinatorWindow::press({"F5"});
    QVERIFY(CombinatorWindow::listed());

    bool frameAtOpen = true;
    QRect choice;
    QRect frame;
    bool frameShown = false;
    ModalAnswerer answerer([&](QWidget *modal) {
        const auto *focusFrame = modal->findChild<FocusFrame *>();
        frameAtOpen = focusFrame && focusFrame->isVisible();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget *radio = QApplication::focusWidget();
        if (qobject_cast<const QRadioButton *>(radio))
            choice = QRect(radio->mapTo(modal, QPoint(0, 0)), radio->size());
        frameShown = focusFrame && focusFrame->isVisible();
        frame = focusFrame ? focusFrame->geometry() : QRect();
        static_cast<QDialog *>(modal)->reject();
    });
    CombinatorWindow::press({"Ctrl+G"});
    QCOMPARE(answerer.classes, QStringList {QStringLiteral("GoToDialog")});
    QVERIFY(!frameAtOpen);
    QVERIFY(choice.isValid());
    QVERIFY(frameShown);
    QCOMPARE(frame, choice.adjusted(-Ring, -Ring, Ring, Ring));
}

void TestCombinatorKeys::controlsHaveAccessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");

    // On Linux a list is named by its current entry.
    QTest::newRow("kind list") << "tipo" << int(QAccessible::ComboBox) << "permutations" << "tipo";
    QTest::newRow("element set list") << "telementi" << int(QAccessible::ComboBox) << "lettres" << "objects";
    QTest::newRow("n box") << "elementi" << int(QAccessible::EditableText) << "Number of elements n" << "n";
    QTest::newRow("n arrows") << "pelementi" << int(QAccessible::SpinBox) << "Change n" << "n";
    QTest::newRow("k box") << "classe" << int(QAccessible::EditableText) << "Class k" << "r";
    QTest::newRow("k arrows") << "pclasse" << int(QAccessible::SpinBox) << "Change k" << "r";
    QTest::newRow("listing button") << "aggiorna" << int(QAccessible::Button) << "List the groupings" << "new";
    QTest::newRow("help button") << "aiuto" << int(QAccessible::Button) << "Help" << "guida";
    QTest::newRow("listing") << "listingView" << int(QAccessible::List) << "Groupings listed" << "";
}

// Names in the reader's language; the tool-tips, in the window's own texts,
// are the descriptions.
void TestCombinatorKeys::controlsHaveAccessibleNames()
{
    QFETCH(QString, name);
    QFETCH(int, role);

    CombinatorWindow &window = open();
    QAccessibleInterface *control = QAccessible::queryAccessibleInterface(window.part(name.toLatin1().constData()));
    QVERIFY(control);
    QCOMPARE(int(control->role()), role);
    QTEST(control->text(QAccessible::Name), "accessibleName");
    QTEST(control->text(QAccessible::Description), "description");
    // Every part is reachable from the window.
    QAccessibleInterface *parent = control->parent();
    while (parent && parent->object() != window.window())
        parent = parent->parent();
    QCOMPARE(parent, QAccessible::queryAccessibleInterface(window.window()));
}

void TestCombinatorKeys::accessibleNamesFollowTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("elements");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("listing");

    QTest::newRow("Italian") << int(Language::Italian) << "Numero di elementi n" << "Elenca i raggruppamenti"
                             << "Raggruppamenti elencati";
    QTest::newRow("English") << int(Language::English) << "Number of elements n" << "List the groupings"
                             << "Groupings listed";
    QTest::newRow("French") << int(Language::French) << "Nombre d'éléments n" << "Lister les groupements"
                            << "Groupements listés";
    QTest::newRow("a loaded language reads English") << int(Language::Loaded) << "Number of elements n"
                                                     << "List the groupings" << "Groupings listed";
}

void TestCombinatorKeys::accessibleNamesFollowTheLanguage()
{
    QFETCH(int, language);

    m_host->language = std::uint8_t(language);
    CombinatorWindow &window = open();
    const auto name = [&window](const char *part) {
        return QAccessible::queryAccessibleInterface(window.part(part))->text(QAccessible::Name);
    };
    QTEST(name("elementi"), "elements");
    QTEST(name("aggiorna"), "list");
    QTEST(name("listingView"), "listing");
}

void TestCombinatorKeys::listingReadsAsItsEntries_data()
{
    QTest::addColumn<int>("elements");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("letters") << 0 << QStringList {"AB", "AC", "AD", "BC", "BD", "CD"};
    QTest::newRow("numbers") << 1 << QStringList {"12", "13", "14", "23", "24", "34"};
    QTest::newRow("colours")
        << 2
        << QStringList {"white yellow", "white fuchsia", "white green", "yellow fuchsia", "yellow green",
                        "fuchsia green"};
}

// Combinations of 4 in class 2, listed and marked from the keyboard: a list
// of the six entries, the one marked with the arrows selected and focused.
void TestCombinatorKeys::listingReadsAsItsEntries()
{
    QFETCH(int, elements);
    QFETCH(QStringList, entries);

    CombinatorWindow &window = open();
    window.pick("telementi", elements);
    CombinatorWindow::press({"Alt+5", "Ctrl+Up", "F5"});
    QVERIFY(CombinatorWindow::listed());
    CombinatorWindow::press({"F6", "Right", "Right", "Right", "Right"});

    QAccessibleInterface *listing = QAccessible::queryAccessibleInterface(window.part("listingView"));
    QCOMPARE(listing->role(), QAccessible::List);
    QCOMPARE(listing->text(QAccessible::Description), QStringLiteral("entries 1–6 of 6"));
    QStringList read;
    for (int i = 0; i < listing->childCount(); ++i)
        read << listing->child(i)->text(QAccessible::Name);
    QCOMPARE(read, entries);
    QCOMPARE(listing->focusChild(), listing->child(3));
    QVERIFY(listing->child(3)->state().selected);
    QVERIFY(!listing->child(2)->state().selected);
    auto *panel = window.part<ExplanationPanel>("explanationPanel");
    QVERIFY(panel->accessibleDescription().contains(QStringLiteral("is number 4 of 6")));
    QVERIFY(panel->accessibleDescription().contains(entries.at(3)));
}

// Each move of the mark is told as the focus and the selection passing to
// that entry of the list. The events reach a screen reader only through the
// platform's accessibility bridge, which the headless platform lacks: run it
// under an AT-SPI bus to see them.
void TestCombinatorKeys::screenReadersFollowTheMarkFromTheKeyboard()
{
    open();
    CombinatorWindow::press({"F5"});
    QVERIFY(CombinatorWindow::listed());
    // The bridge comes up with the first window.
    if (!QAccessible::isActive())
        QSKIP("no accessibility bridge on this platform");
    listingEvents.clear();
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(keepListingEvent);
    CombinatorWindow::press({"F6", "Right", "Right", "Left"});
    QAccessible::installUpdateHandler(previous);
    // The list itself takes the focus first, then its entries.
    QCOMPARE(listingEvents, (QStringList {"Focus -1", "Focus 0", "Selection 0", "Focus 1", "Selection 1", "Focus 0",
                                          "Selection 0"}));
}

QTEST_MAIN(TestCombinatorKeys)
#include "tst_combinatorkeys.moc"
