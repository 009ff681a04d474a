# Sourced by the test scripts that run windows on a virtual display.
#
# start_window_manager: starts openbox in the background and returns once it
# has taken the display. A window shown before the window manager runs is
# never given the focus, and a busy machine starts openbox late.
start_window_manager() {
    local ready
    ready=$(mktemp -u)
    openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
    for _ in $(seq 300); do
        [ -e "$ready" ] && { rm -f "$ready"; return 0; }
        sleep 0.1
    done
    echo "openbox did not start within 30 s"
    return 1
}
