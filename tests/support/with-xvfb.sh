#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb, 1280x1024x24) and returns its
# status. Status 77 (skip) where Xvfb is not installed.
#
# The server chooses a free display itself and names it only once it accepts
# connections (-displayfd), instead of a number guessed from the lock files in
# /tmp. It never resets (-noreset): by default an X server resets whenever its
# last client leaves, and a client connecting during the reset is refused or
# cut off. Under the screen-reader test the accessibility bus launcher is
# such a passing client, and the program, starting beside it, now and then
# found no display.
#
# The command gets a session bus address where nothing listens (a command
# that brings its own bus, such as dbus-run-session, sets its own). Without
# one, Qt's accessibility bridge makes D-Bus fork a helper to look for a bus;
# a child forked while another thread holds the address sanitizer's
# allocator lock spins on it for ever, and the test hangs at its first window.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
[ $# -gt 0 ] || { echo "usage: $0 command [argument...]" >&2; exit 2; }
scratch=$(mktemp -d)
mkfifo "$scratch/display"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 \
  3>"$scratch/display" 2>"$scratch/xvfb.log" </dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
# The read ends at the number, or at end of file when the server gave up.
number=
read -r -t 60 number <"$scratch/display" || true
if [ -z "$number" ]; then
  cat "$scratch/xvfb.log" >&2
  echo "FAIL: Xvfb did not start" >&2
  exit 1
fi
status=0
DISPLAY=":$number" DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-session-bus" "$@" ||
  status=$?
# What the server said, should the command have failed on it.
[ "$status" -eq 0 ] || [ ! -s "$scratch/xvfb.log" ] ||
  { echo "--- Xvfb :$number said:"; cat "$scratch/xvfb.log"; } >&2
exit "$status"
