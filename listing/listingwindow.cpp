/*
 * Builds the parts every listing window shares and runs each listing through them. The constructor
 * creates the parts in a fixed order, and later steps rely on that order. A derived window hands a
 * source to listSource, which clears the old picture and calls showStep. showStep picks the list
 * or one of its views, restarts the browser and starts the one-tick timer, whose drawListing fills
 * the page and the status panel. The counting tree and the F8 and Shift+F8 actions follow the
 * browser's signals and its listingShown state.
 */
#include "listingwindow.h"

#include "common/childtoolbar.h"
#include "common/fonts.h"
#include "common/imagelist.h"
#include "common/picturecommands.h"
#include "common/translations.h"
#include "common/windowshortcuts.h"
#include "countingtreeview.h"
#include "explanationpanel.h"
#include "listingbrowser.h"
#include "listingcommands.h"
#include "listingsource.h"
#include "listingview.h"
#include "rankwording.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int ShownPanelWidth = 197;
// The share of the listing area's width that the counting tree takes.
constexpr int TreePercent = 45;

} // namespace

ListingWindow::ListingWindow(ChildHost &host, int helpTopic, const PartNames &names)
    : ChildForm(host, helpTopic, ChildFrame::CloseButtonOnly)
    , m_drawingFont(Fonts::dialog(11))
{
    WindowParts::setListingWindowLook(this, m_drawingFont);
    m_hints = new WindowParts::Hints(this);

    const QFontMetrics windowMetrics(font());
    // Measured once, from the width at construction; for example 800 pixels with a "Q" 10 pixels
    // wide gives 80 columns.
    m_charColumns = width() / windowMetrics.horizontalAdvance(QLatin1Char('Q'));
    m_lineHeight = 2 * windowMetrics.height();

    m_timer = new QTimer(this);
    m_timer->setObjectName(QString::fromLatin1(names.timer));
    // Starting the timer rather than drawing at once lets the event loop handle pending events,
    // such as the repaint of the cleared area, before the listing is drawn.
    m_timer->setInterval(1);
    connect(m_timer, &QTimer::timeout, this, &ListingWindow::drawListing);

    // The status bar comes before the browser, whose view is stacked under it. The browser comes
    // before the tree, which uses the browser's menu and commands.
    createStatusBar(names);
    createControlBar(names.controlBar);
    createBevel(names.bevel);
    createBrowser();
    createCountingTree();
}

ListingWindow::~ListingWindow() = default;

void ListingWindow::createControlBar(const char *name)
{
    m_controlBar = new QWidget(this);
    m_controlBar->setObjectName(QString::fromLatin1(name));
    m_controlBar->setGeometry(0, 0, width(), ControlBarHeight);
    m_controlBar->setContextMenuPolicy(Qt::CustomContextMenu);
    m_hintsMenu = createHintsMenu(m_controlBar);
    connect(m_controlBar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_hintsMenu->popup(m_controlBar->mapToGlobal(at)); });
}

void ListingWindow::createBevel(const char *name)
{
    // The bevel lies under the labels that stand in it.
    m_bevel = new QFrame(this);
    m_bevel->setObjectName(QString::fromLatin1(name));
    m_bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
    // Lowered so that the labels a derived window adds later stand above it.
    m_bevel->lower();
    const int smallScreenDrop = WindowParts::onNarrowScreen(this) ? QFontMetrics(font()).height() : 0;
    // A quarter of the window's height, less the control bar. A 600-pixel window gives 150 - 26 =
    // 124 pixels, plus one font line on a narrow screen.
    m_bevel->setGeometry(0, ControlBarHeight, width(), height() / 4 - ControlBarHeight + smallScreenDrop);
}

void ListingWindow::createStatusBar(const PartNames &names)
{
    const ChildMetrics &bars = metrics();
    m_statusBar = new QFrame(this);
    m_statusBar->setObjectName(QString::fromLatin1(names.statusBar));
    m_statusBar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // An opaque silver bar over the bottom of the black listing area.
    m_statusBar->setAutoFillBackground(true);
    m_statusBar->setGeometry(0, height() - bars.StatusBarHeight, width(), bars.StatusBarHeight);
    m_shownPanel = WindowParts::addStatusPanel(m_statusBar, names.shownPanel, Qt::black);
    m_shownPanel->setGeometry(20, bars.StatusPanelTop, ShownPanelWidth, bars.StatusPanelHeight);
    // Hidden until a count is shown; showStep hides it again for every new listing.
    m_shownPanel->hide();
    // Its geometry is set by showKindPanel, which sizes it to its text.
    m_kindPanel = WindowParts::addStatusPanel(m_statusBar, names.kindPanel, WindowParts::KindPanelBlue);
}

void ListingWindow::createBrowser()
{
    m_browser = new ListingBrowser(*this, m_charColumns, m_lineHeight);
    // Over the listing, under the status bar that covers its bottom.
    m_browser->view()->stackUnder(m_statusBar);
    m_browser->setListingArea(listingArea());
    connect(m_browser, &ListingBrowser::statusChanged, this, &ListingWindow::showShownCount);
    createViewActions();
}

// In the listing's menu, and from anywhere in the window.
void ListingWindow::createViewActions()
{
    m_regroup = new QAction(tr("Why the formula divides"), this);
    m_regroup->setObjectName(QStringLiteral("regroupedView"));
    m_regroup->setCheckable(true);
    m_regroup->setShortcut(QKeySequence(Qt::Key_F8));
    m_fold = new QAction(tr("Forget the order"), this);
    m_fold->setObjectName(QStringLiteral("foldedView"));
    m_fold->setCheckable(true);
    m_fold->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    // With this context the keys work while the focus is anywhere inside this window. Adding the
    // actions to the window makes the keys work without the menu open.
    for (QAction *action : {m_regroup, m_fold}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    connect(m_regroup, &QAction::triggered, this, &ListingWindow::toggleRegroupedView);
    connect(m_fold, &QAction::triggered, this, &ListingWindow::toggleFolded);
    // Before the option of the marks' shapes, which stays the menu's last
    // item.
    QMenu *menu = m_browser->menu();
    const QList<QAction *> items = menu->actions();
    const auto option = std::find_if(items.begin(), items.end(), [](const QAction *item) {
        return item->objectName() == QLatin1String("shapedMarks");
    });
    // The new items go in front of the item just before the marks' option, so that item and the
    // option stay last. For example, [Copy, Save, separator, shapedMarks] becomes [Copy, Save, new
    // separator, regroup, fold, separator, shapedMarks]. If the option is missing or is first,
    // `before` is null and the items are appended.
    QAction *before = option != items.end() && option != items.begin() ? *std::prev(option) : nullptr;
    menu->insertActions(before, {m_regroup, m_fold});
    menu->insertSeparator(m_regroup);
    updateViewActions();
}

// The commands wait for the listing to be drawn, and take only the views
// the list has.
void ListingWindow::updateViewActions()
{
    const bool shown = m_browser->listingShown();
    // Null while createViewActions runs, because the tree's action is made later. Before the first
    // listing there is no source, and the action stays enabled.
    if (m_treeAction)
        m_treeAction->setEnabled(!m_browser->source() || m_browser->source()->hasCountingTree());
    m_regroup->setEnabled(shown && m_views.regrouped);
    // Checked in both the regrouped and the folded step; folding is only offered from a view,
    // never from the list.
    m_regroup->setChecked(m_viewStep != ViewStep::List);
    m_fold->setEnabled(shown && m_views.folded && m_viewStep != ViewStep::List);
    m_fold->setChecked(m_viewStep == ViewStep::Folded);
    if (!m_views.foldCommand.isEmpty())
        m_fold->setText(m_views.foldCommand);
}

void ListingWindow::toggleRegroupedView()
{
    // Triggering a checkable action flips its check even when nothing can change, so the refresh
    // puts the check back to match m_viewStep.
    if (m_browser->listingShown() && m_views.regrouped)
        showStep(m_viewStep == ViewStep::List ? ViewStep::Regrouped : ViewStep::List);
    else
        updateViewActions();
}

void ListingWindow::toggleFolded()
{
    // Folded returns to Regrouped, never straight to the list.
    if (m_browser->listingShown() && m_views.folded && m_viewStep != ViewStep::List)
        showStep(m_viewStep == ViewStep::Folded ? ViewStep::Regrouped : ViewStep::Folded);
    else
        updateViewActions();
}

// The list, or a view of it, is listed from its first page over the
// picture of the last one cleared; the panel that names the list says what
// a view shows in numbers.
void ListingWindow::showStep(ViewStep step)
{
    m_viewStep = step;
    // The toggles reach a view step only when that view is non-null, so `source` is never null
    // here.
    std::shared_ptr<const ListingSource> source = m_listed;
    int entryWidth = m_listedWidth;
    if (step == ViewStep::Regrouped)
        source = m_views.regrouped;
    else if (step == ViewStep::Folded)
        source = m_views.folded;
    // The list keeps the width its window gave; a view has its width measured.
    if (step != ViewStep::List)
        entryWidth = viewEntryWidth(*source);
    // A regrouped view is no tree's order: the tree goes while it is shown.
    if (!source->hasCountingTree() && m_treeAction->isChecked())
        showCountingTree(false);
    // The old page's count would not match the new source.
    m_shownPanel->hide();
    m_browser->clearPicture(listingArea());
    update(listingArea());
    // The summary is worded in the numbers of the window's language. When a source gives none, the
    // kind panel goes back to the window's own text.
    const RankWording wording(source->alphabet(), Translations::numberLocale(texts().language()), WordingFormat::Plain);
    const QString summary = source->viewSummary(wording);
    showKindPanel(summary.isEmpty() ? m_kindPanelText : summary);
    m_browser->startListing(std::move(source), entryWidth);
    updateViewActions();
    // The wait cursor stays until drawListing clears it.
    m_timer->start();
    m_waitCursor.set(true);
}

// A view of the same entries keeps the list's width; entries of another
// length take the room their text needs, in units of "Q": every entry of a
// view holds the same characters as the first.
int ListingWindow::viewEntryWidth(const ListingSource &view) const
{
    const SymbolString first = view.entry(1);
    // An entry as long as the list's, or an alphabet with marks, keeps the list's width.
    if (first.length == m_listed->entry(1).length || view.alphabet().marks())
        return m_listedWidth;
    QString text;
    for (const std::uint8_t symbol : first.view())
        text += QString::fromUcs4(&view.alphabet().characters.at(symbol), 1);
    const QFontMetrics metrics(WindowParts::listingFont());
    const int qw = metrics.horizontalAdvance(QLatin1Char('Q'));
    // Rounds up to whole "Q" widths and is at least 1. With text 47 pixels wide and a "Q" of 10,
    // (47 + 9) / 10 = 5. An empty entry gives 0 and so 1.
    return std::max(1, (metrics.horizontalAdvance(text) + qw - 1) / qw);
}

void ListingWindow::createCountingTree()
{
    m_tree = new CountingTreeView(this);
    m_tree->hide();
    m_treeAction = new QAction(tr("Counting tree"), this);
    m_treeAction->setObjectName(QStringLiteral("countingTreeShown"));
    m_treeAction->setCheckable(true);
    m_treeAction->setShortcut(QKeySequence(Qt::Key_F7));
    m_treeAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(m_treeAction);
    connect(m_treeAction, &QAction::toggled, this, &ListingWindow::showCountingTree);
    // In the listing's menu, in a group of its own before the commands
    // for a class.
    ListingCommands *commands = m_browser->commands();
    QMenu *menu = m_browser->menu();
    const qsizetype copy = menu->actions().indexOf(commands->pictureCommands()->action(PictureCommands::Command::Copy));
    // `value` gives null when Copy is first or missing. In that case the separator and the tree's
    // action are appended; otherwise they go, in that order, in front of the item just before
    // Copy.
    QAction *commandsGroup = menu->actions().value(copy - 1);
    menu->insertSeparator(commandsGroup);
    menu->insertAction(commandsGroup, m_treeAction);
    // The tree's own menu offers the picture's commands too, which take
    // the tree while it has the focus.
    commands->addTo(m_tree->menu());
    // The lambdas read the tree at each call, so the commands always take the tree as it is now.
    commands->setSecondView(
        m_tree, [this] { return m_tree->text(); }, [this] { return m_tree->picture(windowTitle()); },
        tr("-tree"));

    const auto shown = [this] { return !m_tree->isHidden(); };
    // While the tree is hidden its page and mark are not followed; syncCountingTree brings them up
    // to date when it is shown.
    connect(m_browser, &ListingBrowser::listingStarted, this, [this, shown] {
        if (shown())
            syncCountingTree();
    });
    connect(m_browser, &ListingBrowser::pageShown, this, [this, shown](std::int64_t first, std::int64_t last) {
        if (shown())
            m_tree->setPage(first, last);
    });
    connect(m_browser, &ListingBrowser::markChanged, this, [this, shown](std::int64_t position) {
        if (shown())
            m_tree->setMarked(position);
    });
    // The marks' shapes and the zoom reach the tree even while it is hidden, because
    // syncCountingTree reads them afresh as well.
    connect(m_browser, &ListingBrowser::shapedMarksChanged, m_tree, &CountingTreeView::setShapedMarks);
    connect(commands->pictureCommands(), &PictureCommands::zoomChanged, this,
            [this, commands] { m_tree->setZoom(commands->pictureCommands()->zoom().factor()); });
    connect(m_tree, &CountingTreeView::entryChosen, this,
            [this](std::int64_t position) { m_browser->showEntry(position, true); });
    // The block's first entry is shown, without the flag an entry click passes, and the block's
    // text takes the shown panel.
    connect(m_tree, &CountingTreeView::blockChosen, this, [this](std::int64_t first, const QString &text) {
        m_browser->showEntry(first, false);
        showShownCount(text);
    });
}

void ListingWindow::syncCountingTree()
{
    m_tree->setTreeFont(WindowParts::listingFont());
    m_tree->setNumbers(Translations::numberLocale(texts().language()));
    m_tree->setShapedMarks(m_browser->shapedMarks());
    m_tree->setZoom(m_browser->commands()->pictureCommands()->zoom().factor());
    m_tree->setSource(m_browser->source());
    // Before the first page is drawn the browser has no range or mark to give.
    if (!m_browser->listingShown())
        return;
    const auto [first, last] = m_browser->shownRange();
    m_tree->setPage(first, last);
    m_tree->setMarked(m_browser->marked());
}

void ListingWindow::showCountingTree(bool shown)
{
    // When the check changes, the toggled signal runs this slot again with the tree still
    // unchanged, so that inner call does the work and the outer one returns at the next check.
    m_treeAction->setChecked(shown);
    if (shown == !m_tree->isHidden())
        return;
    // The focus moves to the listing before the tree is hidden, so the window does not lose it.
    if (!shown && m_tree->hasFocus())
        m_browser->view()->setFocus(Qt::OtherFocusReason);
    m_tree->setGeometry(treeArea());
    // listingArea reads the tree's visibility, so the tree must be shown or hidden before the
    // browser is given its area.
    m_tree->setVisible(shown);
    // The listing gives the tree its room, or takes it back; the tree
    // follows the pages laid out for that room.
    m_browser->setFollowsArea(shown);
    m_browser->setListingArea(listingArea());
    // The tree is synchronized only after it is visible, because the browser's signals skip it
    // while it is hidden.
    if (shown)
        syncCountingTree();
    update();
    if (shown)
        m_tree->setFocus(Qt::OtherFocusReason);
}

QLabel *ListingWindow::addLabel(const char *name, QPoint position)
{
    auto *label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(WindowParts::boldFont());
    label->move(position);
    // explanationArea takes the bottom of the last label added, so the lowest label should be
    // added last.
    m_labels.push_back(label);
    return label;
}

void ListingWindow::fitLabels()
{
    for (QLabel *label : m_labels)
        label->adjustSize();
}

void ListingWindow::setKindPanelText(const QString &text)
{
    m_kindPanelText = text;
    // While a view is shown its summary keeps the panel; the text is stored for the list's return.
    if (m_viewStep == ViewStep::List)
        showKindPanel(text);
}

void ListingWindow::showKindPanel(const QString &text)
{
    // Six "A" of room are added around the text, and the panel is kept 20 pixels from the right
    // edge, as resizeEvent keeps it.
    const int panelWidth = QFontMetrics(m_drawingFont).horizontalAdvance(text + QStringLiteral("AAAAAA"));
    m_kindPanel->setGeometry(width() - panelWidth - 20, metrics().StatusPanelTop, panelWidth,
                             metrics().StatusPanelHeight);
    m_kindPanel->setText(text);
}

void ListingWindow::setHint(QWidget *control, const QString &text)
{
    m_hints->set(control, text);
}

void ListingWindow::addListingButtons(QWidget *toolBar, const ButtonNames &names, int left)
{
    constexpr int SeparatorWidth = 8;
    const ImageList &images = host().imageList();
    ChildToolBar::addSeparator(toolBar, names.listSeparator, left, SeparatorWidth);
    // Each part starts where the last one ends. From a left of 100, the separator is at 100 and
    // the list button at 108; a 23-pixel button puts the second separator at 131 and help at 139.
    left += SeparatorWidth;
    m_listButton = ChildToolBar::addToolButton(toolBar, names.listButton, left, images.icon(ImageList::Refresh));
    left += m_listButton->width();
    ChildToolBar::addSeparator(toolBar, names.helpSeparator, left, SeparatorWidth);
    left += SeparatorWidth;
    m_helpButton = ChildToolBar::addToolButton(toolBar, names.helpButton, left, images.icon(ImageList::Help));
    for (QToolButton *button : {m_listButton, m_helpButton})
        button->setCursor(host().handCursor());
    m_helpButton->setAccessibleName(tr("Help"));
    connect(m_listButton, &QToolButton::clicked, this, &ListingWindow::startListing);
    connect(m_helpButton, &QToolButton::clicked, this, &ListingWindow::showHelp);
}

void ListingWindow::addListingKeys(WindowShortcuts &keys)
{
    keys.click(m_listButton, {ChildKeys::start()});
    keys.clickWhenUnused(m_listButton, ChildKeys::enter());
    keys.click(m_helpButton, {ChildKeys::help()});
    keys.goRound({m_browser->view(), m_browser->panel()}, ChildKeys::nextPart(), ChildKeys::previousPart());
}

QRect ListingWindow::listingArea() const
{
    QRect area = WindowParts::listingArea(this, m_drawingFont);
    // Integer percent. With a width of 1000 the tree takes 450 and the listing keeps 550.
    if (m_tree && !m_tree->isHidden())
        area.setWidth(area.width() - area.width() * TreePercent / 100);
    return area;
}

// To the right of the listing, above the status bar.
QRect ListingWindow::treeArea() const
{
    const QRect whole = WindowParts::listingArea(this, m_drawingFont);
    const int width = whole.width() * TreePercent / 100;
    // Its right edge is the listing area's right edge. It stops above the status bar, which covers
    // the bottom of the listing area.
    return QRect(whole.right() + 1 - width, whole.top(), width, whole.height() - metrics().StatusBarHeight);
}

// To the right of the labels, within the bevel.
QRect ListingWindow::explanationArea() const
{
    int labelsRight = 0;
    for (const QLabel *label : m_labels)
        labelsRight = std::max(labelsRight, label->geometry().right());
    // With no labels, the area starts below the control bar.
    const int labelsBottom = m_labels.empty() ? ControlBarHeight : m_labels.back()->geometry().bottom();
    return WindowParts::toQRect(
        ExplanationArea({width(), ControlBarHeight, labelsRight, labelsBottom, m_bevel->geometry().bottom()}));
}

// The picture is cleared over the area the last listing had; the new one
// is laid out in the listing's font.
void ListingWindow::listSource(std::shared_ptr<const ListingSource> source, int entryWidth)
{
    // The area is cleared before the font changes, because listingArea depends on m_drawingFont
    // and the old picture lies in the old area.
    m_browser->clearPicture(listingArea());
    update(listingArea());
    m_drawingFont = WindowParts::listingFont();
    fitLabels();
    m_browser->setListingArea(listingArea());
    m_browser->setExplanationArea(explanationArea());
    m_listed = std::move(source);
    m_listedWidth = entryWidth;
    // The window is asked for its views only after the new list and its width are stored.
    m_views = formulaViews();
    showStep(ViewStep::List);
}

void ListingWindow::drawListing()
{
    // One tick does the whole listing; the timer must not start another.
    m_timer->stop();
    const int shown = m_browser->drawListing();
    // A count is shown only when the drawing stopped before the end; the source's own wording
    // comes before the window's.
    if (shown < m_browser->source()->count()) {
        const QString own = m_browser->source()->shownText(shown);
        showShownCount(own.isEmpty() ? shownCountText(shown) : own);
    }
    // listingShown is now true, which enables the view actions.
    updateViewActions();
    m_waitCursor.set(false);
}

void ListingWindow::showShownCount(const QString &text)
{
    WindowParts::showInPanel(m_shownPanel, text, ShownPanelWidth);
}

void ListingWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = listingArea();
    // The black covers the whole area, including any part the picture leaves uncovered.
    painter.fillRect(area, Qt::black);
    m_browser->picture().paint(painter, area);
}

void ListingWindow::resizeEvent(QResizeEvent *event)
{
    ChildForm::resizeEvent(event);
    m_controlBar->resize(width(), m_controlBar->height());
    // The bevel keeps its height; only the listing area follows the height.
    m_bevel->resize(width(), m_bevel->height());
    const int barHeight = metrics().StatusBarHeight;
    m_statusBar->setGeometry(0, height() - barHeight, width(), barHeight);
    m_kindPanel->move(width() - m_kindPanel->width() - 20, m_kindPanel->y());
    m_browser->setListingArea(listingArea());
    m_browser->setExplanationArea(explanationArea());
    // m_tree is null until createCountingTree has run.
    if (m_tree)
        m_tree->setGeometry(treeArea());
}
