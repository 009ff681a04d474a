#pragma once

#include <cstdint>
#include <functional>
#include <optional>

class QPoint;
class QUrl;

// The desktop services the program asks for, behind one seam so that tests
// can watch them and another platform can supply its own.
namespace Platform {

// The system's notification sound; 0 is the default sound, 1 the
// information sound.
void messageBeep(int sound);

// Hands a "mailto:" link or a web address to the desktop's default handler;
// false when no handler took it (no mail program, no browser).
bool openExternal(const QUrl &url);

// Moves the mouse pointer to a position on the screen.
void setCursorPos(const QPoint &position);

// The user's locale as a Windows locale identifier, when the locale is one
// the program knows (LC_ALL, then LC_MESSAGES, then LANG on Linux).
std::optional<std::uint32_t> userLocaleLcid();

// Whether a window manager runs that will honour a request to maximise.
bool windowManagerMaximises();

// While set, the services report to these functions instead of reaching the
// desktop.
struct Observer
{
    std::function<void(int sound)> beep;
    // Answers in the desktop's place whether a handler took the link.
    std::function<bool(const QUrl &url)> openExternal;
    std::function<void(const QPoint &position)> setCursorPos;
};
void setObserver(Observer *observer);

} // namespace Platform
