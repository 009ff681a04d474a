#!/usr/bin/env bash
# Start-up figures of the whole program beside a minimal Qt Widgets window
# with one menu, built alike into build-bench/ and run in turn under one Xvfb
# server:
#
#   bench/startup.sh [RUNS]      (default 9, after one warm-up run of each)
#
# ORV_STARTUP_SCREEN sets the Xvfb screen (default 1280x1024x24). The
# program's frame is maximised, so its peak memory grows with the screen by
# the frame's backing store, 4 bytes a pixel; the minimal window's does not.
#
# For each program: the median time from its start to the first frame of its
# first window (for the program, the title), the median time to the first
# frame after the title (the program only), and the median peak resident
# memory as /usr/bin/time reports it; then the program's ratios to the
# minimal window. Each run's figures go to build-bench/startup-runs.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
build=build-bench
# Both programs settle this long after their last expected frame before they
# are closed, so that the peak memory covers what follows the first paint.
settle_ms=500

if [ -z "${ORV_STARTUP_INSIDE:-}" ]; then
    packages=(
        cmake ninja-build pkg-config qt6-base-dev libgl-dev libxcb1-dev libjpeg-dev libbenchmark-dev
        fonts-dejavu-core fonts-dejavu-extra fonts-liberation
        xvfb xauth time libxcb-damage0-dev
    )
    scripts/install-packages.sh "${packages[@]}"
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$build" -j"$(nproc)" --target orvantis startup_minimal startup_watch
    ORV_STARTUP_INSIDE=1 exec xvfb-run -a -s "-screen 0 ${ORV_STARTUP_SCREEN:-1280x1024x24}" "$0" "$runs"
fi

root=$PWD
watch=$root/$build/bench/startup_watch
log=$root/$build/startup-runs.txt
# The program runs in a copy of runtime/, its usual working folder, so that
# no settings file of an earlier session changes what it does.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r runtime/. "$work/"
cd "$work"
unset QT_QPA_PLATFORM LC_ALL LC_MESSAGES
export LANG=en_US.UTF-8 XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"

# measure NAME FRAMES PROGRAM: appends "NAME first after peak_kib" to the log.
measure() {
    local name=$1 frames=$2 program=$3 out
    out=$("$watch" "$frames" "$settle_ms" -- /usr/bin/time -f %M -o "$work/peak" "$program")
    local first after
    first=$(sed -n 's/^frame 1: \([0-9.]*\) ms.*/\1/p' <<<"$out")
    after=$(sed -n 's/^frame 2: \([0-9.]*\) ms.*/\1/p' <<<"$out")
    echo "$name ${first:--} ${after:--} $(tail -1 "$work/peak")" >>"$log"
}

: >"$log"
for ((run = 0; run <= runs; ++run)); do
    # Alternate which program goes first, so that neither always finds the
    # caches as the other left them.
    if ((run % 2 == 0)); then
        measure minimal 1 "$root/$build/bench/startup_minimal"
        measure orvantis 2 "$root/$build/orvantis"
    else
        measure orvantis 2 "$root/$build/orvantis"
        measure minimal 1 "$root/$build/bench/startup_minimal"
    fi
    # Run 0 warms the caches and is not counted.
    if ((run == 0)); then
        : >"$log"
    fi
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_median() { awk -v name="$1" -v col="$2" '$1 == name { print $col }' "$log" | median; }

minimal_first=$(column_median minimal 2)
minimal_peak=$(column_median minimal 4)
ours_first=$(column_median orvantis 2)
ours_after=$(column_median orvantis 3)
ours_peak=$(column_median orvantis 4)
awk -v runs="$runs" -v screen="${ORV_STARTUP_SCREEN:-1280x1024x24}" -v mf="$minimal_first" -v mp="$minimal_peak" -v of="$ours_first" -v oa="$ours_after" -v op="$ours_peak" 'BEGIN {
    printf "Medians of %d runs of each program, in turn, under Xvfb at %s\n", runs, screen
    printf "%-34s %10s %10s %7s\n", "", "minimal", "orvantis", "ratio"
    printf "%-34s %10.1f %10.1f %7.2f\n", "first frame (title), ms", mf, of, of / mf
    printf "%-34s %10s %10.1f\n", "first frame after the title, ms", "-", oa
    printf "%-34s %10.1f %10.1f %7.2f\n", "peak resident memory, MiB", mp / 1024, op / 1024, op / mp
}'
