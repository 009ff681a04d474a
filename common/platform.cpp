/*
 * Routes each desktop service through an optional Observer: when one is set and holds a function
 * for that service, the call goes there, otherwise to Qt or, for the window manager check, to the
 * X server. The Observer pointer is shared by all the services and stays in force until it is
 * replaced.
 */
#include "platform.h"

#include "localisation/localemap.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPoint>
#include <QUrl>

#include <cstdlib>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define ORV_HAVE_XCB 1
#endif

namespace Platform {
namespace {
Observer *currentObserver = nullptr;
}

// Stores the pointer itself, so the Observer must stay alive while it is set; nullptr sends the
// services back to the desktop.
void setObserver(Observer *observer)
{
    currentObserver = observer;
}

void messageBeep(int sound)
{
    if (currentObserver && currentObserver->beep) {
        currentObserver->beep(sound);
        return;
    }
    QApplication::beep();
}

bool openExternal(const QUrl &url)
{
    if (currentObserver && currentObserver->openExternal)
        return currentObserver->openExternal(url);
    return QDesktopServices::openUrl(url);
}

void setCursorPos(const QPoint &position)
{
    if (currentObserver && currentObserver->setCursorPos) {
        currentObserver->setCursorPos(position);
        return;
    }
    QCursor::setPos(position);
}

// The first variable with a non-empty value decides alone: with LC_ALL and LC_MESSAGES unset and
// LANG=it_IT.UTF-8, LANG's name goes to lcidForLocaleName, and a name it does not know is not
// retried with a later variable.
std::optional<std::uint32_t> userLocaleLcid()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *value = std::getenv(variable);
        if (value && *value)
            return lcidForLocaleName(value);
    }
    return std::nullopt;
}

bool windowManagerMaximises()
{
#ifdef ORV_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true; // other platforms maximise by themselves
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return true;
    // The first screen's root window, on which a window manager announces itself through this
    // property.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    static const char name[] = "_NET_SUPPORTING_WM_CHECK";
    // sizeof name - 1 leaves out the terminating zero; the flag 1 asks the server not to create
    // the atom when it does not exist yet.
    auto atomCookie = xcb_intern_atom(connection, 1, sizeof name - 1, name);
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(connection, atomCookie, nullptr);
    // No reply to the lookup counts as no window manager.
    if (!atom)
        return false;
    auto propertyCookie = xcb_get_property(connection, 0, screen->root, atom->atom,
                                           XCB_ATOM_WINDOW, 0, 1);
    // xcb replies are allocated with malloc and are the caller's to free.
    free(atom);
    xcb_get_property_reply_t *property = xcb_get_property_reply(connection, propertyCookie, nullptr);
    const bool found = property && xcb_get_property_value_length(property) > 0;
    free(property);
    return found;
#else
    return true;
#endif
}

} // namespace Platform
