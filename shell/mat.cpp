/*
 * Builds the main window that first shows as a small borderless title card and then turns itself
 * into a maximised frame holding an MDI area, the menus and a background picture. The constructor
 * builds the menus and the title, applies settings and language through FormCreate, then starts
 * Timer3; Timer3Timer hands over to Timer1Timer, which calls becomeFrame once the shared
 * TitleTicks count runs out. finishFrame then runs once, either when a resize shows the window at
 * the available screen size or from a one-second fallback timer, and records the child window size
 * in the shared metrics. Child windows open at most one per kind, decided by the shared closed
 * flags. Choosing a language closes every child and recaptions all menu items.
 */
#include "mat.h"

#include "common/plaintext.h"

#include "binomial/triangolo.h"
#include "calculator/calcolatrice.h"
#include "combinatorics/anagramwindow.h"
#include "combinatorics/combinator.h"
#include "common/dialogs.h"
#include "common/fonts.h"
#include "common/plaintext.h"
#include "common/platform.h"
#include "common/translations.h"
#include "guide/guidewindow.h"
#include "languageloader.h"
#include "links.h"
#include "localisation/authorinfo.h"
#include "localisation/localemap.h"
#include "localisation/utf8.h"
#include "resources/jpegdecoder.h"
#include "riguardo.h"
#include "settings.h"
#include "vgenerale.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <memory>

namespace {

constexpr int TitleWidth = 445;
constexpr int TitleHeight = 280;
constexpr int FirstPhaseTicks = 40;  // Timer3 acts on its 41st tick
// TitleTicks is not reset between phases, so the second phase runs from 42 to 66: 25 ticks of
// Timer1, about 875 ms at its 35 ms interval.
constexpr int SecondPhaseTicks = 65; // Timer1 acts when the shared count reaches 66
// Height kept free below the frame's first geometry in becomeFrame, for when the window manager
// does not maximise it.
constexpr int TaskBarAllowance = 28;

// Fills both the cover and each label's background, so the labels blend into the cover.
const QColor TitleBlue(0, 0, 255);
const QColor TitleAqua(0, 255, 255);

// Makes one plain-text title line on the cover, opaque in TitleBlue so it shows no edge against
// the cover.
QLabel *titleLabel(QWidget *parent, const char *name, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Window, TitleBlue);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    // The pointer stays hidden over the labels too: the cover beneath decides it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

// The steps must run in this order: FormCreate sets the hints check mark and the Lingua1 and altra
// icons, so the menus must exist; placeTitleLines needs the labels from createTitle; Timer3 starts
// last so that no tick is counted before the title is laid out. The MDI area is made here but
// stays hidden until becomeFrame, because createTitle puts the background picture in its viewport.
Tmatematica::Tmatematica(const StartOptions &options, QWidget *parent)
    : QMainWindow(parent, Qt::FramelessWindowHint)
    , m_imageList(ImageList::builtIn())
    , m_area(new QMdiArea(this))
{
    setObjectName(QStringLiteral("matematica"));
    setFont(Fonts::dialog(11));
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->hide();

    // Drives the first phase; it nominally ticks every millisecond and stops on the tick that
    // takes TitleTicks past FirstPhaseTicks.
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setTimerType(Qt::PreciseTimer);
    Timer3->setInterval(1);
    connect(Timer3, &QTimer::timeout, this, &Tmatematica::Timer3Timer);

    // Created but not started; Timer3Timer starts it when the first phase ends.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(35);
    connect(Timer1, &QTimer::timeout, this, &Tmatematica::Timer1Timer);

    createMenus();
    createTitle();
    FormCreate(options);
    Timer3->start();
}

Tmatematica::~Tmatematica() = default;

// ---------------------------------------------------------------------------
// Menus

QAction *Tmatematica::menuItem(QMenu *menu, const char *name, int helpTopic)
{
    QAction *action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    action->setProperty("helpTopic", helpTopic);
    return action;
}

// A null parent puts the menu on the menu bar. Both the menu and its menu action get the name and
// topic, and the filter is what makes F1 work inside this menu.
QMenu *Tmatematica::subMenu(QMenu *parent, const char *name, int helpTopic)
{
    QMenu *menu = parent ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setProperty("helpTopic", helpTopic);
    menu->installEventFilter(this);
    return menu;
}

QAction *Tmatematica::separator(QMenu *menu, const char *name)
{
    QAction *action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void Tmatematica::createMenus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));

    // Every menu and item is named and gets its topic here; the captions come later, from
    // ApplyLanguage.
    Ambiente1 = subMenu(nullptr, "Ambiente1");
    Calcolatrice1 = menuItem(Ambiente1, "Calcolatrice1", 101);
    separator(Ambiente1, "N11");
    Mostrasuggerimenti1 = menuItem(Ambiente1, "Mostrasuggerimenti1", 103);
    Mostrasuggerimenti1->setCheckable(true);
    separator(Ambiente1, "N12");
    Lingua1 = subMenu(Ambiente1, "Lingua1", 4);
    Francese1 = menuItem(Lingua1, "Francese1");
    Francese1->setIcon(m_imageList.icon(ImageList::FrenchFlag));
    Inglese1 = menuItem(Lingua1, "Inglese1");
    Inglese1->setIcon(m_imageList.icon(ImageList::EnglishFlag));
    Italiano1 = menuItem(Lingua1, "Italiano1");
    Italiano1->setIcon(m_imageList.icon(ImageList::ItalianFlag));
    // Stays hidden until a language file is loaded; FormCreate and N2Click show it.
    altra = menuItem(Lingua1, "altra");
    altra->setVisible(false);
    N2 = menuItem(Ambiente1, "N2", 4);
    Linguapredefinita1 = menuItem(Ambiente1, "Linguapredefinita1", 4);
    Linguapredefinita1->setCheckable(true);
    separator(Ambiente1, "N5");
    Uscita1 = menuItem(Ambiente1, "Uscita1", 102);

    // Esempi1 and Binomio1 are plain actions on the bar, not menus, so one click runs them.
    Esempi1 = menuBar()->addAction(QString());
    Esempi1->setObjectName(QStringLiteral("Esempi1"));
    Binomio1 = menuBar()->addAction(QString());
    Binomio1->setObjectName(QStringLiteral("Binomio1"));

    Finestre1 = subMenu(nullptr, "Finestre1");
    Precedente1 = menuItem(Finestre1, "Precedente1");
    Precedente1->setIcon(m_imageList.icon(ImageList::Previous));
    Successiva1 = menuItem(Finestre1, "Successiva1");
    Successiva1->setIcon(m_imageList.icon(ImageList::Next));
    Chiudetutte1 = menuItem(Finestre1, "Chiudetutte1");
    // Kept so that rebuildWindowList can list the open windows below it and hide it when there are
    // none.
    m_windowListSeparator = Finestre1->addSeparator();
    // The list is rebuilt each time the menu is about to open, so it always matches the open
    // windows.
    connect(Finestre1, &QMenu::aboutToShow, this, &Tmatematica::rebuildWindowList);

    N1 = subMenu(nullptr, "N1");
    Guida1 = menuItem(N1, "Guida1");
    Guida1->setIcon(m_imageList.icon(ImageList::HelpBook));
    separator(N1, "N10");
    email1 = menuItem(N1, "email1");
    separator(N1, "N4");
    Sito1 = menuItem(N1, "Sito1");
    separator(N1, "N3");
    Informazioni1 = menuItem(N1, "Informazioni1");

    // After the five menus of every language, so that they keep their places
    // and their items.
    m_countingMenu = subMenu(nullptr, "countingMenu");
    // The help topics come from each window's own constant, so F1 on these items opens that
    // window's page.
    m_anagramsCommand = menuItem(m_countingMenu, "anagramsCommand", AnagramWindow::HelpTopic);
    m_anagramsCommand->setShortcut(QKeySequence(Qt::Key_F3));
    m_whichKind = menuItem(m_countingMenu, "whichKind", GuideWindow::HelpTopic);
    m_whichKind->setShortcut(QKeySequence(Qt::Key_F2));

    connect(Calcolatrice1, &QAction::triggered, this, &Tmatematica::Calcolatrice1Click);
    connect(Mostrasuggerimenti1, &QAction::triggered, this, &Tmatematica::Mostrasuggerimenti1Click);
    connect(Francese1, &QAction::triggered, this, &Tmatematica::Francese1Click);
    connect(Inglese1, &QAction::triggered, this, &Tmatematica::Inglese1Click);
    connect(Italiano1, &QAction::triggered, this, &Tmatematica::Italiano1Click);
    connect(altra, &QAction::triggered, this, &Tmatematica::altraClick);
    connect(N2, &QAction::triggered, this, &Tmatematica::N2Click);
    connect(Linguapredefinita1, &QAction::triggered, this, &Tmatematica::Linguapredefinita1Click);
    connect(Uscita1, &QAction::triggered, this, &Tmatematica::Uscita1Click);
    connect(Esempi1, &QAction::triggered, this, &Tmatematica::Esempi1Click);
    connect(Binomio1, &QAction::triggered, this, &Tmatematica::Binomio1Click);
    connect(m_anagramsCommand, &QAction::triggered, this, &Tmatematica::openAnagrams);
    connect(Precedente1, &QAction::triggered, this, &Tmatematica::Precedente1Click);
    connect(Successiva1, &QAction::triggered, this, &Tmatematica::Successiva1Click);
    connect(Chiudetutte1, &QAction::triggered, this, &Tmatematica::Chiudetutte1Click);
    connect(Guida1, &QAction::triggered, this, &Tmatematica::Guida1Click);
    connect(email1, &QAction::triggered, this, &Tmatematica::email1Click);
    connect(Sito1, &QAction::triggered, this, &Tmatematica::Sito1Click);
    connect(Informazioni1, &QAction::triggered, this, &Tmatematica::Informazioni1Click);
    connect(m_whichKind, &QAction::triggered, this, &Tmatematica::openGuide);

    // No command can be reached before the title has ended.
    for (QAction *top : menuBar()->actions())
        top->setVisible(false);
    menuBar()->hide();
}

// F1 on a highlighted menu item opens that item's help topic.
bool Tmatematica::eventFilter(QObject *watched, QEvent *event)
{
    // Only menus made by subMenu have this filter. F1 is consumed only when the highlighted item
    // has a non-zero topic. Items made with the default 0, such as the flag items, leave the key
    // to normal handling.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        if (auto *menu = qobject_cast<QMenu *>(watched)) {
            const QAction *item = menu->activeAction();
            const int topic = item ? item->property("helpTopic").toInt() : 0;
            if (topic != 0) {
                m_help.showTopic(topic);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Creation and title sequence

void Tmatematica::createTitle()
{
    // The cover spans the title window and hides the pointer over it.
    Imatem = new QWidget;
    Imatem->setObjectName(QStringLiteral("Imatem"));
    Imatem->setCursor(Qt::BlankCursor);
    QPalette palette = Imatem->palette();
    palette.setColor(QPalette::Window, TitleBlue);
    Imatem->setPalette(palette);
    Imatem->setAutoFillBackground(true);
    setCentralWidget(Imatem);

    // Label1 and Label4 carry the two title lines, whose texts placeTitleLines sets. Label2 and
    // Label3 carry the author and school, shown only when the first phase ends.
    Label1 = titleLabel(Imatem, "Label1", Fonts::arial(48), Qt::white);
    Label4 = titleLabel(Imatem, "Label4", Fonts::arial(48), Qt::white);
    Label2 = titleLabel(Imatem, "Label2", Fonts::dialog(16, Fonts::BoldItalic), TitleAqua);
    Label3 = titleLabel(Imatem, "Label3", Fonts::dialog(16, Fonts::BoldItalic), TitleAqua);
    Label2->setText(Utf8::toQString(AuthorInfo::Name));
    Label3->setText(Utf8::toQString(AuthorInfo::School));
    Label2->hide();
    Label3->hide();

    // The background picture lives in the MDI viewport, behind the child windows. It stays hidden
    // until finishFrame sizes it.
    Immatem = new QLabel(m_area->viewport());
    Immatem->setObjectName(QStringLiteral("Immatem"));
    Immatem->setTextFormat(Qt::PlainText);
    QFile picture(QStringLiteral(":/pictures/background.jpg"));
    // If the resource cannot be opened, the label stays without a picture and the program goes on.
    if (picture.open(QIODevice::ReadOnly))
        Immatem->setPixmap(QPixmap::fromImage(decodeJpeg(picture.readAll())));
    Immatem->setAlignment(Qt::AlignCenter);
    Immatem->setAttribute(Qt::WA_TransparentForMouseEvents);
    Immatem->hide();
}

void Tmatematica::FormCreate(const StartOptions &options)
{
    TitleTicks = 0;

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centres the title horizontally and puts it a little above the middle. On a 1920×1080 screen
    // this gives x = (1920−445)/2 = 737 and y = (1080−280)×5/12 = 333.
    setGeometry((screen.width() - TitleWidth) / 2, (screen.height() - TitleHeight) * 5 / 12,
                TitleWidth, TitleHeight);

    SharedState &state = shared();
    // The user's locale sets the starting language, with the current one as fallback; the steps
    // after it may replace it.
    state.CurrentLanguage = LanguageFromLocale(Platform::userLocaleLcid(), state.CurrentLanguage);
    LoadSettings();
    if (const std::optional<QString> problem = m_preferences.problem())
        PlainText::showMessage(nullptr, QMessageBox::Warning, *problem);
    m_loadedLanguageIcon = LoadStartupLanguage(m_imageList);
    // The command line's language counts as chosen from the menu once the
    // start language is set: the settings keep theirs unless asked to.
    if (options.language)
        state.CurrentLanguage = *options.language;

    Mostrasuggerimenti1->setChecked(state.ShowHints);
    // Any language other than the three built-in ones shows the loaded file's flag on the language
    // menu.
    switch (state.CurrentLanguage) {
    case Language::Italian: setLanguageIcon(ImageList::ItalianFlag); break;
    case Language::English: setLanguageIcon(ImageList::EnglishFlag); break;
    case Language::French: setLanguageIcon(ImageList::FrenchFlag); break;
    default: setLanguageIcon(m_loadedLanguageIcon); break;
    }
    // A negative index means no language file gave a flag, so altra keeps no icon.
    if (m_loadedLanguageIcon >= 0)
        altra->setIcon(m_imageList.icon(m_loadedLanguageIcon));
    altra->setVisible(LanguageFileLoaded());
    ApplyLanguage();

    // The hand cursor's hot spot is its top-left pixel; the child windows get this cursor through
    // handCursor().
    m_handCursor = QCursor(QPixmap(QStringLiteral(":/pictures/destra.png")), 0, 0);
    // Runs after ApplyLanguage so that the title lines use the chosen language's texts.
    placeTitleLines();
}

void Tmatematica::placeTitleLines()
{
    const int w = TitleWidth;
    const int h = TitleHeight;
    const LanguageTexts texts = currentTexts();
    Label1->setText(texts.text(1));
    Label1->adjustSize();
    // The two lines are centred as a pair with a 5 px gap. With a label height of 60, Label1 sits
    // at y = (280−120)/2−5 = 75 and Label4 at 75+60+5 = 140.
    Label1->move((w - Label1->width()) / 2, (h - 2 * Label1->height()) / 2 - 5);
    Label4->setText(texts.text(2));
    Label4->adjustSize();
    Label4->move((w - Label4->width()) / 2, Label1->y() + Label1->height() + 5);
    // Label2 and Label3 are measured while still hidden; they sit 15 px from the top and bottom
    // edges.
    Label2->adjustSize();
    Label2->move((w - Label2->width()) / 2, 15);
    Label3->adjustSize();
    Label3->move((w - Label3->width()) / 2, h - Label3->height() - 15);
}

void Tmatematica::Timer3Timer()
{
    // Once the first phase has ended the pointer is null, so any later timeout does nothing.
    if (!Timer3)
        return;
    ++TitleTicks;
    if (TitleTicks <= FirstPhaseTicks)
        return;
    Label2->show();
    Label3->show();
    Timer3->stop();
    // deleteLater is used because this slot is running from the timer's own signal.
    Timer3->deleteLater();
    Timer3 = nullptr;
    Timer1->start();
}

void Tmatematica::Timer1Timer()
{
    // Ticks that come while Timer3 still exists are ignored, so the two phases never count into
    // TitleTicks at the same time.
    if (!Timer1 || Timer3)
        return;
    ++TitleTicks;
    if (TitleTicks <= SecondPhaseTicks)
        return;
    Timer1->stop();
    Timer1->deleteLater();
    Timer1 = nullptr;
    becomeFrame();
}

void Tmatematica::becomeFrame()
{
    // The title pieces are deleted before the window changes role; the pointers are cleared
    // because nothing else may use them afterwards.
    delete Label1;
    delete Label2;
    delete Label3;
    delete Label4;
    Label1 = Label2 = Label3 = Label4 = nullptr;
    // Changing window flags hides a widget anyway. Hiding first lets the cover swap and the flag
    // change happen while nothing is on screen.
    hide();
    // takeCentralWidget gives back the cover, so it can be deleted before the MDI area takes its
    // place.
    delete takeCentralWidget();
    Imatem = nullptr;
    setCentralWidget(m_area);
    m_area->show();

    // Minimise and close, but no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // A first geometry just below full screen size. On a 1080-high screen the frame is 1052 high,
    // in case maximising is ignored.
    setGeometry(0, 0, screen.width(), screen.height() - TaskBarAllowance);
    setWindowState(Qt::WindowMaximized);
    m_area->setBackground(Qt::black);

    menuBar()->show();
    for (QAction *top : menuBar()->actions())
        top->setVisible(true);

    // The bar size comes from the frame font's line height.
    shared().metrics.setBarMetrics(QFontMetrics(font()).height());
    // Set before show() so that resizes during showing can finish the frame.
    m_frameLayoutPending = true;
    show();
    // The frame was hidden to change its flags: the widgets lost their active
    // window while the desktop kept its focus on the same window, and gives
    // it no new activation. Without one no control takes the keyboard focus.
    if (QGuiApplication::focusWindow() == windowHandle())
        QApplication::setActiveWindow(this);

    // Without a window manager nobody maximises the frame: fill the screen.
    if (!Platform::windowManagerMaximises())
        setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    // The frame may already be maximised here; if not, the pending flag stays set and the fallback
    // below is armed.
    finishFrameOnceMaximised();
    if (m_frameLayoutPending) {
        // A window manager that ignores the request must not stall the frame.
        m_frameFallback = new QTimer(this);
        m_frameFallback->setSingleShot(true);
        connect(m_frameFallback, &QTimer::timeout, this, &Tmatematica::finishFrame);
        m_frameFallback->start(1000);
    }
}

void Tmatematica::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    finishFrameOnceMaximised();
}

// The window manager maximises the frame some time after it is shown; the
// metrics that child windows rely on are taken from the maximised size.
void Tmatematica::finishFrameOnceMaximised()
{
    // Does nothing after the first finish or while the window is hidden.
    if (!m_frameLayoutPending || !isVisible())
        return;
    const QRect available = screen()->availableGeometry();
    // Either the outer size or the client size matching the available area counts as maximised.
    if (frameGeometry().size() == available.size() || geometry().size() == available.size())
        finishFrame();
}

void Tmatematica::finishFrame()
{
    // The guard lets the resize path and the fallback timer both call this while the layout is
    // done only once.
    if (!m_frameLayoutPending)
        return;
    m_frameLayoutPending = false;
    if (m_frameFallback) {
        m_frameFallback->deleteLater();
        m_frameFallback = nullptr;
    }
    // Forces the layout so that the MDI area's size is current before it is read.
    if (QLayout *frameLayout = layout())
        frameLayout->activate();

    ChildMetrics &child = shared().metrics;
    const QSize client = m_area->size();
    // Leaves a 4 px margin. A 1920×1000 area gives ChildWidth 1916 and ChildHeight 996, and the
    // background 1916×999.
    child.ChildHeight = client.height() - 4;
    child.ChildWidth = client.width() - 4;
    Immatem->setGeometry(0, 0, child.ChildWidth, child.ChildHeight + 3);
    // Puts the pointer at half the area's width and a tenth of its height.
    Platform::setCursorPos(QPoint(client.width() / 2, client.height() / 10));
    ShowBackgroundIfNoChildren();
    // Set last, so isFrameReady reports true only after the metrics are stored.
    m_frameReady = true;
}

// ---------------------------------------------------------------------------
// Child windows

void Tmatematica::HideBackground()
{
    Immatem->hide();
}

void Tmatematica::ShowBackgroundIfNoChildren()
{
    // The background shows only when the shared state reports that no child kind is open.
    if (shared().noChildren())
        Immatem->show();
}

void Tmatematica::setChildClosed(ChildKind kind, bool closed)
{
    shared().setChildClosed(kind, closed);
}

void Tmatematica::placeChild(QWidget *form)
{
    // Each sub-window deletes itself on close, and the form inside goes with it.
    QMdiSubWindow *window = m_area->addSubWindow(form);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setGeometry(0, 0, metrics().ChildWidth, metrics().ChildHeight);
    // The form takes the inside of the sub-window, without its border, so it is smaller than
    // ChildWidth by ChildHeight.
    form->resize(window->contentsRect().size());
}

const ChildMetrics &Tmatematica::metrics() const
{
    return shared().metrics;
}

LanguageTexts Tmatematica::texts() const
{
    return currentTexts();
}

bool Tmatematica::showsHints() const
{
    return shared().ShowHints;
}

void Tmatematica::bringToFront(QWidget *form)
{
    // Forms not held in an MDI sub-window, and null pointers, are ignored.
    if (!form)
        return;
    auto *window = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    if (!window)
        return;
    // A minimised window is restored first, since activating it alone would leave it minimised.
    if (window->isMinimized())
        window->showNormal();
    m_area->setActiveSubWindow(window);
    window->raise();
}

// At most one window of each kind: a second request brings it to the front.
template <typename Window>
void Tmatematica::openChild(ChildKind kind, QPointer<QWidget> &window)
{
    // The shared closed flag for the kind decides whether a new window is made; the new window
    // gets the frame as its host.
    if (shared().childClosed(kind)) {
        window = new Window(*this);
        window->show();
    } else {
        bringToFront(window);
    }
}

void Tmatematica::Esempi1Click()
{
    openChild<Tcombina>(ChildKind::Combinatorics, m_combina);
}

void Tmatematica::Binomio1Click()
{
    openChild<Tbinomio>(ChildKind::Binomial, m_binomio);
}

// The guide stays open beside the list, a window of its own: the frame
// lists, and the student keeps the question in view.
void Tmatematica::openGuide()
{
    // The guide is parented to the frame but kept out of the MDI area, so it is raised and
    // activated as a window of its own.
    if (!m_guide) {
        m_guide = new GuideWindow(*this, this);
        m_guide->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_guide->show();
    m_guide->raise();
    m_guide->activateWindow();
}

void Tmatematica::listGroupings(const Guide::KindCase &listed)
{
    // Opens the combinatorics window or brings it to the front; it is filled only if the pointer
    // holds a Tcombina.
    Esempi1Click();
    if (auto *window = qobject_cast<Tcombina *>(m_combina.data()))
        window->listGroupings(listed.kind, listed.n, listed.k);
    // Gives the activation back to the frame after filling the window.
    activateWindow();
}

void Tmatematica::openAnagrams()
{
    openChild<AnagramWindow>(ChildKind::Anagrams, m_anagrams);
}

void Tmatematica::listAnagramsOfWord(const QString &word)
{
    // Opening first makes sure the window exists before the word is handed over.
    openAnagrams();
    if (auto *window = qobject_cast<AnagramWindow *>(m_anagrams.data()))
        window->listWord(word);
}

void Tmatematica::listAnagramsOfCounts(ElementSet elements, const std::vector<int> &counts)
{
    openAnagrams();
    if (auto *window = qobject_cast<AnagramWindow *>(m_anagrams.data()))
        window->listCounts(elements, counts);
}

void Tmatematica::Precedente1Click()
{
    m_area->activatePreviousSubWindow();
}

void Tmatematica::Successiva1Click()
{
    m_area->activateNextSubWindow();
}

void Tmatematica::Chiudetutte1Click()
{
    // Works on a copy of the list, because each sub-window deletes itself on close.
    const QList<QMdiSubWindow *> windows = m_area->subWindowList();
    for (QMdiSubWindow *window : windows)
        window->close();
    ShowBackgroundIfNoChildren();
}

// The window menu lists the open child windows below its commands.
void Tmatematica::rebuildWindowList()
{
    // Removes the last listing before building a new one from the current sub-windows.
    qDeleteAll(m_windowListItems);
    m_windowListItems.clear();
    const QList<QMdiSubWindow *> windows = m_area->subWindowList();
    m_windowListSeparator->setVisible(!windows.isEmpty());
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *window = windows.at(i);
        // Numbered from 1 with a mnemonic: the third window, titled Anagrams, reads "&3 Anagrams".
        // The active one is checked.
        QAction *item = Finestre1->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()));
        item->setCheckable(true);
        item->setChecked(window == m_area->activeSubWindow());
        // The QPointer lets a window closed after the menu was built be skipped.
        connect(item, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
            if (window)
                bringToFront(window->widget());
        });
        m_windowListItems.append(item);
    }
}

// ---------------------------------------------------------------------------
// Modal windows and other commands

void Tmatematica::Calcolatrice1Click()
{
    // m_calcSession is handed over, so evaluator and memory carry over between openings.
    runModal(new TCalcola(this, m_calcSession, currentTexts(), m_help));
}

void Tmatematica::Informazioni1Click()
{
    auto *about = new Tinfo(this);
    about->setOkCursor(m_handCursor);
    runModal(about);
}

void Tmatematica::Mostrasuggerimenti1Click()
{
    SharedState &state = shared();
    // Hints live in the shared state, read by showsHints; the check mark is set from it so the two
    // stay in step.
    state.ShowHints = !state.ShowHints;
    Mostrasuggerimenti1->setChecked(state.ShowHints);
}

void Tmatematica::Linguapredefinita1Click()
{
    // The check mark is all: the settings read it when the program ends.
}

void Tmatematica::Uscita1Click()
{
    close();
}

void Tmatematica::Guida1Click()
{
    m_help.showContents();
}

void Tmatematica::email1Click()
{
    openAuthorLink(QUrl(QStringLiteral("mailto:") + Utf8::toQString(AuthorInfo::Email)), this);
}

void Tmatematica::Sito1Click()
{
    openAuthorLink(QUrl(Utf8::toQString(AuthorInfo::HomePage)), this);
}

void Tmatematica::closeEvent(QCloseEvent *event)
{
    // Saves the settings, with the default-language check mark, on every close event, before the
    // base handling.
    SaveSettings(Linguapredefinita1->isChecked(), this);
    QMainWindow::closeEvent(event);
}

// ---------------------------------------------------------------------------
// Languages

void Tmatematica::setLanguageIcon(int iconIndex)
{
    Lingua1->setIcon(m_imageList.icon(iconIndex));
}

void Tmatematica::switchLanguage(std::uint8_t language, int flagIcon)
{
    // The state is set first so that ApplyLanguage reads the new language, and the children are
    // closed before the menus are recaptioned.
    shared().CurrentLanguage = language;
    setLanguageIcon(flagIcon);
    Chiudetutte1Click();
    ApplyLanguage();
}

void Tmatematica::Italiano1Click() { switchLanguage(Language::Italian, ImageList::ItalianFlag); }
void Tmatematica::Inglese1Click() { switchLanguage(Language::English, ImageList::EnglishFlag); }
void Tmatematica::Francese1Click() { switchLanguage(Language::French, ImageList::FrenchFlag); }
// The loaded language's flag is the one remembered from FormCreate or from the last accepted
// N2Click.
void Tmatematica::altraClick() { switchLanguage(Language::Loaded, m_loadedLanguageIcon); }

void Tmatematica::N2Click()
{
    const LoadOutcome outcome = LoadLanguageFromMenu(this, m_imageList, m_handCursor);
    // Only an accepted load updates the flag, shows altra and switches to the loaded language.
    if (outcome.accepted) {
        m_loadedLanguageIcon = outcome.flagIcon;
        altra->setIcon(m_imageList.icon(m_loadedLanguageIcon));
        altra->setVisible(true);
        altraClick();
    }
}

void Tmatematica::ApplyLanguage()
{
    const LanguageTexts texts = currentTexts();
    const QString title = texts.text(0);
    setWindowTitle(title);
    // The application's title; not its display name, which the platform
    // would append to every dialog's caption.
    QCoreApplication::setApplicationName(title);
    // A loaded language names the help file by its title; only the name
    // counts, so that a title with folders in it cannot reach outside the
    // working folder.
    m_help.setFile(QFileInfo((title + QStringLiteral(".hlp")).left(64)).fileName(), texts.language());
    // The old translation is removed first, so a failed load leaves no translation from another
    // language installed.
    QCoreApplication::removeTranslator(&m_translator);
    if (Translations::load(m_translator, texts.language()))
        QCoreApplication::installTranslator(&m_translator);

    // Pairs each item with its row in the language's menu table; the rows are fixed per item, not
    // in menu order.
    const std::pair<QAction *, int> captions[] = {
        {Ambiente1->menuAction(), 0}, {Calcolatrice1, 2}, {Mostrasuggerimenti1, 1},
        {Lingua1->menuAction(), 3}, {Francese1, 4}, {Inglese1, 5}, {Italiano1, 6},
        {Uscita1, 7}, {Finestre1->menuAction(), 8}, {Precedente1, 9}, {Successiva1, 10},
        {Chiudetutte1, 11}, {N1->menuAction(), 12}, {Guida1, 13}, {Informazioni1, 14},
        {Esempi1, 15}, {Binomio1, 16}, {email1, 17}, {Sito1, 18}, {altra, 21}, {N2, 19},
        {Linguapredefinita1, 20},
    };
    for (const auto &[item, row] : captions)
        item->setText(texts.menu(row));
    // These captions come from the translator just installed, so they must follow it.
    m_countingMenu->setTitle(tr("&Counting"));
    m_anagramsCommand->setText(tr("&Anagrams"));
    m_whichKind->setText(tr("&Which kind is it?"));
}
