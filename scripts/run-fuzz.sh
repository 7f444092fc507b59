#!/usr/bin/env bash
# Builds the fuzz targets of the list file, the trash and the outcome notes
# with clang and the sanitizers in build-fuzz/ and runs them, the list file
# for SECONDS (default 20) and the other two for half that. Fails on a crash, a
# sanitizer report or a broken promise of the reader; the input that did it
# is left in build-fuzz/ as crash-*, leak-*, timeout-* or oom-*.
#
#   bash scripts/run-fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"

CC=clang CXX=clang++ cmake -S . -B build-fuzz \
  -DMORVELIN_BUILD_FUZZ=ON -DMORVELIN_BUILD_TESTS=OFF -DMORVELIN_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target fuzz_spread_list fuzz_list_trash fuzz_outcome_notes -j"$(nproc)"

# New inputs go to a working corpus; the committed seeds stay as they are.
work=build-fuzz/corpus/spread_list
mkdir -p "$work"
./build-fuzz/fuzz/fuzz_spread_list \
  -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix=build-fuzz/ \
  "$work" fuzz/corpus/spread_list

# The trash file beside the list, for half the time.
work=build-fuzz/corpus/list_trash
mkdir -p "$work"
./build-fuzz/fuzz/fuzz_list_trash \
  -max_total_time="$(( (seconds + 1) / 2 ))" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix=build-fuzz/ \
  "$work" fuzz/corpus/list_trash
# The outcome notes file's reader, for half the time.
work=build-fuzz/corpus/outcome_notes
mkdir -p "$work"
./build-fuzz/fuzz/fuzz_outcome_notes \
  -max_total_time="$(( (seconds + 1) / 2 ))" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix=build-fuzz/ \
  "$work" fuzz/corpus/outcome_notes
