#!/usr/bin/env bash
# Installs the program into a temporary prefix (cmake --install) and starts
# it from other folders, as an installed program is started, watching only
# what a user could see: the files installed, what the command line prints,
# the window's title, the help page it opens and where the settings file is
# written.
#
#   tests/install/installed-start.sh BUILD_DIR VERSION RUNTIME_DIR
#
# The windows run on a virtual display with a window manager; the data and
# configuration folders of the user and the system (XDG) are temporary ones,
# so that a copy of the program installed on the machine cannot be found.
set -euo pipefail
build=$1 version=$2 runtime=$3
# Display numbers from 120 on: other tests start their own virtual displays
# from 99 at the same time.
if [ "${ORV_INSTALLED_INSIDE:-}" != 1 ]; then
    ORV_INSTALLED_INSIDE=1 exec xvfb-run -a -n 120 -s "-screen 0 1280x1024x24" "$0" "$@"
fi
source "$(dirname "$0")/../common/window-manager.sh"
start_window_manager
tmp=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "cmake --install"; }
program=$prefix/bin/orvantis
for file in bin/orvantis \
    "share/orvantis/Calcolo orvantis.hlp" "share/orvantis/Orvantis analysis.hlp" "share/orvantis/Calcul orvantis.hlp" \
    share/orvantis/orvespañol.lng share/orvantis/orvespañol.bmp share/orvantis/orvportuguês.lng \
    share/orvantis/orvportuguês.bmp share/orvantis/orvdeutsch.lng share/orvantis/orvdeutsch.bmp \
    share/applications/org.example.orvantis.desktop share/metainfo/org.example.orvantis.metainfo.xml \
    share/icons/hicolor/16x16/apps/orvantis.png share/icons/hicolor/256x256/apps/orvantis.png \
    share/icons/hicolor/scalable/apps/orvantis.svg share/man/man1/orvantis.1.gz \
    share/doc/orvantis/copyright; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
echo "PASS: the files are installed"

export XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data XDG_DATA_DIRS=$tmp/system-data \
       XDG_CONFIG_DIRS=$tmp/system-config XDG_RUNTIME_DIR=$tmp/run
mkdir -m 700 "$tmp/run"
settings=$XDG_CONFIG_HOME/orvantis/Orvantis.cfg

# Help, version and mistakes need no display.
output=$(env -u DISPLAY QT_QPA_PLATFORM= "$program" --version)
[ "$output" = "orvantis $version" ] || fail "--version printed \"$output\""
env -u DISPLAY QT_QPA_PLATFORM= "$program" --help | grep -q -- "--language <LANGUAGE>" || fail "--help"
code=0
error=$(env -u DISPLAY QT_QPA_PLATFORM= LANG=it_IT.UTF-8 "$program" --language de 2>&1 >/dev/null) || code=$?
[ "$code" = 1 ] && grep -q "Lingua sconosciuta «de»" <<<"$error" || fail "--language de: exit $code, \"$error\""
echo "PASS: --version, --help and a wrong language, without a display"

# The windows from here on: on the virtual display, whatever platform the
# tests around ask for.
export QT_QPA_PLATFORM=xcb

# record HINTS LANGUAGE: a settings record with no language file.
record() { printf "\\x$(printf %02x "$1")\\x$(printf %02x "$2")\\x00"; head -c 200 /dev/zero; }

# wait_title TITLE: waits up to a minute for a window titled TITLE. A search
# can die of an X error when a window goes away while it walks the tree, so
# it is asked again rather than trusted once.
wait_title() {
    for _ in $(seq 600); do
        xdotool search --name "^$1\$" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# start FOLDER TITLE ARGUMENTS...: starts the program in FOLDER and waits for
# its window to show TITLE; the process in $pid.
start() {
    local folder=$1 title=$2
    shift 2
    (cd "$folder" && exec "$program" "$@" 2>>"$tmp/program.log") &
    pid=$!
    wait_title "$title" || fail "no window \"$title\" (started with: $*)"
    window=
}

# frame TITLE: the id of the window titled TITLE once it has become the
# frame, wider than the title's 445 pixels (Qt keeps a hidden 1-pixel window
# of the same name).
frame() {
    local id width
    for id in $(xdotool search --name "^$1\$"); do
        width=$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -nE 's/.*Geometry: ([0-9]+)x.*/\1/p')
        [ "${width:-0}" -gt 445 ] && echo "$id" && return 0
    done
    return 1
}

# wait_frame TITLE: waits for the title sequence to end and gives the frame
# the keyboard; its id in $window.
wait_frame() {
    for _ in $(seq 600); do
        window=$(frame "$1") && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "\"$1\" never became the frame"
    timeout 30 xdotool windowactivate --sync "$window" || fail "cannot activate \"$1\""
}

# Closes the frame as its close button would, and waits for the end.
close_frame() {
    wait_frame "$1"
    xdotool key --clearmodifiers alt+F4
    timeout 60 tail --pid="$pid" -f /dev/null || fail "the program did not end after closing"
}

bytes() { od -An -tx1 -N3 "$1" | tr -d ' '; }

# open_menu KEY: opens a menu of the frame's menu bar with Alt+KEY and waits
# for it to show (Qt draws it as a window of its own).
visible_windows() { { xdotool search --onlyvisible --classname orvantis 2>/dev/null || true; } | wc -l; }
open_menu() {
    local shown
    shown=$(visible_windows)
    xdotool key --clearmodifiers "alt+$1"
    for _ in $(seq 300); do
        [ "$(visible_windows)" -gt "$shown" ] && return 0
        sleep 0.1
    done
    fail "Alt+$1 opened no menu"
}

stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; }

mkdir "$tmp/empty" "$tmp/config" "$tmp/config/orvantis"

# From an empty folder the settings come from the user's configuration
# folder, here German, and the German language file from the prefix.
record 1 6 >"$settings"
german_title=$(sed -n '110p' "$runtime/orvdeutsch.lng" | cut -c5- | tr -d '\r')
start "$tmp/empty" "$german_title"
stop
echo "PASS: settings from the user's configuration folder, the German file from the prefix"

# --language beats the settings' German.
start "$tmp/empty" "Calcul orvantis" --language fr
stop
echo "PASS: --language fr"

# Without settings, turning the tool-tips off (File > Hints) is kept at exit
# in a settings file made in the user's configuration folder.
rm -r "$tmp/config/orvantis"
start "$tmp/empty" "Orvantis analysis"
wait_frame "Orvantis analysis"
open_menu f
xdotool key h
close_frame "Orvantis analysis"
[ -f "$settings" ] && [ "$(bytes "$settings")" = 000100 ] || fail "no settings written in $settings"
[ -z "$(ls -A "$tmp/empty")" ] || fail "files left in the working folder: $(ls -A "$tmp/empty")"
echo "PASS: settings written in the user's configuration folder"

# F1 on the first item of the File menu opens the calculator's page of the
# English help file, from the prefix.
page=$(sed -nE 's/.*context="101" title="([^"]*)".*/\1/p' "$runtime/Orvantis analysis.hlp")
start "$tmp/empty" "Orvantis analysis"
wait_frame "Orvantis analysis"
open_menu f
xdotool key F1
wait_title "$page" || fail "no help page \"$page\""
stop
echo "PASS: help from the prefix"

# A folder holding the help files runs portable: its own settings file
# (Italian) is read and written (Archivio > Funzione dei pulsanti), the
# user's is left alone.
mkdir "$tmp/portable"
cp "$runtime"/*.hlp "$tmp/portable/"
record 1 0 >"$tmp/portable/Orvantis.cfg"
before=$(od -An -tx1 "$settings")
start "$tmp/portable" "Calcolo orvantis"
wait_frame "Calcolo orvantis"
open_menu a
xdotool key f
close_frame "Calcolo orvantis"
[ "$(bytes "$tmp/portable/Orvantis.cfg")" = 000000 ] || fail "portable settings not written"
[ "$(od -An -tx1 "$settings")" = "$before" ] || fail "the user's settings were written"
echo "PASS: a folder with the help files keeps its own settings"

if grep -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$tmp/program.log"; then
    fail "a sanitizer reported"
fi
echo "PASS: the installed program"
