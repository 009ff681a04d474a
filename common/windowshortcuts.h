#pragma once

#include <QKeySequence>
#include <QList>

#include <functional>

class QAbstractButton;
class QComboBox;
class QWidget;
class UpDown;

// The keys of the child windows, one scheme for all of them so that a key
// means the same in each. None is a letter with Alt, which the frame's menus
// use in every language.
namespace ChildKeys {

// Alt+1, Alt+2, ...: entry 0, 1, ... of the window's first list (the kind,
// the mode); Alt+Down opens that list.
QKeySequence firstListEntry(int entry);
QKeySequence openFirstList();
// Ctrl+1, Ctrl+2, ...: entry 0, 1, ... of the second list (the element
// set); Alt+Shift+Down opens it, where the window manager leaves that key to
// the program (Openbox, for one, keeps it).
QKeySequence secondListEntry(int entry);
QKeySequence openSecondList();
// Ctrl+Up and Ctrl+Down step n; Ctrl+Shift+Up and Ctrl+Shift+Down step k.
QKeySequence raiseN();
QKeySequence lowerN();
QKeySequence raiseK();
QKeySequence lowerK();
// F5, and Enter on either key, draw or start the listing.
QKeySequence start();
QList<QKeySequence> enter();
QKeySequence help();
// F6 and Shift+F6 take the focus to the next or the previous part of a
// window that has parts beside its controls (a list, a panel), round to the
// window itself, without making them tab stops.
QKeySequence nextPart();
QKeySequence previousPart();

} // namespace ChildKeys

// Keys that work anywhere in a window while it or one of its controls holds
// the focus, without making any control a tab stop. A key does what the
// mouse does to its control: nothing while the control is disabled, and a
// number stays in its range.
class WindowShortcuts
{
public:
    explicit WindowShortcuts(QWidget *window);

    // Picks `entry` of `list` as a click on it does, the current one
    // included.
    void pickEntry(QComboBox *list, int entry, const QKeySequence &key);
    void openList(QComboBox *list, const QKeySequence &key);
    void step(UpDown *arrows, const QKeySequence &up, const QKeySequence &down);
    void click(QAbstractButton *button, const QList<QKeySequence> &keys);
    // For keys that the focused control may use first, as an open list
    // takes Enter for the entry it picks: the button is clicked only when
    // the key reaches the window unused.
    void clickWhenUnused(QAbstractButton *button, const QList<QKeySequence> &keys);
    // The focus goes round the window and those of `parts` that are shown,
    // in this order, forwards with `next` and backwards with `previous`. A
    // control of the window counts as the window.
    void goRound(const QList<QWidget *> &parts, const QKeySequence &next, const QKeySequence &previous);
    void call(const QList<QKeySequence> &keys, const std::function<void()> &action);

private:
    QWidget *m_window;
};
