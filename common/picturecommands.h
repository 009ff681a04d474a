#pragma once

#include "zoom.h"

#include <QList>
#include <QObject>

class Preferences;
class QAction;
class QMenu;
class QWidget;

// The commands a child window offers on the picture it draws, with the
// platform's standard keys (on Linux, Ctrl+Insert copies too), which work
// while the focus is anywhere in the window:
//
//   copy           Ctrl+C                       copyRequested()
//   save picture   Ctrl+S                       saveRequested()
//   print          Ctrl+P                       printRequested()
//   zoom in        Ctrl++, Ctrl+=, Ctrl+wheel   zoomChanged()
//   zoom out       Ctrl+-, Ctrl+wheel
//   actual size    Ctrl+0
//
// The window says what copying, saving and printing do; the commands keep
// the zoom, which starts from the user's preferences and is kept there at
// each change.
// The actions are the window's children, named after the Command values
// below ("copy", "savePicture", "print", "zoomIn", "zoomOut", "actualSize").
class PictureCommands : public QObject
{
    Q_OBJECT

public:
    enum class Command { Copy, SavePicture, Print, ZoomIn, ZoomOut, ActualSize };

    PictureCommands(QWidget *window, Preferences &preferences);

    QAction *action(Command command) const;

    Zoom zoom() const { return m_zoom; }
    void setZoom(Zoom zoom);

    // Copying, saving and printing are offered only while there is a
    // picture: before the first drawing there is nothing to hand out.
    void setPictureShown(bool shown);

    // Ctrl and the wheel over `area` or one of its children zoom; the wheel
    // alone is left to them.
    void zoomWithWheelOver(QWidget *area);

    // A context menu, owned by the window, with the commands and then, after
    // a separator, the items of `more`.
    QMenu *createContextMenu(const QList<QAction *> &more);

signals:
    void copyRequested();
    void saveRequested();
    void printRequested();
    void zoomChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addAction(Command command, const QString &text, const QList<QKeySequence> &keys);
    void stepZoom(int steps);
    void showZoomLimits();

    QWidget *m_window;
    Preferences &m_preferences;
    QList<QAction *> m_actions;
    Zoom m_zoom;
    ZoomWheel m_wheel;
};
