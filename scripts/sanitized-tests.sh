#!/usr/bin/env bash
# Builds the project once more with warnings as errors and with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs the tests in it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DMORVELIN_WERROR=ON \
  -DMORVELIN_SANITIZE=address,undefined -DMORVELIN_BUILD_BENCH=OFF
cmake --build build-sanitize -j"$(nproc)"
# Qt and fontconfig keep caches until the process ends; leaks are not what
# this run looks for.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure \
  -j"$(nproc)" -E 'test_(packaging|spelling)'
