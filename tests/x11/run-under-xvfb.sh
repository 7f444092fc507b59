#!/usr/bin/env bash
# Runs one test program on a private X server with the xcb platform, where
# windows are really mapped and activated (the offscreen platform activates
# every window it shows). Skips (status 77) where Xvfb is not installed.
set -euo pipefail
command -v xvfb-run >/dev/null || { echo "SKIP: xvfb-run is not installed"; exit 77; }
export QT_QPA_PLATFORM=xcb
exec xvfb-run -n $((1000 + RANDOM % 30000)) -a -s "-screen 0 1280x1024x24" "$@"
