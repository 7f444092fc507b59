#!/usr/bin/env bash
# Start-up of the Windows program under Wine against a bare Qt window built
# with the same Qt for Windows, both under Wine, alternated in the same run:
# the Linux start-up benchmark (bench/startup/x_startup.cpp, built in the
# Linux build) starts each through a small wrapper and times its first
# mapped window and its first complete frame on its own Xvfb. Both lie in
# one folder with the installed program's DLLs and plugins, and share one
# Wine server, started before the first run, as on a Windows desktop where
# the system is up before a program starts. Prints the medians and ratios.
# Usage: bench-startup.sh [WINDOWS_BUILD [X_STARTUP]] [x-startup options, e.g. --pairs 15]
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$repo/build-windows}")
x_startup=$(realpath -m "${2:-$repo/build/bench/x-startup}")
shift $(( $# < 2 ? $# : 2 ))
[ -f "$build/stage/Quendrik/MorvelinLumivark.exe" ] ||
  { echo "no installed program in $build/stage (scripts/build-windows.sh)" >&2; exit 1; }
[ -f "$build/bare-window.exe" ] || { echo "no bare-window.exe in $build" >&2; exit 1; }
[ -x "$x_startup" ] || { echo "no $x_startup (the Linux build's bench/x-startup)" >&2; exit 1; }
[ -d "$build/wine/drive_c" ] || bash "$repo/scripts/windows/wine-prefix.sh" "$build/wine"

work=$(mktemp -d)
trap '/usr/lib/wine/wineserver64 -k 2>/dev/null || true; rm -rf "$work"' EXIT
cp -a "$build/stage/Quendrik" "$work/app"
cp "$build/bare-window.exe" "$work/app/"
cp -a "$build/wine" "$work/wine"
unset QT_QPA_PLATFORM
. "$repo/scripts/windows/wine-env.sh" "$work/wine"
for name in MorvelinLumivark bare-window; do
  printf '#!/bin/sh\nexec /usr/lib/wine/wine64 "%s" "$@"\n' "$work/app/$name.exe" > "$work/$name"
  chmod +x "$work/$name"
done
/usr/lib/wine/wineserver64 -p
/usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1
"$x_startup" --program "$work/MorvelinLumivark" --bare "$work/bare-window" "$@"
