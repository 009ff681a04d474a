/*
 * Drives the about box and the language-file notice on the offscreen screen. It checks their
 * geometry, colours, texts in each built-in or loaded language, link behaviour, beeps and OK
 * buttons. The tests share process-wide state through runState, languageFileState and textTables,
 * which init resets to defaults before every slot. They also share a Platform::Observer,
 * registered in init and withdrawn in cleanup, whose callbacks record each beep and each URL
 * passed to openExternal. A box is only constructed when geometry and texts are checked, and is
 * shown and exposed through showAbout when painting, mouse input or results are checked.
 */
#include "support/modalanswerer.h"
#include "support/testenvironment.h"

#include "common/platform.h"
#include "localisation/languagefile.h"
#include "shell/aboutbox.h"
#include "shell/languagefilenotice.h"
#include "shell/runstate.h"

#include <QAbstractTextDocumentLayout>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QUrl>

#include <memory>
#include <string_view>

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aboutTableHasItsShape_data();
    void aboutTableHasItsShape();

    void aboutBoxComponentsArePlaced_data();
    void aboutBoxComponentsArePlaced();
    void aboutBoxIsBorderlessAndOlive();
    void aboutBoxTextsFollowTheLanguage_data();
    void aboutBoxTextsFollowTheLanguage();
    void labelsAreCentredInTheirPanels_data();
    void labelsAreCentredInTheirPanels();
    void memoShowsTheAboutTable_data();
    void memoShowsTheAboutTable();
    void memoOfALoadedLanguageComesFromItsFile();
    void textsFitTheBox_data();
    void textsFitTheBox();
    void linkUnderlinesUnderThePointer();
    void linkOpensTheSiteAndMinimisesTheMainWindow();
    void linkWithoutABrowserSaysSoAndLeavesTheMainWindow();
    void pressBeeps_data();
    void pressBeeps();
    void okButtonClosesTheBoxAndShowsTheGivenCursor();

    void noticeIsAFixedSilverDialogOnTop();
    void noticeNamesOnlyTheFile_data();
    void noticeNamesOnlyTheFile();
    void noticeLabelsAreCentredOnTheOuterWidth_data();
    void noticeLabelsAreCentredOnTheOuterWidth();
    void noticeBeepsOnlyOnItsBackground_data();
    void noticeBeepsOnlyOnItsBackground();
    void noticeOkButtonClosesIt();

private:
    // Builds and shows a box owned by owner. It returns null when the window is never exposed, so
    // every caller verifies the result before using it.
    std::unique_ptr<AboutBox> showAbout(QWidget *owner = nullptr);

    TestEnvironment m_environment;
    // Handed to Platform by address in init, so it must outlive every slot; cleanup withdraws it.
    Platform::Observer m_observer;
    // The sound number of each beep, in order. The press tests expect exactly one beep, numbered
    // 1.
    QList<int> m_beeps;
    // Every URL passed to openExternal, in order.
    QList<QUrl> m_urls;
    // What the desktop answers to a link: whether a program took it.
    bool m_linksHaveAHandler = true;
};

namespace {

const QColor Olive(128, 128, 0);
const QColor Silver(192, 192, 192);

// Finds a descendant by object name and yields null when none matches. Callers use the result
// directly, so the names here must match the components.
template <typename T>
T *part(QWidget &window, const char *name)
{
    return window.findChild<T *>(QString::fromLatin1(name));
}

QStringList memoLines(AboutBox &about)
{
    // Splitting on newlines turns the 82 table rows into 82 strings; an empty last row gives a
    // trailing empty string.
    return part<QPlainTextEdit>(about, "Memo1")->toPlainText().split(QLatin1Char('\n'));
}

QString runtimeFile(const char *name)
{
    // ORV_RUNTIME_DIR is a string literal joined to the slash at compile time. The name is decoded
    // from UTF-8 so that accented file names keep their letters.
    return QStringLiteral(ORV_RUNTIME_DIR "/") + QString::fromUtf8(name);
}

// Loads a shipped language file as the current language.
bool loadLanguage(const char *name)
{
    // Only an Accepted read counts. Any other result returns false before the language is
    // switched, so runState is left unchanged.
    if (ReadLanguageFile(runtimeFile(name), textTables(), languageFileState()).result != ReadResult::Accepted)
        return false;
    runState().language = Language::Loaded;
    return true;
}

// A cursor whose hot spot differs from the (0, 0) of a button without one.
QCursor markedCursor()
{
    // The pixmap's content does not matter; only the hot spot (3, 4) is compared.
    return QCursor(QPixmap(32, 32), 3, 4);
}

QPoint centreOf(QWidget *widget, QWidget *window)
{
    return widget->mapTo(window, widget->rect().center());
}

// Clicks the window at a point the way the pointer would: on the widget that
// lies there.
void clickAt(QWidget *window, const QPoint &point)
{
    // childAt gives the deepest widget under the point, or null on the window's own background; in
    // that case the window itself takes the click.
    QWidget *hit = window->childAt(point);
    if (!hit)
        hit = window;
    // The point is converted into the hit widget's coordinates because mouseClick expects a local
    // position.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, point));
}

} // namespace

void TestAbout::init()
{
    // All slots run in one process, so globals changed by an earlier slot, such as a loaded
    // language, are reset here.
    runState() = RunState {};
    languageFileState() = LanguageFileState {};
    // loadLanguage writes into textTables, so the built-in tables are restored for the next slot.
    textTables() = TextTables::builtIn();
    m_beeps.clear();
    m_urls.clear();
    // The lambdas capture this and stay valid while the test object lives.
    m_observer.beep = [this](int sound) { m_beeps.append(sound); };
    m_linksHaveAHandler = true;
    // Records the URL and reports whether a handler took it, as m_linksHaveAHandler says.
    m_observer.openExternal = [this](const QUrl &url) {
        m_urls.append(url);
        return m_linksHaveAHandler;
    };
    Platform::setObserver(&m_observer);
}

void TestAbout::cleanup()
{
    Platform::setObserver(nullptr);
}

std::unique_ptr<AboutBox> TestAbout::showAbout(QWidget *owner)
{
    auto about = std::make_unique<AboutBox>(owner);
    about->show();
    if (!QTest::qWaitForWindowExposed(about.get()))
        return nullptr;
    return about;
}

void TestAbout::aboutTableHasItsShape_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Italian") << int(Language::Italian);
    QTest::newRow("English") << int(Language::English);
    QTest::newRow("French") << int(Language::French);
}

void TestAbout::aboutTableHasItsShape()
{
    QFETCH(int, language);
    const auto &about = TextTables::builtIn().about;
    // 82 rows, the same count the memo shows as lines.
    QCOMPARE(int(about.size()), 82);
    // Rows 0 and 81 are the blank lines that frame the memo in every built-in language.
    QVERIFY(about[0][language].empty());
    QVERIFY(about[81][language].empty());
    QVERIFY(!about[1][language].empty());
    // The memo ends with the invitation to send translations by e-mail.
    const std::string_view email = "contributors@orvantis.example.org";
    bool invites = false;
    // Searches rows 75 to 80, the last non-empty ones, for the address.
    for (int row = 75; row < 81; ++row)
        invites = invites || about[row][language].view().find(email) != std::string_view::npos;
    QVERIFY(invites);
    // The Loaded column of the built-in tables is empty; only reading a language file fills it.
    QVERIFY(about[0][Language::Loaded].empty() && about[40][Language::Loaded].empty());
}

void TestAbout::aboutBoxComponentsArePlaced_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("bounds");
    // Bounds are relative to the parent named in the second column, and that parent is matched by
    // its object name.
    QTest::newRow("Panel1") << "Panel1" << "info" << QRect(16, 8, 385, 121);
    QTest::newRow("ProgramIcon") << "ProgramIcon" << "Panel1" << QRect(8, 8, 32, 32);
    QTest::newRow("SpeedButton1") << "SpeedButton1" << "Panel1" << QRect(360, 96, 23, 22);
    QTest::newRow("Memo1") << "Memo1" << "info" << QRect(15, 128, 385, 105);
    QTest::newRow("Panel2") << "Panel2" << "info" << QRect(16, 232, 386, 41);
    QTest::newRow("BitBtn1") << "BitBtn1" << "info" << QRect(168, 298, 75, 25);
}

void TestAbout::aboutBoxComponentsArePlaced()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, bounds);
    // Constructed but never shown, so the constructor alone must set the geometry.
    AboutBox about(nullptr);
    auto *component = about.findChild<QWidget *>(name);
    QVERIFY(component);
    QCOMPARE(component->parentWidget()->objectName(), parent);
    QCOMPARE(component->geometry(), bounds);
}

void TestAbout::aboutBoxIsBorderlessAndOlive()
{
    auto about = showAbout();
    QVERIFY(about);
    QCOMPARE(about->size(), QSize(413, 332));
    // Centred on the 800 x 800 offscreen screen: (800 - 413) / 2, (800 - 332) / 2.
    QCOMPARE(about->pos(), QPoint(193, 234));
    QVERIFY(about->windowFlags() & Qt::FramelessWindowHint);
    // grab paints the box into a pixmap, so colours are checked on what is drawn rather than on
    // palette settings.
    const QImage picture = about->grab().toImage();
    QCOMPARE(picture.pixelColor(5, 5), Olive);
    QCOMPARE(picture.pixelColor(16 + 300, 8 + 40), Silver);      // Panel1
    QCOMPARE(picture.pixelColor(15 + 150, 128 + 6), Silver);     // Memo1, on its empty first line
    QCOMPARE(picture.pixelColor(16 + 376, 232 + 20), Silver);    // Panel2

    auto *link = part<QLabel>(*about, "Label2");
    const QImage linkPicture = link->grab().toImage();
    bool blue = false;
    // Scans the link's picture until a pure blue pixel turns up; any one is enough.
    for (int y = 0; y < linkPicture.height() && !blue; ++y)
        for (int x = 0; x < linkPicture.width() && !blue; ++x)
            blue = linkPicture.pixelColor(x, y) == QColor(0, 0, 255);
    QVERIFY(blue);
    QVERIFY(link->font().bold());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

    auto *memo = part<QPlainTextEdit>(*about, "Memo1");
    QVERIFY(memo->isReadOnly());
    QVERIFY(memo->font().bold());
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The memo cannot be reached with Tab.
    QVERIFY(!(memo->focusPolicy() & Qt::TabFocus));
    QVERIFY(!part<QToolButton>(*about, "SpeedButton1")->isEnabled());
    QVERIFY(part<QLabel>(*about, "ProductName")->font().bold());
    QVERIFY(part<QLabel>(*about, "Version")->font().italic());
}

void TestAbout::aboutBoxTextsFollowTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("credit");
    QTest::addColumn<QString>("visit");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("description");
    QTest::newRow("Italian has no translation credit")
        << int(Language::Italian) << "CALCOLO ORVANTIS" << QString() << "Visitate il sito :"
        << "Laboratorio Orvantis" << "Programmi didattici di matematica per la scuola";
    QTest::newRow("English") << int(Language::English) << "ORVANTIS ANALYSIS" << "English version: the Orvantis contributors"
                             << "Visit the site:" << "Orvantis Laboratory"
                             << "Educational mathematics programs for schools";
    QTest::newRow("French") << int(Language::French) << "CALCUL ORVANTIS"
                            << QStringLiteral(u"Version française: les contributeurs d'Orvantis") << "Visitez le site:"
                            << "Laboratoire Orvantis"
                            << QStringLiteral(u"Logiciels éducatifs de mathématiques pour l'école");
}

void TestAbout::aboutBoxTextsFollowTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, product);
    QFETCH(QString, credit);
    QFETCH(QString, visit);
    QFETCH(QString, site);
    QFETCH(QString, description);
    // Rows carry the language as an int; runState keeps it as a byte.
    runState().language = std::uint8_t(language);
    AboutBox about(nullptr);
    QCOMPARE(part<QLabel>(about, "ProductName")->text(), product);
    QCOMPARE(part<QLabel>(about, "Label3")->text(), credit);
    QCOMPARE(part<QLabel>(about, "Label1")->text(), visit);
    QCOMPARE(part<QLabel>(about, "Label2")->text(), site);
    QCOMPARE(part<QLabel>(about, "Label4")->text(), description);
    // The Version label has the same text in every language.
    QCOMPARE(part<QLabel>(about, "Version")->text(), QStringLiteral("The Orvantis contributors"));
}

void TestAbout::labelsAreCentredInTheirPanels_data()
{
    // The English texts, each label sized to its text. Panel1 is 385 wide,
    // Panel2 386; the credit is centred 10 pixels to the left of the middle.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::newRow("ProductName: (385 - 165) / 2") << "ProductName" << QRect(110, 56, 165, 19);
    QTest::newRow("Version: (385 - 127) / 2") << "Version" << QRect(129, 16, 127, 13);
    // 169 / 2 is 84.5, which integer division truncates to 84.
    QTest::newRow("Label3: (385 - 206 - 10) / 2") << "Label3" << QRect(84, 104, 206, 13);
    QTest::newRow("Label1 stays at the left") << "Label1" << QRect(10, 3, 65, 13);
    QTest::newRow("Label2: (386 - 114) / 2") << "Label2" << QRect(136, 3, 114, 13);
    QTest::newRow("Label4: (386 - 234) / 2") << "Label4" << QRect(76, 19, 234, 13);
}

void TestAbout::labelsAreCentredInTheirPanels()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    AboutBox about(nullptr);
    // Not shown either: the constructor must size each label to its text and centre it.
    QCOMPARE(about.findChild<QLabel *>(name)->geometry(), bounds);
}

void TestAbout::memoShowsTheAboutTable_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("line");
    // Row 0 of the table is empty, so the memo opens with a blank line.
    QTest::newRow("Italian, empty first line") << int(Language::Italian) << 0 << QString();
    QTest::newRow("Italian, the title") << int(Language::Italian) << 1 << QStringLiteral("CALCOLO ORVANTIS");
    QTest::newRow("English, the subtitle") << int(Language::English) << 2
                                           << QStringLiteral("A program for learning elementary combinatorics");
    QTest::newRow("French, a line with accents") << int(Language::French) << 71
        << QStringLiteral(u"Un fichier de langue est un texte de 157 lignes :");
    QTest::newRow("French, the address") << int(Language::French) << 79
                                         << QStringLiteral("contributors@orvantis.example.org");
    QTest::newRow("French, the last words") << int(Language::French) << 80
                                            << QStringLiteral(u"pour que toutes les écoles en profitent. Merci !");
    QTest::newRow("French, empty last line") << int(Language::French) << 81 << QString();
}

void TestAbout::memoShowsTheAboutTable()
{
    QFETCH(int, language);
    QFETCH(int, row);
    QFETCH(QString, line);
    runState().language = std::uint8_t(language);
    AboutBox about(nullptr);
    const QStringList lines = memoLines(about);
    // All 82 rows appear, including the blank first and last ones.
    QCOMPARE(lines.size(), 82);
    QCOMPARE(lines[row], line);
}

void TestAbout::memoOfALoadedLanguageComesFromItsFile()
{
    // The box is built after the file is read so that its texts come from the file.
    QVERIFY(loadLanguage("orvportuguês.lng"));
    AboutBox about(nullptr);
    const QStringList lines = memoLines(about);
    QCOMPARE(lines.size(), 82);
    // Lines 0 to 80 of the file without their three-character prefix ("00:"
    // and so on), then one empty line.
    QCOMPARE(lines[0], QString());
    QCOMPARE(lines[1], QStringLiteral(u"CÁLCULO ORVANTIS"));
    QCOMPARE(lines[2], QStringLiteral(u"Um programa para aprender análise combinatória"));
    QCOMPARE(lines[40], QStringLiteral(u"Abre-se com o menu Binômio de Newton. No modo"));
    QCOMPARE(lines[80], QStringLiteral("Obrigada!"));
    QCOMPARE(lines[81], QString());
    // The credit label also takes its text from the file.
    QCOMPARE(part<QLabel>(about, "Label3")->text(), QStringLiteral(u"Versão portuguesa: os colaboradores do Orvantis"));
}

void TestAbout::textsFitTheBox_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("Italian") << int(Language::Italian) << QString();
    QTest::newRow("English") << int(Language::English) << QString();
    QTest::newRow("French") << int(Language::French) << QString();
    QTest::newRow("Spanish file") << int(Language::Loaded) << QStringLiteral(u"orvespañol.lng");
    QTest::newRow("Portuguese file") << int(Language::Loaded) << QStringLiteral(u"orvportuguês.lng");
    QTest::newRow("German file") << int(Language::Loaded) << QStringLiteral("orvdeutsch.lng");
}

void TestAbout::textsFitTheBox()
{
    QFETCH(int, language);
    QFETCH(QString, file);
    if (!file.isEmpty())
        QVERIFY(loadLanguage(file.toUtf8().constData()));
    runState().language = std::uint8_t(language);
    auto about = showAbout();
    QVERIFY(about);
    QTextDocument *document = part<QPlainTextEdit>(*about, "Memo1")->document();
    // A QPlainTextEdit keeps one block per line, so 82 blocks match the 82 rows.
    QCOMPARE(document->blockCount(), 82);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        document->documentLayout()->blockBoundingRect(block); // lays the block out
        // Every block must fit on one visual line, meaning no row wraps at the memo's width; the
        // failing text is printed.
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
    }
    // The lead-in stays clear of the centred link.
    const QLabel *leadIn = part<QLabel>(*about, "Label1");
    // The lead-in's right edge must lie to the left of the link's left edge.
    QVERIFY(leadIn->geometry().right() < part<QLabel>(*about, "Label2")->x());
}

void TestAbout::linkUnderlinesUnderThePointer()
{
    auto about = showAbout();
    QVERIFY(about);
    auto *link = part<QLabel>(*about, "Label2");
    auto *panel = part<QFrame>(*about, "Panel2");
    QVERIFY(!link->font().underline());

    // Moving onto the link's centre turns the underline on; QTRY polls because the change follows
    // a hover event.
    QTest::mouseMove(about.get(), centreOf(link, about.get()));
    QTRY_VERIFY(link->font().underline());
    QVERIFY(link->font().bold());
    // (376, 20) in Panel2 lies to the right of the link, whose label spans x 136 to 249. The
    // underline must stay while the pointer is still in the panel.
    QTest::mouseMove(about.get(), panel->mapTo(about.get(), QPoint(376, 20)));
    // A short wait lets pending events run before the underline is checked as unchanged.
    QTest::qWait(20);
    QVERIFY(link->font().underline());
    // (5, 290) is box background outside Panel2, which spans x 16 to 401 and y 232 to 272. Leaving
    // the panel clears the underline but keeps the bold.
    QTest::mouseMove(about.get(), QPoint(5, 290));
    QTRY_VERIFY(!link->font().underline());
    QVERIFY(link->font().bold());
}

void TestAbout::linkOpensTheSiteAndMinimisesTheMainWindow()
{
    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    // The owner is a child rather than the main window, so the test expects the owner's top-level
    // window to be minimised.
    auto *child = new QWidget(&mainWindow); // the box's owner may be any widget of the main window
    auto about = showAbout(child);
    QVERIFY(about);

    QTest::mouseClick(part<QLabel>(*about, "Label2"), Qt::LeftButton);
    // The click accepts and hides the box and hands exactly one URL to the observer.
    QCOMPARE(about->result(), int(QDialog::Accepted));
    QVERIFY(!about->isVisible());
    QCOMPARE(m_urls, QList<QUrl> {QUrl(QStringLiteral("https://orvantis.example.org/laboratorio/"))});
    // Minimising may finish later, hence the polling.
    QTRY_VERIFY(mainWindow.isMinimized());
}

void TestAbout::linkWithoutABrowserSaysSoAndLeavesTheMainWindow()
{
    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    auto about = showAbout(new QWidget(&mainWindow));
    QVERIFY(about);
    // Set after the box is shown but before the click, so openExternal reports that no handler
    // took the link.
    m_linksHaveAHandler = false;
    // answerer.messages is then expected to hold exactly the one warning below.
    ModalAnswerer answerer;

    QTest::mouseClick(part<QLabel>(*about, "Label2"), Qt::LeftButton);
    QCOMPARE(about->result(), int(QDialog::Accepted));
    QCOMPARE(m_urls, QList<QUrl> {QUrl(QStringLiteral("https://orvantis.example.org/laboratorio/"))});
    QCOMPARE(answerer.messages, QStringList {QStringLiteral(
        "This computer has no web browser set up to open https://orvantis.example.org/laboratorio/.")});
    // With no handler, the main window stays as it was.
    QVERIFY(!mainWindow.isMinimized());
}

void TestAbout::pressBeeps_data()
{
    QTest::addColumn<QString>("target");
    // where is given in the target's own coordinates.
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<bool>("beeps");
    // (5, 290) is box background, outside every panel.
    QTest::newRow("background") << "info" << QPoint(5, 290) << true;
    QTest::newRow("Panel1") << "Panel1" << QPoint(300, 40) << true;
    QTest::newRow("Memo1") << "Memo1" << QPoint(150, 50) << true;
    QTest::newRow("Panel2") << "Panel2" << QPoint(376, 20) << true;
    QTest::newRow("a label in Panel1") << "ProductName" << QPoint(5, 5) << false;
    QTest::newRow("the program icon") << "ProgramIcon" << QPoint(16, 16) << false;
}

void TestAbout::pressBeeps()
{
    QFETCH(QString, target);
    QFETCH(QPoint, where);
    QFETCH(bool, beeps);
    auto about = showAbout();
    QVERIFY(about);
    QWidget *widget = target == QLatin1String("info") ? about.get() : about->findChild<QWidget *>(target);
    QVERIFY(widget);
    // Maps the point to box coordinates and clicks whatever widget lies there, as the pointer
    // would.
    clickAt(about.get(), widget->mapTo(about.get(), where));
    // Panels, memo and background beep once with sound 1; labels and the icon stay silent.
    QCOMPARE(m_beeps, beeps ? QList<int> {1} : QList<int> {});
    // A press never closes the box.
    QVERIFY(about->isVisible());
}

void TestAbout::okButtonClosesTheBoxAndShowsTheGivenCursor()
{
    auto about = showAbout();
    QVERIFY(about);
    // Set after showing, so the button's cursor must change at once.
    about->setOkCursor(markedCursor());
    auto *ok = part<QPushButton>(*about, "BitBtn1");
    QCOMPARE(ok->cursor().hotSpot(), QPoint(3, 4));
    // The OK button carries an icon and no text.
    QVERIFY(ok->text().isEmpty());
    QVERIFY(!ok->icon().isNull());
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(about->result(), int(QDialog::Accepted));
    // Pressing the button itself does not beep.
    QVERIFY(m_beeps.isEmpty());
}

void TestAbout::noticeIsAFixedSilverDialogOnTop()
{
    // Italian fixes the title and message checked below.
    runState().language = Language::Italian;
    LanguageFileNotice notice(nullptr);
    QCOMPARE(notice.size(), QSize(309, 134));
    // Equal minimum and maximum sizes mean the notice cannot be resized.
    QCOMPARE(notice.minimumSize(), notice.maximumSize());
    // Centred on the 800 x 800 offscreen screen: (800 - 309) / 2, (800 - 134) / 2.
    QCOMPARE(notice.pos(), QPoint(245, 333));
    QVERIFY(notice.windowFlags() & Qt::WindowStaysOnTopHint);
    // The notice offers no close button in its title bar.
    QVERIFY(!(notice.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(notice.windowTitle(), QStringLiteral("Calcolo orvantis"));
    QCOMPARE(part<QLabel>(notice, "Label1")->text(), QStringLiteral(u"Il programma non può aprire il file"));
    QVERIFY(part<QLabel>(notice, "Label1")->font().bold());
    QCOMPARE(part<QLabel>(notice, "Image1")->geometry(), QRect(0, 0, 34, 39));
    QCOMPARE(part<QPushButton>(notice, "BitBtn1")->geometry(), QRect(117, 96, 75, 25));
    // (300, 10) lies to the right of the 34-pixel picture, on the silver background.
    QCOMPARE(notice.grab().toImage().pixelColor(300, 10), Silver);
}

void TestAbout::noticeNamesOnlyTheFile_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("shown");
    // Only the last path component is shown, with its case kept.
    QTest::newRow("full path") << QStringLiteral("/home/ana/lingue/orvdeutsch.LNG") << QStringLiteral("orvdeutsch.LNG");
    // The dot in the folder name does not matter; the split happens at the last slash.
    QTest::newRow("folder with a dot") << QStringLiteral(u"/srv/file.lng/català.txt") << QStringLiteral(u"català.txt");
    QTest::newRow("relative name") << QStringLiteral("nuovo.lng") << QStringLiteral("nuovo.lng");
}

void TestAbout::noticeNamesOnlyTheFile()
{
    QFETCH(QString, chosen);
    QFETCH(QString, shown);
    // Set before construction because the notice takes the name when it is built.
    languageFileState().LanguageFileName = chosen;
    LanguageFileNotice notice(nullptr);
    QCOMPARE(part<QLabel>(notice, "Label2")->text(), shown);
}

void TestAbout::noticeLabelsAreCentredOnTheOuterWidth_data()
{
    // The English notice for "/tmp/x.lng". The outer width is the 309-pixel
    // client and a 3-pixel dialog frame on each side: 315; centring on the
    // client width alone would give 60 and 140.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::newRow("Label1: (315 - 188) / 2") << "Label1" << QRect(63, 40, 188, 13);
    QTest::newRow("Label2: (315 - 28) / 2") << "Label2" << QRect(143, 64, 28, 13);
}

void TestAbout::noticeLabelsAreCentredOnTheOuterWidth()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    languageFileState().LanguageFileName = QStringLiteral("/tmp/x.lng");
    LanguageFileNotice notice(nullptr);
    QCOMPARE(notice.findChild<QLabel *>(name)->geometry(), bounds);
}

void TestAbout::noticeBeepsOnlyOnItsBackground_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("beeps");
    // An empty target stands for the background point (290, 120).
    QTest::newRow("background") << QString() << true;
    QTest::newRow("message") << QStringLiteral("Label1") << false;
    QTest::newRow("picture") << QStringLiteral("Image1") << false;
}

void TestAbout::noticeBeepsOnlyOnItsBackground()
{
    QFETCH(QString, target);
    QFETCH(bool, beeps);
    LanguageFileNotice notice(nullptr);
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    QWidget *widget = target.isEmpty() ? nullptr : notice.findChild<QWidget *>(target);
    // (290, 120) lies to the right of the OK button, which spans x 117 to 191 and y 96 to 120, and
    // below both labels, so only the background is hit.
    clickAt(&notice, widget ? centreOf(widget, &notice) : QPoint(290, 120));
    QCOMPARE(m_beeps, beeps ? QList<int> {1} : QList<int> {});
    QVERIFY(notice.isVisible());
}

void TestAbout::noticeOkButtonClosesIt()
{
    LanguageFileNotice notice(nullptr);
    // Here the cursor is set before show, unlike in the about-box test.
    notice.setOkCursor(markedCursor());
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    auto *ok = part<QPushButton>(notice, "BitBtn1");
    QCOMPARE(ok->cursor().hotSpot(), QPoint(3, 4));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(notice.result(), int(QDialog::Accepted));
    QVERIFY(m_beeps.isEmpty());
}

// Widgets need a full application object, so this file uses QTEST_MAIN rather than the GUI-less
// variant.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
