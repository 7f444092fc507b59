#!/usr/bin/env bash
# Runs the Windows build's tests under Wine: the core test programs on the
# offscreen platform, and the real program, its installer and two copies of
# it on Xvfb. Needs scripts/build-windows.sh run first (and, for the smoke
# test's comparison, the Linux program in build/).
# Usage: test-windows.sh [BUILD_FOLDER]     (default: build-windows)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$repo/build-windows}")
jobs=${JOBS:-$(nproc)}
# A fresh prefix for every run: nothing a former run left there counts.
bash "$repo/scripts/windows/wine-prefix.sh" "$build/wine"
. "$repo/scripts/windows/wine-env.sh" "$build/wine"
# The prefix's server and Wine's services, started here with their output
# on /dev/null: started by the first test, they would hold CTest's pipe open
# after that test ended, and CTest would wait for them.
/usr/lib/wine/wineserver64 -p
/usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1
status=0
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j"$jobs" || status=$?
/usr/lib/wine/wineserver64 -k 2>/dev/null || true
exit "$status"
