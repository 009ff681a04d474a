// Times how long a program takes to show its windows, as the X server sees
// it: from the moment the program is started to the first drawing into each
// top-level window after that window is mapped (through the DAMAGE
// extension, so the program itself needs no switch for it).
//
//   startup_watch FRAMES SETTLE_MS -- COMMAND [ARGUMENTS...]
//
// Starts COMMAND in a process group of its own, prints one line per shown
// window, "frame N: T ms WIDTHxHEIGHT", until FRAMES windows have shown,
// lets the program run SETTLE_MS longer, asks the last window to close and
// waits for the program to end. Meant for a bare X server without a window
// manager (xvfb-run), where top-level windows are children of the root.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto FrameTimeout = std::chrono::seconds(30);
constexpr auto ExitTimeout = std::chrono::seconds(10);

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// The way a user closes a window, so that the program ends as it normally
// does.
void askToClose(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

pid_t start(char **command)
{
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    return child;
}

// The program's exit status, or -1 when it had to be killed.
int waitForExit(pid_t child)
{
    const auto deadline = Clock::now() + ExitTimeout;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(-child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        usleep(10'000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5 || std::strcmp(argv[3], "--") != 0) {
        std::fprintf(stderr, "usage: %s FRAMES SETTLE_MS -- COMMAND [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int frames = std::atoi(argv[1]);
    const auto settle = std::chrono::milliseconds(std::atoi(argv[2]));

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 2;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const Clock::time_point started = Clock::now();
    const pid_t child = start(argv + 4);

    // Windows mapped and not yet drawn into since; damage is tracked from
    // their creation so that no drawing right after the map is missed.
    std::set<xcb_window_t> awaitingFrame;
    xcb_window_t lastShown = XCB_WINDOW_NONE;
    int shown = 0;
    Clock::time_point deadline = started + FrameTimeout;
    pollfd descriptor {xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() < deadline) {
        xcb_flush(connection);
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                if (created->parent == root)
                    xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (mapped->event == root)
                    awaitingFrame.insert(mapped->window);
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                const auto *drawn = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                xcb_damage_subtract(connection, drawn->damage, XCB_NONE, XCB_NONE);
                if (awaitingFrame.erase(drawn->drawable) && shown < frames) {
                    std::printf("frame %d: %.2f ms %ux%u\n", ++shown, millisecondsSince(started),
                                unsigned(drawn->geometry.width), unsigned(drawn->geometry.height));
                    std::fflush(stdout);
                    lastShown = drawn->drawable;
                    if (shown == frames)
                        deadline = Clock::now() + settle;
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            break;
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "the program ended before it showed %d windows\n", frames);
            return 1;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        poll(&descriptor, 1, int(std::max<long long>(1, std::min<long long>(left.count(), 50))));
    }

    if (shown < frames) {
        std::fprintf(stderr, "only %d of %d windows showed\n", shown, frames);
        kill(-child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }
    askToClose(connection, lastShown);
    const int status = waitForExit(child);
    xcb_disconnect(connection);
    if (status != 0) {
        std::fprintf(stderr, "the program did not end by itself (status %d)\n", status);
        return 1;
    }
    return 0;
}
