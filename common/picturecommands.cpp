/*
 * Creates the six picture actions on a window, connects them to signals or to the zoom, and keeps
 * their enabled state in step with the zoom limits and with whether a picture is shown. The
 * actions are appended in Command order, so m_actions.at(int(command)) finds each one. Every zoom
 * change, whether from a key, a menu or the event filter's Ctrl+wheel, goes through setZoom.
 * setZoom stores the zoom in the preferences and emits zoomChanged only when the value really
 * changes.
 */
#include "picturecommands.h"

#include "preferences.h"

#include <QAction>
#include <QMenu>
#include <QWheelEvent>
#include <QWidget>

namespace {

// Indexed by int(Command), so the order must stay that of the enum.
const char *const CommandNames[] = {"copy", "savePicture", "print", "zoomIn", "zoomOut", "actualSize"};

} // namespace

PictureCommands::PictureCommands(QWidget *window, Preferences &preferences)
    : QObject(window)
    , m_window(window)
    , m_preferences(preferences)
    , m_zoom(preferences.zoom())
{
    using Keys = QList<QKeySequence>;
    // These calls must run in Command order: addAction appends to m_actions, and action() reads
    // that list by the enum's value.
    connect(addAction(Command::Copy, tr("&Copy"), QKeySequence::keyBindings(QKeySequence::Copy)),
            &QAction::triggered, this, &PictureCommands::copyRequested);
    connect(addAction(Command::SavePicture, tr("&Save picture..."), QKeySequence::keyBindings(QKeySequence::Save)),
            &QAction::triggered, this, &PictureCommands::saveRequested);
    connect(addAction(Command::Print, tr("&Print..."), QKeySequence::keyBindings(QKeySequence::Print)),
            &QAction::triggered, this, &PictureCommands::printRequested);
    // Ctrl+= as well: on many keyboards + is the shifted =.
    connect(addAction(Command::ZoomIn, tr("Zoom &in"),
                      QKeySequence::keyBindings(QKeySequence::ZoomIn) << QKeySequence(Qt::CTRL | Qt::Key_Equal)),
            &QAction::triggered, this, [this] { stepZoom(1); });
    connect(addAction(Command::ZoomOut, tr("Zoom &out"), QKeySequence::keyBindings(QKeySequence::ZoomOut)),
            &QAction::triggered, this, [this] { stepZoom(-1); });
    // Resets to a default-constructed Zoom; setZoom ignores it when the zoom already equals it.
    connect(addAction(Command::ActualSize, tr("&Actual size"), Keys {QKeySequence(Qt::CTRL | Qt::Key_0)}),
            &QAction::triggered, this, [this] { setZoom(Zoom()); });
    // Copy, save and print start disabled until the window reports a picture. The zoom actions
    // take their state from the zoom read from the preferences.
    setPictureShown(false);
    showZoomLimits();
}

QAction *PictureCommands::addAction(Command command, const QString &text, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(text, m_window);
    action->setObjectName(QLatin1String(CommandNames[int(command)]));
    action->setShortcuts(keys);
    // Only while the focus is in this window: the other child windows use
    // the same keys.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_window->addAction(action);
    m_actions.append(action);
    return action;
}

QAction *PictureCommands::action(Command command) const
{
    return m_actions.at(int(command));
}

void PictureCommands::setZoom(Zoom zoom)
{
    // An equal zoom returns early, so the preferences are not written and zoomChanged is not
    // emitted, as for Ctrl+0 at a zoom that already is the default.
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    m_preferences.setZoom(m_zoom);
    showZoomLimits();
    emit zoomChanged();
}

void PictureCommands::stepZoom(int steps)
{
    // Applies in() once per positive step or out() once per negative step. Zero steps gives the
    // same zoom, which setZoom then ignores.
    Zoom zoom = m_zoom;
    for (; steps > 0; --steps)
        zoom = zoom.in();
    for (; steps < 0; ++steps)
        zoom = zoom.out();
    setZoom(zoom);
}

void PictureCommands::showZoomLimits()
{
    action(Command::ZoomIn)->setEnabled(m_zoom.canZoomIn());
    action(Command::ZoomOut)->setEnabled(m_zoom.canZoomOut());
    action(Command::ActualSize)->setEnabled(!m_zoom.isDefault());
}

void PictureCommands::setPictureShown(bool shown)
{
    for (Command command : {Command::Copy, Command::SavePicture, Command::Print})
        action(command)->setEnabled(shown);
}

void PictureCommands::zoomWithWheelOver(QWidget *area)
{
    area->installEventFilter(this);
}

QMenu *PictureCommands::createContextMenu(const QList<QAction *> &more)
{
    auto *menu = new QMenu(m_window);
    menu->addActions({action(Command::Copy), action(Command::SavePicture), action(Command::Print)});
    menu->addSeparator();
    menu->addActions({action(Command::ZoomIn), action(Command::ZoomOut), action(Command::ActualSize)});
    if (!more.isEmpty()) {
        menu->addSeparator();
        menu->addActions(more);
    }
    return menu;
}

// Only a wheel event with Ctrl held is taken. Anything else returns false, so the watched widget
// still gets it; a plain wheel, for example, still scrolls.
bool PictureCommands::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return false;
    // m_wheel turns the vertical wheel delta into a step count. The event is then accepted and
    // consumed, so the area does not also scroll.
    stepZoom(m_wheel.steps(wheel->angleDelta().y()));
    wheel->accept();
    return true;
}
