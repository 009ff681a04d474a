#pragma once

#include "listinglayout.h"

#include <QColor>
#include <QRect>
#include <QObject>
#include <QString>

class ChildForm;
class QComboBox;
class QFont;
class QLabel;
class QWidget;

// What the two listing windows, the combinatorics window and the anagrams
// window, are built from alike beyond the common layer: their bold tool-bar
// lists and status panels, their tool-tips held back by the window's own
// switch, and the hour-glass of a listing.
namespace WindowParts {

QFont boldFont();
// The font the entries of a listing are drawn in.
QFont listingFont();

// Screens narrower than 800 pixels lower the listing by a line.
bool onNarrowScreen(const QWidget *window);

QRect toQRect(const Rect &rect);

// The black listing area of a window whose entries are drawn in
// `drawingFont`: from ListingTop to the window's bottom.
QRect listingArea(const QWidget *window, const QFont &drawingFont);

// The status panel that names what the window lists.
inline const QColor KindPanelBlue(0, 0, 255);

// Black text on silver in `font`.
void setListingWindowLook(QWidget *window, const QFont &font);

// A list of the tool bar, white bold text on black, which takes no focus:
// the window's keys pick its entries.
QComboBox *addList(QWidget *toolBar, const char *name, int left, int width);

// A panel of the status bar, white bold text on `background`, in a sunken
// frame.
QLabel *addStatusPanel(QWidget *bar, const char *name, const QColor &background);
// Shows a text in a panel that keeps its width unless the text needs more:
// the free face that stands for the small dialog face is wider, and French
// texts run long.
void showInPanel(QLabel *panel, const QString &text, int width);

// Gives the controls of a window their tool-tips and holds them back while
// the window's own switch (ChildForm::showsHints) is off.
class Hints : public QObject
{
public:
    explicit Hints(ChildForm *window);

    void set(QWidget *control, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ChildForm *m_window;
};

// The hour-glass over the whole program while a listing is drawn; a window
// closed between the press and the listing must not leave it behind.
class WaitCursor
{
public:
    WaitCursor() = default;
    ~WaitCursor() { set(false); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    void set(bool on);

private:
    bool m_on = false;
};

} // namespace WindowParts
