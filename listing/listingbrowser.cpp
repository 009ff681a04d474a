/*
 * Drives the listing area of a child window. It owns the ListingView that takes clicks and serves
 * screen readers, an ExplanationPanel, the painted picture, and the actions and context menu for
 * paging, Go to and the explanation. startListing plans the room and resets the state, then
 * drawListing draws the first entries and cuts the list into pages. From then on showPage, turnTo,
 * goTo, moveMark and layOutPages move between pages, while mark and explain keep the marked entry
 * and its explanation. Positions count from 1 over the whole list, pages from 0, and view slots
 * from 1 within the page, where 0 means no mark or no slot.
 */
#include "listingbrowser.h"

#include "common/childform.h"
#include "common/dialogs.h"
#include "common/picturecommands.h"
#include "common/preferences.h"
#include "common/translations.h"
#include "explanationpanel.h"
#include "gotodialog.h"
#include "listingcommands.h"
#include "listingsource.h"
#include "listingview.h"
#include "rankwording.h"
#include "windowparts.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTimer>

ListingBrowser::ListingBrowser(ChildForm &window, int charColumns, int lineHeight)
    : QObject(&window)
    , m_window(window)
    , m_charColumns(charColumns)
    , m_lineHeight(lineHeight)
{
    m_view = new ListingView(&window);
    m_panel = new ExplanationPanel(&window);
    // Reads the starting value from the preferences, and setShapedMarks writes each change back.
    m_picture.setShapedMarks(window.host().preferences().shapedMarks());
    createActions();
    // Must follow createActions, because m_menu and the actions it receives are created there.
    m_commands = new ListingCommands(window, *this);
    m_commands->addTo(m_menu);
    m_menu->addSeparator();
    m_menu->addAction(m_shapes);
    connect(m_commands->pictureCommands(), &PictureCommands::zoomChanged, this, &ListingBrowser::showZoom);
    // The slot counts from 1 within the page, so slot 1 on a page whose first entry is 191 marks
    // entry 191.
    connect(m_view, &ListingView::entryClicked, this,
            [this](int slot) { mark(m_pages.firstOf(m_page) + slot - 1); });
    connect(m_view, &ListingView::contextMenuWanted, this, &ListingBrowser::popupMenu);
    connect(m_view, &ListingView::markMoveWanted, this, &ListingBrowser::moveMark);
    updateActions();
}

QAction *ListingBrowser::addAction(const char *name, const QString &text, const QKeySequence &shortcut,
                                   QWidget *owner, void (ListingBrowser::*slot)())
{
    auto *action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    // Esc belongs to the listing area, which holds the mark; the other keys
    // reach the whole window. A command that cannot run is disabled, and
    // its key then goes to the control that has the focus, as before.
    action->setShortcutContext(owner == m_view ? Qt::WidgetShortcut : Qt::WidgetWithChildrenShortcut);
    owner->addAction(action);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void ListingBrowser::createActions()
{
    m_whereIsIt = new QAction(tr("Where is it?"), this);
    m_whereIsIt->setObjectName(QStringLiteral("whereIsIt"));
    connect(m_whereIsIt, &QAction::triggered, this,
            [this] { mark(m_pages.firstOf(m_page) + m_menuSlot - 1); });
    m_goTo = addAction("goTo", tr("Go to…"), QKeySequence(Qt::CTRL | Qt::Key_G), &m_window,
                       &ListingBrowser::goTo);
    m_next = addAction("nextPage", tr("Next page"), QKeySequence(Qt::Key_PageDown), &m_window,
                       &ListingBrowser::nextPage);
    m_previous = addAction("previousPage", tr("Previous page"), QKeySequence(Qt::Key_PageUp), &m_window,
                           &ListingBrowser::previousPage);
    m_first = addAction("firstPage", tr("First page"), QKeySequence(Qt::CTRL | Qt::Key_Home), &m_window,
                        &ListingBrowser::firstPage);
    m_last = addAction("lastPage", tr("Last page"), QKeySequence(Qt::CTRL | Qt::Key_End), &m_window,
                       &ListingBrowser::lastPage);
    m_hide = addAction("hideExplanation", tr("Hide the explanation"), QKeySequence(Qt::Key_Escape), m_view,
                       &ListingBrowser::hideExplanation);
    // Esc also in the explanation itself, once the focus is there.
    m_panel->addAction(m_hide);
    m_shapes = new QAction(tr("Shapes in the colour marks"), this);
    m_shapes->setObjectName(QStringLiteral("shapedMarks"));
    m_shapes->setCheckable(true);
    m_shapes->setChecked(m_picture.shapedMarks());
    connect(m_shapes, &QAction::toggled, this, &ListingBrowser::setShapedMarks);

    // Parented to the view, which owns the menu.
    m_menu = new QMenu(m_view);
    m_menu->setObjectName(QStringLiteral("listingMenu"));
    m_menu->addAction(m_whereIsIt);
    m_menu->addAction(m_goTo);
    m_menu->addSeparator();
    m_menu->addActions({m_next, m_previous, m_first, m_last});
    m_menu->addSeparator();
    m_menu->addAction(m_hide);
}

void ListingBrowser::popupMenu(int slot, const QPoint &globalPosition)
{
    // Stored before updateActions, so Where is it? is enabled only when the menu opens over an
    // entry (slot above 0).
    m_menuSlot = slot;
    updateActions();
    m_menu->popup(globalPosition);
}

void ListingBrowser::updateActions()
{
    // With 3 pages on page 2, notFirst is true and notLast is false because 2 + 1 < 3 fails, so
    // only Previous and First stay enabled.
    const bool paged = ready() && m_pages.pageCount() > 1;
    const bool notFirst = paged && m_page > 0;
    const bool notLast = paged && m_page + 1 < m_pages.pageCount();
    m_whereIsIt->setEnabled(ready() && m_menuSlot > 0);
    m_goTo->setEnabled(ready());
    m_next->setEnabled(notLast);
    m_last->setEnabled(notLast);
    m_previous->setEnabled(notFirst);
    m_first->setEnabled(notFirst);
    m_hide->setEnabled(m_marked > 0);
}

// At another zoom than 100 % the pages follow the area. The new layout
// waits for the events of the moment: a window that sets its area before a
// new listing starts it has nothing to lay out again.
void ListingBrowser::setListingArea(const QRect &area)
{
    m_view->setGeometry(area);
    // The context object drops the call if the browser is destroyed first, and comparing with
    // m_laidOutSize skips a layout at the size already laid out.
    QTimer::singleShot(0, this, [this] {
        if (ready() && (!zoom().isDefault() || m_followsArea) && m_view->size() != m_laidOutSize)
            layOutPages();
    });
}

void ListingBrowser::setExplanationArea(const QRect &area)
{
    m_panel->setGeometry(area);
}

void ListingBrowser::clearPicture(const QRect &area)
{
    m_picture.clear(area, m_window.devicePixelRatioF());
}

void ListingBrowser::startListing(std::shared_ptr<const ListingSource> source, int entryWidth)
{
    m_source = std::move(source);
    const ListingRoom room = PlanRoom(entryWidth, m_charColumns, WindowParts::onNarrowScreen(&m_window));
    // Keeps the figures planned at 100 %, and roomAtZoom derives every zoomed room from them.
    m_paging = {room.maxEntries, room.entriesPerRow, entryWidth};
    // Clears all state of the previous listing, so no page, mark or menu slot refers to entries of
    // the old source.
    m_drawn = false;
    m_page = 0;
    m_marked = 0;
    m_menuSlot = 0;
    hidePanel();
    m_view->clearEntries();
    m_room = roomAtZoom(m_paging);
    // Recording the size here lets the deferred layout from setListingArea see nothing to do.
    m_laidOutSize = m_view->size();
    m_picture.setZoom(zoom().factor());
    m_view->setZoom(zoom().factor());
    m_commands->setListingShown(false);
    updateActions();
    emit listingStarted();
}

int ListingBrowser::drawListing()
{
    m_style = style();
    m_picture.setStyle(m_style);
    // Capped by both the room and the list, so a room for 190 entries and a list of 50 draws 50.
    const int shown = int(std::min<std::int64_t>(m_room.maxEntries, m_source->count()));
    for (int slot = 1; slot <= shown; ++slot) {
        // Every pass adds one entry after the others, and an entry drawn
        // later covers an earlier one where they meet, so drawing the new
        // entry alone leaves the picture a redraw of all of them would. The
        // synchronous repaint lets the list grow before the user's eyes.
        m_window.repaint(m_picture.drawEntry(slot, m_source->entry(slot).view(), m_source->onBand(slot)));
    }
    m_picture.finish();

    m_drawn = true;
    // The pages are cut only after drawing and before showEntries, which reads firstOf(m_page)
    // with m_page still 0.
    m_pages = ListingPages(m_source->count(), m_room.maxEntries, m_room.entriesPerRow);
    // An empty list gets an empty summary, not a range.
    showEntries(shown, shown > 0 ? rangeText(1, shown) : QString());
    m_commands->setListingShown(true);
    updateActions();
    emit pageShown(1, shown);
    // The zoom changed while the listing was drawn.
    if (m_picture.zoom() != zoom().factor())
        layOutPages();
    // Returns how many entries were drawn.
    return shown;
}

Zoom ListingBrowser::zoom() const
{
    return m_commands->pictureCommands()->zoom();
}

// The window's own room at 100 %; at another zoom, what the area holds.
ListingRoom ListingBrowser::roomAtZoom(const ListingPaging &paging) const
{
    // At 100 % with the area not followed, the room comes straight from the planned paging and
    // ignores the view's size.
    if (zoom().isDefault() && !m_followsArea)
        return {CellWidth(paging.entryWidth), paging.entriesPerRow, paging.pageSize};
    const ListingGeometry geometry = style().geometry;
    // The height comes from visibleArea, so no entry falls under the status bar, and the width of
    // a character is the advance of 'Q'.
    const ZoomedArea area {m_view->width(), visibleArea().height(),
                           QFontMetrics(m_window.font()).horizontalAdvance(QLatin1Char('Q')), geometry.lineHeight,
                           geometry.textHeight};
    return PlanZoomedRoom(paging.entryWidth, area, zoom().percent(), WindowParts::onNarrowScreen(&m_window));
}

ListingStyle ListingBrowser::style() const
{
    const QFont font = WindowParts::listingFont();
    return {font, m_source->alphabet(),
            listingGeometry(font, m_window.height(), m_lineHeight, m_room.cellWidth, m_room.entriesPerRow),
            m_paging.entryWidth};
}

// The listing area above the status bar that covers its bottom.
QRect ListingBrowser::visibleArea() const
{
    const QRect area = m_view->geometry();
    // Clamped at 0 when the status bar is taller than the area.
    return QRect(area.topLeft(), QSize(area.width(), std::max(0, area.height() - m_window.metrics().StatusBarHeight)));
}

void ListingBrowser::showZoom()
{
    if (ready())
        layOutPages();
}

// Cuts the list into pages for the zoom and the area and shows the page
// that holds the marked entry, or the first entry shown until now.
void ListingBrowser::layOutPages()
{
    // Keeps the marked entry, else the first entry of the current page, else entry 1 before any
    // pages exist; with no mark and a page starting at 381, the new page holding entry 381 is
    // shown.
    const std::int64_t kept = m_marked > 0 ? m_marked : (m_pages.pageCount() > 0 ? m_pages.firstOf(m_page) : 1);
    m_room = roomAtZoom(m_paging);
    m_laidOutSize = m_view->size();
    m_pages = ListingPages(m_source->count(), m_room.maxEntries, m_room.entriesPerRow);
    m_picture.setZoom(zoom().factor());
    m_view->setZoom(zoom().factor());
    // Too little room at this zoom leaves no pages, so the picture, the view and the status are
    // emptied and no page is shown.
    if (m_pages.pageCount() == 0) {
        // No entry fits the area at this zoom.
        m_page = 0;
        m_picture.clear(m_view->geometry(), m_window.devicePixelRatioF());
        m_window.update(m_view->geometry());
        m_view->clearEntries();
        emit statusChanged(QString());
        updateActions();
        return;
    }
    showPage(m_pages.pageOf(kept));
    // Marking again puts the view's slot and the explanation on the new page.
    if (m_marked > 0)
        mark(m_marked);
}

Picture ListingBrowser::pagePicture() const
{
    const QRect area = visibleArea();
    const qreal zoom = m_picture.zoom();
    const std::int64_t first = m_pages.pageCount() > 0 ? m_pages.firstOf(m_page) : 1;
    const int entries = m_view->entryCount();
    // The painter captures copies, including the shared_ptr to the source, so a later paint keeps
    // the source alive and does not depend on the browser's state at that time.
    return {area.size(), m_window.devicePixelRatioF(), m_window.windowTitle(),
            [source = m_source, style = m_style, area, zoom, first, entries,
             shaped = m_picture.shapedMarks()](QPainter &painter) {
                painter.fillRect(QRect(QPoint(0, 0), area.size()), Qt::black);
                painter.scale(zoom, zoom);
                // Scaling before translating maps a point p to (p - topLeft) × zoom, so the area's
                // corner lands at the picture's origin.
                painter.translate(-area.topLeft());
                ListingPicture::paintPage(painter, style, *source, first, entries, shaped);
            }};
}

// The view learns the entries on the screen, for the clicks and for screen
// readers, and the mark follows if it lies among them. A regrouped list
// adds the block of each entry, and what its blocks show to the summary.
void ListingBrowser::showEntries(int shown, const QString &summary)
{
    const RankWording wording(m_source->alphabet(), numbers(), WordingFormat::Plain);
    const std::int64_t first = m_pages.firstOf(m_page);
    QStringList texts;
    QStringList blocks;
    for (int slot = 1; slot <= shown; ++slot) {
        texts.append(wording.entry(m_source->entry(first + slot - 1)));
        // Blocks are collected only for a regrouped list, and then there is one per entry text.
        if (m_source->blockCount() > 0)
            blocks.append(m_source->blockCaption(first + slot - 1, wording));
    }
    const QString view = m_source->viewSummary(wording);
    m_view->setEntries(m_style.geometry, m_paging.entryWidth, texts,
                       view.isEmpty() || summary.isEmpty() ? summary : summary + QStringLiteral("; ") + view, blocks);
    // With the first entry 191 and entry 200 marked, the mark goes to slot 10.
    if (m_marked >= first && m_marked < first + shown)
        m_view->setMarked(int(m_marked - first) + 1);
}

void ListingBrowser::showPage(std::int64_t page)
{
    m_page = page;
    // Drawing first refreshes m_style, whose geometry showEntries passes to the view.
    drawPage(page);
    const std::int64_t first = m_pages.firstOf(page);
    const int entries = m_pages.entriesOn(page);
    // A page starting at 191 with 190 entries gives the range 191 to 380.
    const QString range = rangeText(first, first + entries - 1);
    showEntries(entries, range);
    emit statusChanged(range);
    updateActions();
    emit pageShown(first, first + entries - 1);
}

void ListingBrowser::drawPage(std::int64_t page)
{
    m_style = style();
    const QRect area = m_view->geometry();
    m_picture.clear(area, m_window.devicePixelRatioF());
    m_picture.setStyle(m_style);
    m_picture.drawPage(*m_source, m_pages.firstOf(page), m_pages.entriesOn(page));
    m_picture.finish();
    m_window.update(area);
}

// The mark keeps its slot on the new page, so the arrows go on from there.
void ListingBrowser::turnTo(std::int64_t page)
{
    if (!ready() || page < 0 || page >= m_pages.pageCount() || page == m_page)
        return;
    // Computed before showPage changes m_page, from the mark's place on the old page.
    const std::int64_t marked = m_marked > 0 ? m_pages.samePlaceOn(page, m_marked) : 0;
    showPage(page);
    if (marked > 0)
        mark(marked);
}

void ListingBrowser::nextPage()
{
    turnTo(m_page + 1);
}

void ListingBrowser::previousPage()
{
    turnTo(m_page - 1);
}

void ListingBrowser::firstPage()
{
    turnTo(0);
}

void ListingBrowser::lastPage()
{
    turnTo(m_pages.pageCount() - 1);
}

void ListingBrowser::goTo()
{
    if (!ready())
        return;
    // The QPointer becomes null if the dialog is destroyed.
    QPointer<GoToDialog> dialog = new GoToDialog(&m_window, *m_source, numbers());
    std::int64_t position = 0;
    // Captures the local position by reference, so position stays 0 unless accepted is emitted
    // before runModal returns.
    connect(dialog, &QDialog::accepted, this, [&position, dialog] { position = dialog->position(); });
    runModal(dialog);
    // 0 means no position was chosen, since positions start at 1.
    if (position == 0)
        return;
    if (m_pages.pageCount() > 0 && m_pages.pageOf(position) != m_page)
        showPage(m_pages.pageOf(position));
    mark(position);
    m_view->setFocus();
}

void ListingBrowser::moveMark(MarkMove move)
{
    if (!ready() || m_pages.pageCount() == 0)
        return;
    // Without a mark, the first move marks the first entry of the current page.
    const std::int64_t position = m_marked > 0 ? m_pages.moved(m_marked, move) : m_pages.firstOf(m_page);
    if (m_pages.pageOf(position) != m_page)
        showPage(m_pages.pageOf(position));
    mark(position);
}

void ListingBrowser::mark(std::int64_t position)
{
    m_marked = position;
    const std::int64_t first = m_pages.pageCount() > 0 ? m_pages.firstOf(m_page) : 0;
    const bool shown = position >= first && position < first + m_view->entryCount();
    // An entry off the shown page gets slot 0 in the view, but it is still explained and reported.
    m_view->setMarked(shown ? int(position - first) + 1 : 0);
    explain(position);
    updateActions();
    emit markChanged(position);
}

void ListingBrowser::explain(std::int64_t position)
{
    const SymbolString entry = m_source->entry(position);
    const PlaceReasons reasons = m_source->reasons(position);
    // The lines are built once per format, each with its own RankWording, and the source's extra
    // lines follow after an empty line.
    const auto lines = [&](WordingFormat format) {
        const RankWording wording(m_source->alphabet(), numbers(), format, m_picture.shapedMarks());
        QStringList lines = wording.explanation(reasons, entry);
        const QStringList more = m_source->moreAbout(position, wording);
        if (!more.isEmpty())
            lines << QString() << more;
        return lines;
    };
    // The rich and the plain lines are built from the same reasons, so the two show the same
    // content.
    m_panel->showLines(lines(WordingFormat::Rich), lines(WordingFormat::Plain));
}

void ListingBrowser::hideExplanation()
{
    m_marked = 0;
    m_view->setMarked(0);
    hidePanel();
    updateActions();
    // Position 0 tells listeners that there is no mark.
    emit markChanged(0);
}

// A hidden panel would take the focus out of the window, and its keys with
// it: the listing gets the focus instead.
void ListingBrowser::hidePanel()
{
    if (m_panel->hasFocus())
        m_view->setFocus(Qt::OtherFocusReason);
    m_panel->hide();
}

void ListingBrowser::setShapedMarks(bool shaped)
{
    if (shaped == m_picture.shapedMarks())
        return;
    // Updating the picture before setChecked matters: if setChecked emits toggled, the reentrant
    // call finds the value unchanged and returns.
    m_picture.setShapedMarks(shaped);
    m_shapes->setChecked(shaped);
    m_window.host().preferences().setShapedMarks(shaped);
    emit shapedMarksChanged(shaped);
    // The page is redrawn only when the alphabet has marks for the shapes to change.
    if (!ready() || !m_source->alphabet().marks())
        return;
    if (m_pages.pageCount() > 0)
        drawPage(m_page);
    if (m_marked > 0)
        explain(m_marked);
}

void ListingBrowser::showEntry(std::int64_t position, bool marked)
{
    // Ignores positions outside 1 to count and any call before pages exist.
    if (!ready() || m_pages.pageCount() == 0 || position < 1 || position > m_pages.count())
        return;
    if (m_pages.pageOf(position) != m_page)
        showPage(m_pages.pageOf(position));
    if (marked)
        mark(position);
}

std::pair<std::int64_t, std::int64_t> ListingBrowser::shownRange() const
{
    if (!ready() || m_pages.pageCount() == 0)
        return {1, 0};
    const std::int64_t first = m_pages.firstOf(m_page);
    return {first, first + m_pages.entriesOn(m_page) - 1};
}

void ListingBrowser::setFollowsArea(bool follows)
{
    if (follows == m_followsArea)
        return;
    m_followsArea = follows;
    if (ready())
        layOutPages();
}

// "entries 191–380 of 10,077,696", the numbers grouped the reader's way.
QString ListingBrowser::rangeText(std::int64_t first, std::int64_t last) const
{
    const QLocale locale = numbers();
    // The last number is the size of the whole list, not of the page.
    return m_source->rangeText(locale.toString(qint64(first)), locale.toString(qint64(last)),
                               locale.toString(qint64(m_pages.count())));
}

QLocale ListingBrowser::numbers() const
{
    // The number format follows the window's language, not the system locale.
    return Translations::numberLocale(m_window.texts().language());
}
