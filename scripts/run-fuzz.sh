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

# Runs target fuzz_<name> for the seconds given. New inputs go to a working
# corpus; the committed seeds (fuzz/corpus/<name>) stay as they are.
fuzz() {
  local name=$1 time=$2
  local work=build-fuzz/corpus/$name
  mkdir -p "$work"
  "./build-fuzz/fuzz/fuzz_$name" \
    -max_total_time="$time" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/ \
    "$work" "fuzz/corpus/$name"
}

fuzz spread_list "$seconds"
# The trash file beside the list and the outcome notes, for half the time.
fuzz list_trash "$(( (seconds + 1) / 2 ))"
fuzz outcome_notes "$(( (seconds + 1) / 2 ))"
