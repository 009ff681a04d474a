#pragma once

#include "common/picture.h"
#include "common/zoom.h"
#include "listinglayout.h"
#include "listingpages.h"
#include "listingpicture.h"

#include <QObject>

#include <memory>

class ChildForm;
class ExplanationPanel;
class ListingCommands;
class ListingSource;
class ListingView;
class QAction;
class QKeySequence;
class QMenu;

// How a whole list is cut into pages at 100 %: what one listing shows, in
// rows of entriesPerRow, each entry entryWidth character units wide.
struct ListingPaging
{
    int pageSize = 0;
    int entriesPerRow = 1;
    int entryWidth = 1;
};

// The whole list within reach of a listing: its pages, the marked entry and
// the reason for its place, and the commands that move through them (the
// page keys, Ctrl+G, the arrows and the listing area's context menu). Every
// page, the first one included, is drawn from the list's source into the
// browser's picture, which the window paints; the first page entry by
// entry, so that the list grows before the user's eyes. The context menu
// also holds the choice of shapes for the coloured marks, kept in the
// user's preferences, and the commands for
// a class (ListingCommands): copy, export, save, print and zoom. At another
// zoom than 100 % the pages follow the listing area: as many entries as it
// shows whole. Which list it is, the browser learns from its ListingSource.
class ListingBrowser : public QObject
{
    Q_OBJECT

public:
    // charColumns is the window's width in "Q" widths of its font and
    // lineHeight the height of a row of entries, both measured when the
    // window is created.
    ListingBrowser(ChildForm &window, int charColumns, int lineHeight);

    ListingView *view() const { return m_view; }
    ExplanationPanel *panel() const { return m_panel; }

    void setListingArea(const QRect &area);
    void setExplanationArea(const QRect &area);

    // An empty, black listing over `area`.
    void clearPicture(const QRect &area);
    const ListingPicture &picture() const { return m_picture; }
    // A new listing of `source`, each entry entryWidth widths of "Q" wide,
    // has been asked for: nothing of the last one is kept, and the commands
    // wait until drawListing() has drawn it.
    void startListing(std::shared_ptr<const ListingSource> source, int entryWidth);
    // Draws the first page entry by entry, each one on the screen at once,
    // and returns how many entries it holds.
    int drawListing();

    bool listingShown() const { return m_drawn; }
    std::shared_ptr<const ListingSource> source() const { return m_source; }
    // The page shown, drawn afresh at its zoom for a file or a printer: the
    // listing area above the status bar.
    Picture pagePicture() const;
    ListingCommands *commands() const { return m_commands; }
    // The listing area's context menu, for the commands a window adds.
    QMenu *menu() const { return m_menu; }

    std::int64_t page() const { return m_page; }
    // The marked entry's position, 0 for none.
    std::int64_t marked() const { return m_marked; }

public slots:
    void nextPage();
    void previousPage();
    void firstPage();
    void lastPage();
    void goTo();
    void hideExplanation();
    // Coloured marks in shapes of their own; the page shown is drawn again.
    void setShapedMarks(bool shaped);

signals:
    // The status panel's text for a page.
    void statusChanged(const QString &text);

private:
    void createActions();
    QAction *addAction(const char *name, const QString &text, const QKeySequence &shortcut, QWidget *owner,
                       void (ListingBrowser::*slot)());
    Zoom zoom() const;
    ListingRoom roomAtZoom(const ListingPaging &paging) const;
    // How the entries are drawn in the room of the zoom.
    ListingStyle style() const;
    QRect visibleArea() const;
    void showZoom();
    void layOutPages();
    void popupMenu(int slot, const QPoint &globalPosition);
    void updateActions();
    bool ready() const { return m_drawn; }

    void turnTo(std::int64_t page);
    void showPage(std::int64_t page);
    void drawPage(std::int64_t page);
    void showEntries(int shown, const QString &summary);
    void moveMark(MarkMove move);
    void mark(std::int64_t position);
    void explain(std::int64_t position);
    void hidePanel();
    QString rangeText(std::int64_t first, std::int64_t last) const;
    QLocale numbers() const;

    ChildForm &m_window;
    int m_charColumns;
    int m_lineHeight;
    ListingPicture m_picture;
    ListingView *m_view = nullptr;
    ExplanationPanel *m_panel = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_whereIsIt = nullptr;
    QAction *m_goTo = nullptr;
    QAction *m_next = nullptr;
    QAction *m_previous = nullptr;
    QAction *m_first = nullptr;
    QAction *m_last = nullptr;
    QAction *m_hide = nullptr;
    QAction *m_shapes = nullptr;
    int m_menuSlot = 0;
    ListingCommands *m_commands = nullptr;

    std::shared_ptr<const ListingSource> m_source;
    // The window's paging at 100 %, and the room at the zoom of the picture.
    ListingPaging m_paging;
    ListingRoom m_room;
    QSize m_laidOutSize;
    bool m_drawn = false;
    ListingPages m_pages;
    ListingStyle m_style;
    std::int64_t m_page = 0;
    std::int64_t m_marked = 0;
};
