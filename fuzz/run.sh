#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ and runs each one in turn.
#
#   fuzz/run.sh [SECONDS] [TARGET...]
#
# SECONDS per target (default 600); TARGET is evaluator, languagefile,
# settingsrecord, jpeg, flag, helpsections, helppage, preferences, typedinput,
# grouping, arrangement, lettercounts, commandline, practiceanswer or
# practicelist (default all). Each
# target grows its corpus in build-fuzz/corpus/TARGET from the committed seeds
# in fuzz/seeds/TARGET; an input that crashes or breaks a property is saved in
# build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(evaluator languagefile settingsrecord jpeg flag helpsections helppage \
    preferences typedinput grouping arrangement lettercounts commandline practiceanswer practicelist)

packages=(cmake ninja-build clang libclang-rt-dev qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev libjpeg-dev libgmp-dev)
scripts/install-packages.sh "${packages[@]}"

build=build-fuzz
if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DORV_FUZZ=ON -DORV_SANITIZE=ON
fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

# The longest input worth trying: past these the evaluator refuses the text
# unread, a language file is long enough for any line, and a settings record
# is 203 bytes; 10240 holds the shipped background picture, 4096 a small
# flag in any format.
declare -A maxLength=([evaluator]=2048 [languagefile]=32768 [settingsrecord]=203 [jpeg]=10240 [flag]=4096)
# A help file of 64 KB holds many pages; a page of 16 KB can nest and fill
# tables past every limit.
maxLength+=([helpsections]=65536 [helppage]=16384)
# Preferences are a few lines; Go to's text and the word, 64 characters; a
# command line, a few hundred bytes.
maxLength+=([preferences]=1024 [typedinput]=136 [commandline]=512)
# A grouping: ten setup bytes and 24 characters; an anagram: 14 bytes of
# word and 32 characters; the guide's field: past 99 letters and numbers.
maxLength+=([grouping]=34 [arrangement]=46 [lettercounts]=512)
# An answer: past its cap of 400 characters; a typed list: a few dozen
# entries.
maxLength+=([practiceanswer]=512 [practicelist]=256)
declare -A options=([evaluator]="-dict=fuzz/evaluator.dict")

mkdir -p "$build/artifacts"
# The language-file target writes a file per input: keep it off the disk.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
summary=()
status=0
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    log=$build/fuzz-$target.log
    mkdir -p "$corpus"
    echo "== $target: $seconds s (log: $log)"
    result=clean
    "$build/fuzz/fuzz_$target" "$corpus" "fuzz/seeds/$target" \
        -max_total_time="$seconds" -max_len="${maxLength[$target]}" -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
        ${options[$target]:-} >"$log" 2>&1 || { result="FOUND (see $log)"; status=1; }
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    summary+=("$target: ${runs:-?} executions, $(find "$corpus" -type f | wc -l) corpus inputs, $result")
done
printf '%s\n' "${summary[@]}"
exit $status
