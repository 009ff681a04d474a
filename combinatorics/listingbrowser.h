#pragma once

#include "common/picture.h"
#include "common/zoom.h"
#include "listinglayout.h"
#include "listingpages.h"
#include "listingpicture.h"

#include <QObject>

#include <functional>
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
// page keys, Ctrl+G, the arrows and the listing area's context menu). The
// window's own listing stays page 0 until another page is asked for; later
// pages are drawn into the same picture, in the same places, from their
// first position onwards. The context menu also holds the choice of shapes
// for the coloured marks, kept in the user's preferences, and the commands for
// a class (ListingCommands): copy, export, save, print and zoom. At another
// zoom than 100 % the pages follow the listing area: as many entries as it
// shows whole. Which list it is, the browser learns from its ListingSource.
class ListingBrowser : public QObject
{
    Q_OBJECT

public:
    using StyleSource = std::function<ListingStyle()>;

    // `style` gives the drawing of a listing started now.
    ListingBrowser(ChildForm &window, ListingPicture &picture, StyleSource style);

    ListingView *view() const { return m_view; }
    ExplanationPanel *panel() const { return m_panel; }

    void setListingArea(const QRect &area);
    void setExplanationArea(const QRect &area);

    // A new listing of `source` has been asked for: nothing of the last one
    // is kept, and the commands wait until it has been drawn. Returns the
    // room the window's listing has at the zoom: the paging's at 100 %.
    ListingRoom startListing(std::shared_ptr<const ListingSource> source, const ListingPaging &paging);
    // The window's listing is on the screen, `shown` entries of it.
    void listingDrawn(const ListingStyle &style, int shown);

    bool listingShown() const { return m_drawn; }
    std::shared_ptr<const ListingSource> source() const { return m_source; }
    // The page shown, drawn afresh at its zoom for a file or a printer: the
    // listing area above the status bar.
    Picture pagePicture() const;
    ListingCommands *commands() const { return m_commands; }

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
    ListingPicture &m_picture;
    StyleSource m_styleSource;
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
