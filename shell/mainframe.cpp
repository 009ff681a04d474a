/*
 * Implements the main window. It first shows a frameless title panel, and after two timer phases
 * turns itself into a maximised multi-document frame with menus. A table of WindowEntry items
 * drives the commands for child windows: createMenus makes one action per entry, openWindow
 * creates or brings forward that entry's single window, and childClosed forgets it. The language
 * commands go through switchLanguage and applyLanguage, which re-caption every menu item from the
 * current texts. Language, hints and child metrics live in the shared run state. finishFrame fills
 * the child metrics from the maximised area, so child windows are sized correctly only after it
 * has run.
 */
#include "mainframe.h"

#include "aboutbox.h"
#include "binomial/binomialwindow.h"
#include "calculator/calculatorwindow.h"
#include "anagrams/anagramwindow.h"
#include "combinatorics/combinatoricswindow.h"
#include "combinatorics/counting.h"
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
#include "localisation/textrows.h"
#include "localisation/utf8.h"
#include "practice/practicewindow.h"
#include "resources/jpegdecoder.h"
#include "runstate.h"
#include "settings.h"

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

#include <algorithm>
#include <memory>

namespace {

// The title panel's size. startUp centres it horizontally and places its top at five twelfths of
// the leftover screen height.
constexpr int TitleWidth = 445;
constexpr int TitleHeight = 280;
constexpr int FirstPhaseTicks = 40;  // m_firstPhaseTimer acts on its 41st tick
constexpr int SecondPhaseTicks = 65; // m_secondPhaseTimer acts when the shared count reaches 66
// Height kept free below the frame for the normal geometry that becomeFrame sets before asking for
// maximised.
constexpr int TaskBarAllowance = 28;

const QColor TitleBlue(0, 0, 255);
const QColor TitleAqua(0, 255, 255);

// Each title label fills its background with the same blue as the cover, so only the text stands
// out.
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

// The windows the frame opens, in the order of their commands in each menu.
// A new window is one more entry here.
std::vector<MainFrame::WindowEntry> MainFrame::windowList()
{
    // Each entry holds a meta-object for lookup by type, an object name for its command, the
    // command's place, a help topic, a shortcut, a caption function and a factory. createMenus
    // adds the commands in this order within each place. The triggered lambdas index this vector
    // by position, so it must keep its size once built.
    return {
        {&CombinatoricsWindow::staticMetaObject, "Esempi1", WindowEntry::MenuBar, 0, {},
         [](const LanguageTexts &texts) { return texts.menu(MenuRow::Combinatorics); },
         [](MainFrame &frame) -> QWidget * { return new CombinatoricsWindow(frame); }},
        {&BinomialWindow::staticMetaObject, "Binomio1", WindowEntry::MenuBar, 0, {},
         [](const LanguageTexts &texts) { return texts.menu(MenuRow::Binomial); },
         [](MainFrame &frame) -> QWidget * { return new BinomialWindow(frame, frame); }},
        {&AnagramWindow::staticMetaObject, "anagramsCommand", WindowEntry::CountingMenu,
         AnagramWindow::HelpTopic, QKeySequence(Qt::Key_F3),
         [](const LanguageTexts &) { return MainFrame::tr("&Anagrams"); },
         [](MainFrame &frame) -> QWidget * { return new AnagramWindow(frame); }},
        // The guide stays open beside the list, a window of its own: the
        // frame lists, and the student keeps the question in view.
        {&GuideWindow::staticMetaObject, "whichKind", WindowEntry::CountingMenu,
         GuideWindow::HelpTopic, QKeySequence(Qt::Key_F2),
         [](const LanguageTexts &) { return MainFrame::tr("&Which kind is it?"); },
         [](MainFrame &frame) -> QWidget * {
             // The guide deletes itself when closed.
             auto *guide = new GuideWindow(frame, &frame);
             guide->setAttribute(Qt::WA_DeleteOnClose);
             return guide;
         }},
        {&PracticeWindow::staticMetaObject, "practiceCommand", WindowEntry::CountingMenu,
         PracticeWindow::HelpTopic, QKeySequence(Qt::Key_F4),
         [](const LanguageTexts &) { return MainFrame::tr("&Practice"); },
         [](MainFrame &frame) -> QWidget * { return new PracticeWindow(frame, frame); }},
    };
}

// m_windows is filled in the initialiser list because createMenus reads it. createMenus must run
// before startUp, which checks and captions the actions, and createTitle must run before startUp,
// whose placeTitleLines moves the title labels.
MainFrame::MainFrame(const StartOptions &options, QWidget *parent)
    : QMainWindow(parent, Qt::FramelessWindowHint)
    , m_imageList(ImageList::builtIn())
    , m_area(new QMdiArea(this))
    , m_windows(windowList())
{
    setObjectName(QStringLiteral("matematica"));
    setFont(Fonts::dialog(11));
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->hide();

    m_firstPhaseTimer = new QTimer(this);
    m_firstPhaseTimer->setObjectName(QStringLiteral("Timer3"));
    // A 1 ms precise interval paces the first phase: the author lines appear on its 41st tick.
    m_firstPhaseTimer->setTimerType(Qt::PreciseTimer);
    m_firstPhaseTimer->setInterval(1);
    connect(m_firstPhaseTimer, &QTimer::timeout, this, &MainFrame::onFirstPhaseTick);

    m_secondPhaseTimer = new QTimer(this);
    m_secondPhaseTimer->setObjectName(QStringLiteral("Timer1"));
    m_secondPhaseTimer->setTimerType(Qt::PreciseTimer);
    // The second phase counts on in 35 ms steps from where the first phase stopped.
    m_secondPhaseTimer->setInterval(35);
    connect(m_secondPhaseTimer, &QTimer::timeout, this, &MainFrame::onSecondPhaseTick);

    createMenus();
    createTitle();
    startUp(options);
    // Only the first timer starts here; onFirstPhaseTick starts the second one.
    m_firstPhaseTimer->start();
}

MainFrame::~MainFrame() = default;

// ---------------------------------------------------------------------------
// Menus

QAction *MainFrame::menuItem(QMenu *menu, const char *name, int helpTopic)
{
    // The caption stays empty until applyLanguage. The helpTopic property is what eventFilter
    // reads on F1, and 0 there means no topic.
    QAction *action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    action->setProperty("helpTopic", helpTopic);
    return action;
}

QMenu *MainFrame::subMenu(QMenu *parent, const char *name, int helpTopic)
{
    // A null parent puts the menu on the menu bar. The event filter lets F1 reach eventFilter
    // while the menu is open.
    QMenu *menu = parent ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setProperty("helpTopic", helpTopic);
    menu->installEventFilter(this);
    return menu;
}

QAction *MainFrame::separator(QMenu *menu, const char *name)
{
    QAction *action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void MainFrame::createMenus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));

    m_programMenu = subMenu(nullptr, "Ambiente1");
    m_calculatorCommand = menuItem(m_programMenu, "Calcolatrice1", 101);
    separator(m_programMenu, "N11");
    m_showHintsCommand = menuItem(m_programMenu, "Mostrasuggerimenti1", 103);
    m_showHintsCommand->setCheckable(true);
    separator(m_programMenu, "N12");
    m_languageMenu = subMenu(m_programMenu, "Lingua1", 4);
    m_frenchCommand = menuItem(m_languageMenu, "Francese1");
    m_frenchCommand->setIcon(m_imageList.icon(ImageList::FrenchFlag));
    m_englishCommand = menuItem(m_languageMenu, "Inglese1");
    m_englishCommand->setIcon(m_imageList.icon(ImageList::EnglishFlag));
    m_italianCommand = menuItem(m_languageMenu, "Italiano1");
    m_italianCommand->setIcon(m_imageList.icon(ImageList::ItalianFlag));
    m_loadedLanguageCommand = menuItem(m_languageMenu, "altra");
    // Stays hidden until a language file is accepted: startUp and loadLanguage make it visible.
    m_loadedLanguageCommand->setVisible(false);
    m_loadLanguageCommand = menuItem(m_programMenu, "N2", 4);
    m_defaultLanguageCommand = menuItem(m_programMenu, "Linguapredefinita1", 4);
    // The check mark is all: the settings read it when the program ends.
    m_defaultLanguageCommand->setCheckable(true);
    separator(m_programMenu, "N5");
    m_exitCommand = menuItem(m_programMenu, "Uscita1", 102);

    // The menu bar commands land between the program menu and the window menu, because they are
    // added between the two.
    for (WindowEntry &entry : m_windows) {
        if (entry.place == WindowEntry::MenuBar) {
            entry.action = menuBar()->addAction(QString());
            entry.action->setObjectName(QString::fromLatin1(entry.command));
        }
    }

    m_windowMenu = subMenu(nullptr, "Finestre1");
    m_previousWindowCommand = menuItem(m_windowMenu, "Precedente1");
    m_previousWindowCommand->setIcon(m_imageList.icon(ImageList::Previous));
    m_nextWindowCommand = menuItem(m_windowMenu, "Successiva1");
    m_nextWindowCommand->setIcon(m_imageList.icon(ImageList::Next));
    m_closeAllCommand = menuItem(m_windowMenu, "Chiudetutte1");
    // Kept so that rebuildWindowList can hide it when no child window is open.
    m_windowListSeparator = m_windowMenu->addSeparator();
    // The list of open windows is rebuilt every time the menu is about to show, so it never goes
    // stale.
    connect(m_windowMenu, &QMenu::aboutToShow, this, &MainFrame::rebuildWindowList);

    m_helpMenu = subMenu(nullptr, "N1");
    m_helpContentsCommand = menuItem(m_helpMenu, "Guida1");
    m_helpContentsCommand->setIcon(m_imageList.icon(ImageList::HelpBook));
    separator(m_helpMenu, "N10");
    m_emailCommand = menuItem(m_helpMenu, "email1");
    separator(m_helpMenu, "N4");
    m_homePageCommand = menuItem(m_helpMenu, "Sito1");
    separator(m_helpMenu, "N3");
    m_aboutCommand = menuItem(m_helpMenu, "Informazioni1");

    // After the five menus of every language, so that they keep their places
    // and their items.
    m_countingMenu = subMenu(nullptr, "countingMenu");
    for (WindowEntry &entry : m_windows) {
        if (entry.place == WindowEntry::CountingMenu)
            entry.action = menuItem(m_countingMenu, entry.command, entry.helpTopic);
    }
    // Every entry must have received its action from one of the two loops above. Each lambda
    // captures the index and reads m_windows[i] when it fires.
    for (std::size_t i = 0; i < m_windows.size(); ++i) {
        m_windows[i].action->setShortcut(m_windows[i].shortcut);
        connect(m_windows[i].action, &QAction::triggered, this, [this, i] { openWindow(m_windows[i]); });
    }

    connect(m_calculatorCommand, &QAction::triggered, this, &MainFrame::openCalculator);
    connect(m_showHintsCommand, &QAction::triggered, this, &MainFrame::toggleHints);
    connect(m_frenchCommand, &QAction::triggered, this, &MainFrame::chooseFrench);
    connect(m_englishCommand, &QAction::triggered, this, &MainFrame::chooseEnglish);
    connect(m_italianCommand, &QAction::triggered, this, &MainFrame::chooseItalian);
    connect(m_loadedLanguageCommand, &QAction::triggered, this, &MainFrame::chooseLoadedLanguage);
    connect(m_loadLanguageCommand, &QAction::triggered, this, &MainFrame::loadLanguage);
    connect(m_exitCommand, &QAction::triggered, this, &MainFrame::exitProgram);
    connect(m_previousWindowCommand, &QAction::triggered, this, &MainFrame::activatePreviousWindow);
    connect(m_nextWindowCommand, &QAction::triggered, this, &MainFrame::activateNextWindow);
    connect(m_closeAllCommand, &QAction::triggered, this, &MainFrame::closeAllWindows);
    connect(m_helpContentsCommand, &QAction::triggered, this, &MainFrame::showHelpContents);
    connect(m_emailCommand, &QAction::triggered, this, &MainFrame::writeEmail);
    connect(m_homePageCommand, &QAction::triggered, this, &MainFrame::openHomePage);
    connect(m_aboutCommand, &QAction::triggered, this, &MainFrame::showAbout);

    // No command can be reached before the title has ended.
    for (QAction *top : menuBar()->actions())
        top->setVisible(false);
    menuBar()->hide();
}

// F1 on a highlighted menu item opens that item's help topic.
bool MainFrame::eventFilter(QObject *watched, QEvent *event)
{
    // Only F1 on a menu is handled. A missing active item or topic 0 lets the key go on to the
    // default handling.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        if (auto *menu = qobject_cast<QMenu *>(watched)) {
            const QAction *item = menu->activeAction();
            const int topic = item ? item->property("helpTopic").toInt() : 0;
            if (topic != 0) {
                m_help.showTopic(topic);
                // Returning true consumes F1 so that the menu does not act on it as well.
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Creation and title sequence

void MainFrame::createTitle()
{
    // The cover spans the title window and hides the pointer over it.
    m_titleCover = new QWidget;
    m_titleCover->setObjectName(QStringLiteral("Imatem"));
    m_titleCover->setCursor(Qt::BlankCursor);
    QPalette palette = m_titleCover->palette();
    palette.setColor(QPalette::Window, TitleBlue);
    m_titleCover->setPalette(palette);
    m_titleCover->setAutoFillBackground(true);
    // The cover is the central widget only while the title is shown; becomeFrame deletes it and
    // puts the MDI area in its place.
    setCentralWidget(m_titleCover);

    m_titleLine1 = titleLabel(m_titleCover, "Label1", Fonts::arial(48), Qt::white);
    m_titleLine2 = titleLabel(m_titleCover, "Label4", Fonts::arial(48), Qt::white);
    m_authorLine = titleLabel(m_titleCover, "Label2", Fonts::dialog(16, Fonts::BoldItalic), TitleAqua);
    m_schoolLine = titleLabel(m_titleCover, "Label3", Fonts::dialog(16, Fonts::BoldItalic), TitleAqua);
    m_authorLine->setText(Utf8::toQString(AuthorInfo::Name));
    m_schoolLine->setText(Utf8::toQString(AuthorInfo::School));
    m_authorLine->hide();
    m_schoolLine->hide();

    // The background picture sits on the MDI area's viewport, beneath any child windows. It stays
    // hidden until finishFrame has sized it.
    m_background = new QLabel(m_area->viewport());
    m_background->setObjectName(QStringLiteral("Immatem"));
    m_background->setTextFormat(Qt::PlainText);
    QFile picture(QStringLiteral(":/pictures/background.jpg"));
    // A picture that cannot be opened leaves the label empty; start-up goes on.
    if (picture.open(QIODevice::ReadOnly))
        m_background->setPixmap(QPixmap::fromImage(decodeJpeg(picture.readAll())));
    m_background->setAlignment(Qt::AlignCenter);
    // Clicks pass through to the area behind it.
    m_background->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_background->hide();
}

void MainFrame::startUp(const StartOptions &options)
{
    // One tick count is shared by both title phases.
    m_titleTicks = 0;

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a 1920 x 1080 screen, for example, x = (1920 - 445) / 2 = 737 and y = (1080 - 280) * 5 /
    // 12 = 333.
    setGeometry((screen.width() - TitleWidth) / 2, (screen.height() - TitleHeight) * 5 / 12,
                TitleWidth, TitleHeight);

    RunState &state = runState();
    // The locale gives a language first, and LoadSettings runs after it. LoadStartupLanguage then
    // works from whatever language results.
    state.language = LanguageFromLocale(Platform::userLocaleLcid(), state.language);
    LoadSettings();
    // The frame is not shown yet, so the warning has no owner.
    if (const std::optional<QString> problem = m_preferences.problem())
        PlainText::showMessage(nullptr, QMessageBox::Warning, *problem);
    m_loadedLanguageIcon = LoadStartupLanguage(m_imageList);
    // The command line's language counts as chosen from the menu once the
    // start language is set: the settings keep theirs unless asked to.
    if (options.language)
        state.language = *options.language;

    m_showHintsCommand->setChecked(state.showHints);
    // Italian, English and French use their built-in flags. Any other value uses the loaded file's
    // flag index, which may be -1.
    switch (state.language) {
    case Language::Italian: setLanguageIcon(ImageList::ItalianFlag); break;
    case Language::English: setLanguageIcon(ImageList::EnglishFlag); break;
    case Language::French: setLanguageIcon(ImageList::FrenchFlag); break;
    default: setLanguageIcon(m_loadedLanguageIcon); break;
    }
    if (m_loadedLanguageIcon >= 0)
        m_loadedLanguageCommand->setIcon(m_imageList.icon(m_loadedLanguageIcon));
    // Visible exactly when some language file has been accepted in this run.
    m_loadedLanguageCommand->setVisible(LanguageFileLoaded());
    applyLanguage();

    // The hot spot is the top-left corner. The about box and the language notice use this cursor
    // on their OK buttons.
    m_handCursor = QCursor(QPixmap(QStringLiteral(":/pictures/destra.png")), 0, 0);
    placeTitleLines();
}

void MainFrame::placeTitleLines()
{
    const int w = TitleWidth;
    const int h = TitleHeight;
    const LanguageTexts texts = currentTexts();
    m_titleLine1->setText(texts.text(TextRow::TitleLine1));
    m_titleLine1->adjustSize();
    m_titleLine1->move((w - m_titleLine1->width()) / 2, (h - 2 * m_titleLine1->height()) / 2 - 5);
    m_titleLine2->setText(texts.text(TextRow::TitleLine2));
    m_titleLine2->adjustSize();
    m_titleLine2->move((w - m_titleLine2->width()) / 2, m_titleLine1->y() + m_titleLine1->height() + 5);
    m_authorLine->adjustSize();
    m_authorLine->move((w - m_authorLine->width()) / 2, 15);
    m_schoolLine->adjustSize();
    m_schoolLine->move((w - m_schoolLine->width()) / 2, h - m_schoolLine->height() - 15);
}

void MainFrame::onFirstPhaseTick()
{
    // A tick already queued when the timer was stopped and cleared is ignored here.
    if (!m_firstPhaseTimer)
        return;
    ++m_titleTicks;
    // With FirstPhaseTicks at 40, ticks 1 to 40 return at once and the 41st tick acts.
    if (m_titleTicks <= FirstPhaseTicks)
        return;
    m_authorLine->show();
    m_schoolLine->show();
    m_firstPhaseTimer->stop();
    m_firstPhaseTimer->deleteLater();
    m_firstPhaseTimer = nullptr;
    // The second timer goes on from 41, so it acts when the count reaches 66, 25 ticks of 35 ms
    // later.
    m_secondPhaseTimer->start();
}

void MainFrame::onSecondPhaseTick()
{
    // Ignores ticks while the first phase is still running and after its own timer has been
    // cleared.
    if (!m_secondPhaseTimer || m_firstPhaseTimer)
        return;
    ++m_titleTicks;
    if (m_titleTicks <= SecondPhaseTicks)
        return;
    m_secondPhaseTimer->stop();
    m_secondPhaseTimer->deleteLater();
    m_secondPhaseTimer = nullptr;
    becomeFrame();
}

void MainFrame::becomeFrame()
{
    // The labels belong to the cover. They are deleted first and their pointers nulled, so no
    // pointer outlives them.
    delete m_titleLine1;
    delete m_authorLine;
    delete m_schoolLine;
    delete m_titleLine2;
    m_titleLine1 = m_authorLine = m_schoolLine = m_titleLine2 = nullptr;
    hide();
    // takeCentralWidget hands the cover back without deleting it, so it is deleted here. The
    // hidden MDI area then takes its place.
    delete takeCentralWidget();
    m_titleCover = nullptr;
    setCentralWidget(m_area);
    m_area->show();

    // Minimise and close, but no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // This is the frame's normal geometry: the full screen width, with TaskBarAllowance kept free
    // below. The maximised state is requested on top of it.
    setGeometry(0, 0, screen.width(), screen.height() - TaskBarAllowance);
    setWindowState(Qt::WindowMaximized);
    m_area->setBackground(Qt::black);

    menuBar()->show();
    for (QAction *top : menuBar()->actions())
        top->setVisible(true);

    // The bar metrics follow the height of the frame's font.
    runState().metrics.setBarMetrics(QFontMetrics(font()).height());
    // The flag is set before show(), so a resize that arrives while showing can already finish the
    // layout.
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
    // The frame may already have the available size, for example when the geometry was set just
    // above.
    finishFrameOnceMaximised();
    if (m_frameLayoutPending) {
        // A window manager that ignores the request must not stall the frame.
        m_frameFallback = new QTimer(this);
        m_frameFallback->setSingleShot(true);
        connect(m_frameFallback, &QTimer::timeout, this, &MainFrame::finishFrame);
        // After one second finishFrame runs anyway, with whatever size the area then has.
        m_frameFallback->start(1000);
    }
}

void MainFrame::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    finishFrameOnceMaximised();
}

// The window manager maximises the frame some time after it is shown; the
// metrics that child windows rely on are taken from the maximised size.
void MainFrame::finishFrameOnceMaximised()
{
    // Does nothing before the frame is visible or once the layout is done.
    if (!m_frameLayoutPending || !isVisible())
        return;
    const QRect available = screen()->availableGeometry();
    // Either the outer or the inner size matching the available area counts as maximised.
    if (frameGeometry().size() == available.size() || geometry().size() == available.size())
        finishFrame();
}

void MainFrame::finishFrame()
{
    // Resize events, the direct call and the fallback timer can all arrive. Only the first of them
    // acts.
    if (!m_frameLayoutPending)
        return;
    m_frameLayoutPending = false;
    if (m_frameFallback) {
        m_frameFallback->deleteLater();
        m_frameFallback = nullptr;
    }
    // Activating the layout brings the MDI area's size up to date before it is read below.
    if (QLayout *frameLayout = layout())
        frameLayout->activate();

    ChildMetrics &child = runState().metrics;
    const QSize client = m_area->size();
    // Children get 4 pixels less each way than the area. An area of 1920 x 1000 gives children of
    // 1916 x 996 and a background of 1916 x 999.
    child.ChildHeight = client.height() - 4;
    child.ChildWidth = client.width() - 4;
    m_background->setGeometry(0, 0, child.ChildWidth, child.ChildHeight + 3);
    // The pointer moves to the horizontal centre of the area, one tenth of the way down.
    Platform::setCursorPos(QPoint(client.width() / 2, client.height() / 10));
    showBackgroundIfNoChildren();
    m_frameReady = true;
}

// ---------------------------------------------------------------------------
// Child windows

void MainFrame::hideBackground()
{
    m_background->hide();
}

void MainFrame::showBackgroundIfNoChildren()
{
    if (m_openChildren.isEmpty())
        m_background->show();
}

void MainFrame::childOpened(QWidget *form)
{
    // childClosed later removes every copy of the form from this list.
    m_openChildren.append(form);
}

// A closed window is gone for the frame at once, although it is destroyed
// later: a request that comes in between opens a new one.
void MainFrame::childClosed(QWidget *form)
{
    // Clearing the entry's pointer is what makes the next openWindow for that entry create a new
    // window.
    m_openChildren.removeAll(form);
    for (WindowEntry &entry : m_windows) {
        if (entry.window == form)
            entry.window = nullptr;
    }
}

void MainFrame::placeChild(QWidget *form, ChildFrame frame)
{
    // For any other frame kind the flags stay empty and the subwindow keeps QMdiArea's default
    // frame.
    Qt::WindowFlags flags;
    if (frame == ChildFrame::CloseButtonOnly) {
        flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    QMdiSubWindow *window = m_area->addSubWindow(form, flags);
    // Closing the subwindow deletes it together with the form inside it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setGeometry(0, 0, metrics().ChildWidth, metrics().ChildHeight);
    // The form takes the subwindow's contents size, so that frame and borders together fill
    // ChildWidth x ChildHeight.
    form->resize(window->contentsRect().size());
}

const ChildMetrics &MainFrame::metrics() const
{
    return runState().metrics;
}

LanguageTexts MainFrame::texts() const
{
    return currentTexts();
}

bool MainFrame::showsHints() const
{
    return runState().showHints;
}

// A child window in the frame comes back from the minimised ones; a window of
// its own is shown and activated.
void MainFrame::bringToFront(QWidget *window)
{
    // A QMdiSubWindow parent marks a child inside the frame. Any other window is treated as a
    // window of its own.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        if (frame->isMinimized())
            frame->showNormal();
        m_area->setActiveSubWindow(frame);
        frame->raise();
    } else {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

QWidget *MainFrame::openWindow(WindowEntry &entry)
{
    if (entry.window) {
        bringToFront(entry.window);
    } else {
        // The entry's factory decides whether the window goes inside the frame.
        entry.window = entry.create(*this);
        // A new child window is the active one once shown.
        if (qobject_cast<QMdiSubWindow *>(entry.window->parentWidget()))
            entry.window->show();
        else
            bringToFront(entry.window);
    }
    return entry.window;
}

QWidget *MainFrame::openWindow(const QMetaObject &type)
{
    // A linear search by meta-object pointer. A type with no entry gives null, which is why
    // callers test the result.
    for (WindowEntry &entry : m_windows) {
        if (entry.type == &type)
            return openWindow(entry);
    }
    return nullptr;
}

void MainFrame::listGroupings(const Guide::KindCase &listed)
{
    // The frame is activated after the list is made, which brings it in front of any separate
    // top-level window.
    if (auto *window = openWindow<CombinatoricsWindow>())
        window->listGroupings(listed.kind, listed.n, listed.k);
    activateWindow();
}

// As the window's class arrows have them: from class 1 up to the limit of
// the class for n elements.
Binomial::CombinationLimits MainFrame::combinationLimits(int n) const
{
    // n is clamped into MinElements..MaxElements before the class limit is asked for. The class
    // range starts at 1.
    const int classMaximum = UpdateClassLimit(Kind::SimpleCombinations, std::clamp(n, MinElements, MaxElements), 1).maximum;
    return {MaxElements, 1, classMaximum};
}

void MainFrame::listCombinations(int n, int k)
{
    listGroupings({Kind::SimpleCombinations, n, k});
}

void MainFrame::listAnagramsOfWord(const QString &word)
{
    if (auto *window = openWindow<AnagramWindow>())
        window->listWord(word);
}

void MainFrame::listAnagramsOfCounts(ElementSet elements, const std::vector<int> &counts)
{
    if (auto *window = openWindow<AnagramWindow>())
        window->listCounts(elements, counts);
}

void MainFrame::checkAnswerOf(const Guide::KindCase &problem)
{
    const auto exercise = Practice::makeExercise(Practice::modelOf(problem.kind), problem.n, problem.k);
    // A problem that makes no exercise opens nothing.
    if (!exercise)
        return;
    if (auto *window = openWindow<PracticeWindow>())
        window->checkAnswerOf(*exercise);
    activateWindow();
}

// A word of letters beyond A to Z (the guide reads accented ones) is
// practised by its counts.
void MainFrame::checkAnswerOfLetters(const QString &word, const std::vector<int> &counts)
{
    // The word is tried first; its letter counts are the fallback.
    auto exercise = Practice::makeWordExercise(word.toStdString());
    if (!exercise)
        exercise = Practice::makeCountsExercise(counts);
    if (!exercise)
        return;
    if (auto *window = openWindow<PracticeWindow>())
        window->checkAnswerOf(*exercise);
    activateWindow();
}

void MainFrame::activatePreviousWindow()
{
    m_area->activatePreviousSubWindow();
}

void MainFrame::activateNextWindow()
{
    m_area->activateNextSubWindow();
}

void MainFrame::closeAllWindows()
{
    const QList<QMdiSubWindow *> windows = m_area->subWindowList();
    // Closing a subwindow deletes it. The background appears only if childClosed has emptied the
    // list of open children.
    for (QMdiSubWindow *window : windows)
        window->close();
    showBackgroundIfNoChildren();
}

// The window menu lists the open child windows below its commands.
void MainFrame::rebuildWindowList()
{
    // Deleting the old items also removes them from the menu before the new list is built.
    qDeleteAll(m_windowListItems);
    m_windowListItems.clear();
    const QList<QMdiSubWindow *> windows = m_area->subWindowList();
    m_windowListSeparator->setVisible(!windows.isEmpty());
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *window = windows.at(i);
        // Items are numbered from 1 with an ampersand, as in "&1 Title", so each number works as a
        // mnemonic.
        QAction *item = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()));
        item->setCheckable(true);
        item->setChecked(window == m_area->activeSubWindow());
        // The QPointer turns to null if the window is destroyed after the menu was built, and the
        // item then does nothing.
        connect(item, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
            if (window)
                bringToFront(window->widget());
        });
        m_windowListItems.append(item);
    }
}

// ---------------------------------------------------------------------------
// Modal windows and other commands

void MainFrame::openCalculator()
{
    // m_calcSession is passed on each time, so every opening of the calculator gets the same
    // session.
    runModal(new CalculatorWindow(this, m_calcSession, currentTexts(), m_help));
}

void MainFrame::showAbout()
{
    auto *about = new AboutBox(this);
    about->setOkCursor(m_handCursor);
    runModal(about);
}

void MainFrame::toggleHints()
{
    RunState &state = runState();
    // The check mark is set from the state, so the two cannot drift apart.
    state.showHints = !state.showHints;
    m_showHintsCommand->setChecked(state.showHints);
}

void MainFrame::exitProgram()
{
    close();
}

void MainFrame::showHelpContents()
{
    m_help.showContents();
}

void MainFrame::writeEmail()
{
    openAuthorLink(QUrl(QStringLiteral("mailto:") + Utf8::toQString(AuthorInfo::Email)), this);
}

void MainFrame::openHomePage()
{
    openAuthorLink(QUrl(Utf8::toQString(AuthorInfo::HomePage)), this);
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    // The settings are saved before the close goes ahead, with the default-language check mark as
    // read at this moment.
    SaveSettings(m_defaultLanguageCommand->isChecked(), this);
    QMainWindow::closeEvent(event);
}

// ---------------------------------------------------------------------------
// Languages

void MainFrame::setLanguageIcon(int iconIndex)
{
    m_languageMenu->setIcon(m_imageList.icon(iconIndex));
}

void MainFrame::switchLanguage(std::uint8_t language, int flagIcon)
{
    runState().language = language;
    setLanguageIcon(flagIcon);
    // Every child window is closed before the new texts are applied, so none keeps captions in the
    // old language.
    closeAllWindows();
    applyLanguage();
}

void MainFrame::chooseItalian() { switchLanguage(Language::Italian, ImageList::ItalianFlag); }
void MainFrame::chooseEnglish() { switchLanguage(Language::English, ImageList::EnglishFlag); }
void MainFrame::chooseFrench() { switchLanguage(Language::French, ImageList::FrenchFlag); }
// The icon index may be -1 when the loaded file has no flag.
void MainFrame::chooseLoadedLanguage() { switchLanguage(Language::Loaded, m_loadedLanguageIcon); }

void MainFrame::loadLanguage()
{
    const LoadOutcome outcome = LoadLanguageFromMenu(this, m_imageList, m_handCursor);
    if (outcome.accepted) {
        m_loadedLanguageIcon = outcome.flagIcon;
        m_loadedLanguageCommand->setIcon(m_imageList.icon(m_loadedLanguageIcon));
        m_loadedLanguageCommand->setVisible(true);
        // An accepted file becomes the current language at once.
        chooseLoadedLanguage();
    }
}

void MainFrame::applyLanguage()
{
    const LanguageTexts texts = currentTexts();
    const QString title = texts.text(TextRow::ProgramTitle);
    setWindowTitle(title);
    // The application's title; not its display name, which the platform
    // would append to every dialog's caption.
    QCoreApplication::setApplicationName(title);
    // A loaded language names the help file by its title; only the name
    // counts, so that a title with folders in it cannot reach outside the
    // working folder.
    m_help.setFile(QFileInfo((title + QStringLiteral(".hlp")).left(64)).fileName(), texts.language());
    // The translator is removed before it is reloaded. If the load fails it stays removed, and the
    // tr captions fall back to their source text.
    QCoreApplication::removeTranslator(&m_translator);
    if (Translations::load(m_translator, texts.language()))
        QCoreApplication::installTranslator(&m_translator);

    // Pairs each fixed menu item with its row in the language's menu texts.
    const std::pair<QAction *, int> captions[] = {
        {m_programMenu->menuAction(), MenuRow::ProgramMenu},
        {m_calculatorCommand, MenuRow::Calculator},
        {m_showHintsCommand, MenuRow::ShowHints},
        {m_languageMenu->menuAction(), MenuRow::LanguageMenu},
        {m_frenchCommand, MenuRow::French},
        {m_englishCommand, MenuRow::English},
        {m_italianCommand, MenuRow::Italian},
        {m_exitCommand, MenuRow::Exit},
        {m_windowMenu->menuAction(), MenuRow::WindowMenu},
        {m_previousWindowCommand, MenuRow::PreviousWindow},
        {m_nextWindowCommand, MenuRow::NextWindow},
        {m_closeAllCommand, MenuRow::CloseAll},
        {m_helpMenu->menuAction(), MenuRow::HelpMenu},
        {m_helpContentsCommand, MenuRow::HelpContents},
        {m_aboutCommand, MenuRow::About},
        {m_emailCommand, MenuRow::Email},
        {m_homePageCommand, MenuRow::HomePage},
        {m_loadedLanguageCommand, MenuRow::LoadedLanguage},
        {m_loadLanguageCommand, MenuRow::LoadLanguage},
        {m_defaultLanguageCommand, MenuRow::DefaultLanguage},
    };
    for (const auto &[item, row] : captions)
        item->setText(texts.menu(row));
    // Entry captions come from each entry's function. Some of them call tr, so they rely on the
    // translator installed just above.
    for (const WindowEntry &entry : m_windows)
        entry.action->setText(entry.caption(texts));
    m_countingMenu->setTitle(tr("&Counting"));
}
