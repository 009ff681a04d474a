#pragma once

#include "common/childform.h"
#include "windowparts.h"

#include <QFont>

#include <initializer_list>
#include <memory>
#include <vector>

class CountingTreeView;
class ListingBrowser;
class ListingSource;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class WindowShortcuts;

// A child window that lists a whole list in the black area below its
// controls: the groupings window and the anagrams window. It owns what
// every such window has alike: the silver look and the bevel with the
// labels in it, the bar with the pop-up menu of the tool-tips, the status
// bar with the panel of the entries shown and the panel that names the
// list, the listing timer, and the browser (ListingBrowser) that draws
// every page of the list from its source, the first one included.
//
// A window derived from it supplies its controls and, at each press of its
// new-listing button, the source of the list.
class ListingWindow : public ChildForm
{
    Q_OBJECT

public:
    // The object names of the parts, as each window has called them.
    struct PartNames
    {
        const char *controlBar;
        const char *bevel;
        const char *statusBar;
        const char *shownPanel;
        const char *kindPanel;
        const char *timer;
    };
    struct ButtonNames
    {
        const char *listSeparator;
        const char *listButton;
        const char *helpSeparator;
        const char *helpButton;
    };

    ListingWindow(ChildHost &host, int helpTopic, const PartNames &names);
    ~ListingWindow() override;

    ListingBrowser *browser() const { return m_browser; }
    CountingTreeView *countingTree() const { return m_tree; }

    // What the listing shows: the list itself, its regrouped view, which
    // shows why the list's formula divides, or the list that view folds
    // into.
    enum class ViewStep { List, Regrouped, Folded };
    ViewStep viewStep() const { return m_viewStep; }

public slots:
    // The new-listing button: reads the controls and lists what they ask
    // for.
    virtual void startListing() = 0;
    // The listing timer's one tick: the first page of the list, entry by
    // entry.
    void drawListing();
    // F7: the counting tree of the list, beside the listing, which then
    // takes the room left to it; the listing alone again.
    void showCountingTree(bool shown);
    // F8: the regrouped view of the list on the screen, or the list again.
    void toggleRegroupedView();
    // Shift+F8: the regrouped view folded, each block into its first entry,
    // or unfolded again.
    void toggleFolded();

protected:
    static constexpr int ControlBarHeight = 26;

    // The views a list has: the list regrouped, and the list its blocks fold
    // into; null where it has none. The command that folds them says
    // "Forget the order" unless the window words it otherwise.
    struct FormulaViews
    {
        std::shared_ptr<const ListingSource> regrouped;
        std::shared_ptr<const ListingSource> folded;
        QString foldCommand;
    };
    // The views of the list the window has just listed.
    virtual FormulaViews formulaViews() const { return {}; }

    // A new listing of `source`, each entry `entryWidth` widths of "Q"
    // wide: nothing of the last one is kept, and the timer draws it.
    void listSource(std::shared_ptr<const ListingSource> source, int entryWidth);
    // What the status panel says when the listing had to stop before the
    // end of the list.
    virtual QString shownCountText(int shown) const = 0;

    QWidget *controlBar() const { return m_controlBar; }
    QFrame *bevel() const { return m_bevel; }
    QFrame *statusBar() const { return m_statusBar; }
    // A label of the bevel, bold, at `position`.
    QLabel *addLabel(const char *name, QPoint position);
    // Fits the labels to their texts; the explanation stays to their right.
    void fitLabels();
    // The panel that names the list, while the list itself is shown.
    void setKindPanelText(const QString &text);
    void setHint(QWidget *control, const QString &text);
    // The new-listing button and the help button at the end of a tool bar,
    // each after its separator, from `left` on.
    void addListingButtons(QWidget *toolBar, const ButtonNames &names, int left);
    QToolButton *listButton() const { return m_listButton; }
    QToolButton *helpButton() const { return m_helpButton; }
    // The keys of the two buttons, and F6 and Shift+F6, which take the focus
    // round the listing and its explanation.
    void addListingKeys(WindowShortcuts &keys);
    // Black text on silver in the window font until the first listing, the
    // listing's font after it.
    const QFont &drawingFont() const { return m_drawingFont; }
    // The window's width in "Q" of its font, measured once.
    int charColumns() const { return m_charColumns; }

    void paintEvent(QPaintEvent *event) override;
    // The bars and the bevel follow the width, and the listing the height.
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControlBar(const char *name);
    void createBevel(const char *name);
    void createStatusBar(const PartNames &names);
    void createBrowser();
    void createCountingTree();
    // The tree's source, page and mark from the browser.
    void syncCountingTree();
    QRect listingArea() const;
    QRect treeArea() const;
    QRect explanationArea() const;
    void showShownCount(const QString &text);
    void showKindPanel(const QString &text);
    void createViewActions();
    void updateViewActions();
    void showStep(ViewStep step);
    int viewEntryWidth(const ListingSource &view) const;

    QWidget *m_controlBar = nullptr;
    QMenu *m_hintsMenu = nullptr;
    QFrame *m_bevel = nullptr;
    std::vector<QLabel *> m_labels;
    QFrame *m_statusBar = nullptr;
    QLabel *m_shownPanel = nullptr;
    QLabel *m_kindPanel = nullptr;
    QToolButton *m_listButton = nullptr;
    QToolButton *m_helpButton = nullptr;
    QTimer *m_timer = nullptr;
    WindowParts::Hints *m_hints = nullptr;

    QFont m_drawingFont;
    int m_charColumns = 0;
    int m_lineHeight = 0;
    ListingBrowser *m_browser = nullptr;
    CountingTreeView *m_tree = nullptr;
    QAction *m_treeAction = nullptr;
    WindowParts::WaitCursor m_waitCursor;

    QString m_kindPanelText;
    // The list the window listed and its entries' width, and its views.
    std::shared_ptr<const ListingSource> m_listed;
    int m_listedWidth = 1;
    FormulaViews m_views;
    ViewStep m_viewStep = ViewStep::List;
    QAction *m_regroup = nullptr;
    QAction *m_fold = nullptr;
};
