#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds the tests and runs
# them headless. Options go to ctest: `./test.sh -R tst_frame`.
# BUILD_DIR and CMAKE_ARGS as for scripts/setup.sh.
#
# The run goes to BUILD_DIR/test.log; the output of the tests that fail is
# shown, then one line of summary.
set -euo pipefail
cd "$(dirname "$0")"
build_dir=${BUILD_DIR:-build}
log=$build_dir/test.log

scripts/setup.sh tests/all

echo "Running the tests (log: $log) ..."
code=0
(cd "$build_dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@") >"$log" 2>&1 || code=$?

# The output ctest prints after the result line of each test that did not pass.
awk '/^ *[0-9]+\/[0-9]+ Test +#/ { showing = ($0 !~ / Passed /) }
     /^ +Start +[0-9]+: / || /^[0-9]+% tests passed/ { showing = 0 }
     showing' "$log" | cat -s

# e.g. "95% tests passed, 1 tests failed out of 21"
read -r failed total < <(sed -nE 's/^[0-9]+% tests passed, ([0-9]+) tests? failed out of ([0-9]+).*/\1 \2/p' "$log")
where=""
[ "$build_dir" = build ] || where=" ($build_dir/)"
if [ -z "${total:-}" ]; then
    tail -n 20 "$log"
    echo "No test ran$where (ctest exit code $code); the whole output is in $log."
elif [ "$code" -eq 0 ]; then
    echo "$total of $total test programs passed$where."
else
    names=$(sed -nE 's/^[[:space:]]+[0-9]+ - ([^ ]+) \(.*\)$/\1/p' "$log" | paste -sd, - | sed 's/,/, /g')
    echo "$((total - failed)) of $total test programs passed$where; failed: ${names:-see above}" \
         "(output above; the whole run is in $log). Exit code $code."
fi
exit "$code"
