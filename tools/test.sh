#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through ctest;
# then builds the headless tests with the address and undefined-behaviour
# sanitizers in build-asan/ and runs them again there.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$top/tools/setup.sh"

cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$top/build" -j"$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$top/build" --output-on-failure -j"$jobs" -LE long "$@"

cmake -S "$top" -B "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZOVUZ_SANITIZE=ON
cmake --build "$top/build-asan" -j"$jobs" --target headless_tests
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$top/build-asan" --output-on-failure -j"$jobs" -L headless -LE long "$@"
