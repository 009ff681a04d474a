#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs them headless, as ./test.sh does (options go to
# ctest). Any report of either sanitizer fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
BUILD_DIR=build-asan CMAKE_ARGS="-DORV_SANITIZE=ON ${CMAKE_ARGS:-}" exec ./test.sh "$@"
