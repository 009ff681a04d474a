/*
 * Names the keys the child windows share and binds them to controls of one window.
 * WindowShortcuts::call() makes one QShortcut per key, owned by the window and active only while
 * the focus is inside it; the other methods wrap list picks, list opening, arrow steps, button
 * clicks and focus cycling around it. clickWhenUnused() instead installs an event filter on the
 * window, so it acts only on key presses that the focused control passed on.
 */
#include "windowshortcuts.h"

#include "updown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QShortcut>

#include <algorithm>

namespace ChildKeys {

QKeySequence firstListEntry(int entry)
{
    // Entry 0 gives Alt+1, entry 2 gives Alt+3: the entry index is added to the digit key.
    return QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + entry));
}

QKeySequence openFirstList()
{
    return QKeySequence(Qt::ALT | Qt::Key_Down);
}

QKeySequence secondListEntry(int entry)
{
    return QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + entry));
}

QKeySequence openSecondList()
{
    return QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Down);
}

QKeySequence raiseN()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Up);
}

QKeySequence lowerN()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Down);
}

QKeySequence raiseK()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up);
}

QKeySequence lowerK()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down);
}

QKeySequence start()
{
    return QKeySequence(Qt::Key_F5);
}

QList<QKeySequence> enter()
{
    // Return on the main keyboard and Enter on the keypad.
    return {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};
}

QKeySequence help()
{
    return QKeySequence(Qt::Key_F1);
}

QKeySequence nextPart()
{
    return QKeySequence(Qt::Key_F6);
}

QKeySequence previousPart()
{
    return QKeySequence(Qt::SHIFT | Qt::Key_F6);
}

} // namespace ChildKeys

namespace {

// Sees the key presses that reach the window: those it gets with the focus,
// and those its focused control passes on. A shortcut would come first and
// take Enter from an open list.
class UnusedKeys : public QObject
{
public:
    // Owned by the window as its QObject parent, so it is destroyed with it.
    UnusedKeys(QWidget *window, QAbstractButton *button, const QList<QKeySequence> &keys)
        : QObject(window)
        , m_window(window)
        , m_button(button)
        , m_keys(keys)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || event->type() != QEvent::KeyPress)
            return false;
        auto *press = static_cast<QKeyEvent *>(event);
        // Enter on the keypad comes with the keypad flag, which no key
        // sequence names.
        const QKeySequence key(press->keyCombination().key() | (press->modifiers() & ~Qt::KeypadModifier));
        if (!m_keys.contains(key))
            return false;
        // A listed key is consumed even when the button is disabled, so it reaches nothing else.
        if (m_button->isEnabled())
            m_button->click();
        return true;
    }

private:
    QWidget *m_window;
    QAbstractButton *m_button;
    QList<QKeySequence> m_keys;
};

} // namespace

WindowShortcuts::WindowShortcuts(QWidget *window)
    : m_window(window)
{
}

void WindowShortcuts::call(const QList<QKeySequence> &keys, const std::function<void()> &action)
{
    for (const QKeySequence &key : keys) {
        auto *shortcut = new QShortcut(key, m_window);
        // Only while the focus is in this window: the other child windows
        // use the same keys.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // The window is the connection's context, so the action is disconnected once the window is
        // destroyed.
        QObject::connect(shortcut, &QShortcut::activated, m_window, action);
    }
}

void WindowShortcuts::pickEntry(QComboBox *list, int entry, const QKeySequence &key)
{
    call({key}, [list, entry] {
        if (!list->isEnabled() || entry >= list->count())
            return;
        list->setCurrentIndex(entry);
        // setCurrentIndex() alone does not emit activated(), which reports a user's choice;
        // emitting it makes the shortcut act like a pick from the list. An entry beyond the list's
        // count does nothing.
        emit list->activated(entry);
    });
}

void WindowShortcuts::openList(QComboBox *list, const QKeySequence &key)
{
    call({key}, [list] {
        if (list->isEnabled())
            list->showPopup();
    });
}

void WindowShortcuts::step(UpDown *arrows, const QKeySequence &up, const QKeySequence &down)
{
    call({up}, [arrows] { arrows->stepBy(1); });
    call({down}, [arrows] { arrows->stepBy(-1); });
}

void WindowShortcuts::clickWhenUnused(QAbstractButton *button, const QList<QKeySequence> &keys)
{
    new UnusedKeys(m_window, button, keys);
}

void WindowShortcuts::click(QAbstractButton *button, const QList<QKeySequence> &keys)
{
    call(keys, [button] {
        if (button->isEnabled())
            button->click();
    });
}

void WindowShortcuts::goRound(const QList<QWidget *> &parts, const QKeySequence &next, const QKeySequence &previous)
{
    const auto move = [window = m_window, parts](int step) {
        // The stops are recomputed at each press: the window itself first, then each visible,
        // enabled part in the given order.
        QList<QWidget *> stops {window};
        for (QWidget *part : parts) {
            if (part->isVisible() && part->isEnabled())
                stops.append(part);
        }
        // A focus not on a stop, including one inside a part, counts as the window's stop 0.
        const int current = std::max(0, int(stops.indexOf(QApplication::focusWidget())));
        const int count = int(stops.size());
        // Adding count keeps the index non-negative: with stops window, A, B and the focus on B,
        // next gives (2+1+3)%3=0, the window; previous from the window gives 2, B.
        stops.at((current + step + count) % count)->setFocus(Qt::OtherFocusReason);
    };
    call({next}, [move] { move(1); });
    call({previous}, [move] { move(-1); });
}
