#!/usr/bin/env bash
# Runs one test program on a private X server with the xcb platform, where
# windows are really mapped and activated (the offscreen platform activates
# every window it shows). Skips (status 77) where Xvfb is not installed.
set -euo pipefail
export QT_QPA_PLATFORM=xcb
exec bash "$(dirname "$0")/../support/with-xvfb.sh" "$@"
