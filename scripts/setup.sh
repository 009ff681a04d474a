#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root) and builds into build/:
#
#   scripts/setup.sh [TARGET...]      (default: everything)
#
# e.g. `scripts/setup.sh orvantis` for the program alone, `scripts/setup.sh
# tests/all` for the tests. BUILD_DIR names another build folder; CMAKE_ARGS
# are passed to cmake, which then configures again so that they take effect.
#
# apt's, cmake's and the compiler's output go to BUILD_DIR/setup.log, shown
# (its part about the fault) only when a step fails. Quick, and asks apt
# nothing, when everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-svg-dev
    libgl-dev libxcb1-dev libxkbcommon-dev libjpeg-dev libgmp-dev
    libbenchmark-dev
    fonts-dejavu-core fonts-dejavu-extra fonts-liberation
)
# The tests also run the accessibility announcements on a virtual display
# with an AT-SPI bus, start the installed program there and work its menus
# (xdotool), and validate the desktop entry and the AppStream metadata; the
# Debian package is checked with lintian. The program alone needs none of
# that.
test_packages=(xvfb xauth openbox dbus dbus-bin at-spi2-core xdotool desktop-file-utils appstream lintian)
[ "$*" = orvantis ] || packages+=("${test_packages[@]}")
build_dir=${BUILD_DIR:-build}
log=$build_dir/setup.log
targets=("$@")
case "${targets[*]}" in
    "") what="everything" ;;
    orvantis) what="the program" ;;
    tests/all) what="the tests" ;;
    *) what="${targets[*]}" ;;
esac

mkdir -p "$build_dir"
: >"$log"
on_terminal=false
[ -t 1 ] && on_terminal=true

duration() {
    local s=$1
    if [ "$s" -ge 60 ]; then echo "$((s / 60)) min $((s % 60)) s"; else echo "$s s"; fi
}

# Ninja's "[done/total]" lines as a counter on the message's line.
show_progress() {
    local line
    while IFS= read -r line; do
        [[ $line =~ ^\[([0-9]+/[0-9]+)\] ]] && printf '\r%s ... %s' "$shown" "${BASH_REMATCH[1]}"
    done
    return 0
}

# The lines about the fault: from the first error apt, cmake or ninja names,
# else the end of the log.
show_fault() {
    local first
    first=$(grep -nm1 -E '^(FAILED: |CMake Error|E: )' "$log" | cut -d: -f1 || true)
    echo "----- $log$([ -n "$first" ] && echo ", from line $first" || echo ", its end") -----"
    if [ -n "$first" ]; then tail -n +"$first" "$log" | head -n 60; else tail -n 30 "$log"; fi
    echo "-----"
}

# step MESSAGE COMMAND...: runs the command into the log; stops the script
# with the command's exit code when it fails.
step() {
    message=$1 shown="$1 (log: $log)"
    shift
    local started=$SECONDS code=0
    printf '%s ... ' "$shown"
    echo "===== $message: $*" >>"$log"
    if $on_terminal; then
        "$@" 2>&1 | tee -a "$log" | show_progress || code=${PIPESTATUS[0]}
        printf '\r\033[K%s ... ' "$shown"
    else
        "$@" >>"$log" 2>&1 || code=$?
    fi
    if [ "$code" -ne 0 ]; then
        echo "failed."
        show_fault
        echo "$message failed (exit code $code); the whole output is in $log."
        exit "$code"
    fi
    echo "done in $(duration $((SECONDS - started)))."
}

mapfile -t missing < <(scripts/install-packages.sh --missing "${packages[@]}")
if [ ${#missing[@]} -gt 0 ]; then
    count="${#missing[@]} missing Debian package"
    [ ${#missing[@]} -eq 1 ] || count+=s
    step "Installing $count (a few minutes)" \
        scripts/install-packages.sh "${missing[@]}"
fi

configure=()
if [ ! -f "$build_dir/build.ninja" ] || [ -n "${CMAKE_ARGS:-}" ]; then
    # CMAKE_ARGS is split into words on purpose: several -D options.
    # shellcheck disable=SC2206
    configure=(cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_ARGS:-})
fi
build() {
    [ ${#configure[@]} -eq 0 ] || "${configure[@]}" || return
    cmake --build "$build_dir" -j"$(nproc)" ${targets[@]+--target "${targets[@]}"}
}
step "Building $what in $build_dir/" build
