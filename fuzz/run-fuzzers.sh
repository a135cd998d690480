#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and the address and undefined-behaviour
# sanitizers in their own tree, then fuzzes each reader for SECONDS (default 60).
# New inputs that add coverage go to build-fuzz/corpus/NAME; inputs that made a
# harness fail are written there as crash-* files, to be copied into fuzz/corpus/NAME.
set -euo pipefail
seconds=${1:-60}
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DZOVUZ_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 >/dev/null
for name in decode_fuzzer cave_line_fuzzer collection_fuzzer game_file_fuzzer recording_fuzzer; do
  mkdir -p "$build/corpus/$name"
  echo "== $name for ${seconds}s"
  (cd "$build/corpus/$name" && "$build/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$build/corpus/$name/" . "$top/fuzz/corpus/$name" 2>&1 | grep -E '^(stat::|#[0-9]+ +DONE|==[0-9]+==ERROR|SUMMARY)' || true)
done
