#!/usr/bin/env bash
# Runs a QtTest program on X11 under a virtual display, a window manager and
# an AT-SPI accessibility bus, where Qt passes its accessibility events on as
# it does for a screen reader; the headless platform drops them. Fails when
# a test function skips, so that a missing bridge cannot pass unseen.
#
#   tests/common/run-with-accessibility.sh PROGRAM [TEST FUNCTION...]
set -euo pipefail
if [ "${ORV_ACCESSIBILITY_INSIDE:-}" != 1 ]; then
    ORV_ACCESSIBILITY_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" \
        dbus-run-session -- "$0" "$@"
fi
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
source "$(dirname "$0")/window-manager.sh"
start_window_manager
/usr/libexec/at-spi-bus-launcher >/dev/null 2>&1 &
# Qt turns its bridge on only if the accessibility bus answers when the
# program starts; on a busy machine the launcher takes a while.
for _ in $(seq 100); do
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
output=$(QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" 2>&1) && code=0 || code=$?
printf '%s\n' "$output"
if grep -q '^SKIP' <<<"$output"; then
    echo "A test skipped: no accessibility bridge."
    exit 1
fi
exit "$code"
