#!/usr/bin/env bash
# Two copies of the installed Windows program under Wine on Xvfb, in one
# folder with one list: three times over, each copy asks for a comment
# (Ctrl+S) and both comments are confirmed straight after each other, so
# that the two saves meet. Afterwards every line is there, the list's first
# line untouched, and the last copy to end has removed the backup.
# The first copy to end keeps the backup the other still has.
# Usage: test_windows_two_copies.sh WINDOWS_PROGRAM.exe WINE_PREFIX
set -euo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
[ -f "$program" ] || { echo "FAIL: no $1 (scripts/build-windows.sh installs it)"; exit 1; }
work=$(mktemp -d)
trap 'wine_stop; rm -rf "$work"' EXIT
. "$here/wine-support.sh" "$2" "$work"
mkdir "$work/list"
printf '14.jun.24 (Koffie met caf\xe9) [0] 38 20 01\r\n' > "$work/list/MorvelinLijst.txt"

cat > "$work/drive.sh" <<'DRIVE'
set -u
poll() {
  local tries=$1; shift
  for _ in $(seq 1 "$tries"); do "$@" && return 0; sleep 0.1; done
  return 1
}
# xdotool on the screen of copy $1 (A or B).
on() { local copy=$1; shift; if [ "$copy" = A ]; then DISPLAY=$SCREEN_A "$@"; else DISPLAY=$SCREEN_B "$@"; fi; }
# A visible window on copy $1's screen whose title matches $2, into $found.
find_window() {
  found=$(on "$1" xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n 1)
  [ -n "$found" ]
}
# Wine has one foreground window for all its programs and gives the keys to
# it alone; a program comes to the foreground as on Windows, by a click. A
# free spot of the main window's background: left of the lowest cards.
# (No --sync: the pointer may be there already, and xdotool would wait for
# a move that never comes.)
activate() { on "$1" xdotool mousemove --window "$2" 40 480 sleep 0.1 click 1; sleep 0.3; }
DISPLAY=$SCREEN_A /usr/lib/wine/wine64 "$PROGRAM" > a.log 2>&1 &
a=$!
DISPLAY=$SCREEN_B /usr/lib/wine/wine64 "$PROGRAM" > b.log 2>&1 &
b=$!
fail() { echo "FAIL: $*"; tr -d '\r' < MorvelinLijst.txt; cat a.log b.log; kill "$a" "$b" 2>/dev/null; exit 1; }
poll 600 find_window A '^Quendrik vs 8\.5$' || fail "copy A showed no window"
mainA=$found
poll 600 find_window B '^Quendrik vs 8\.5$' || fail "copy B showed no window"
mainB=$found
for round in 1 2 3; do
  for copy in A B; do
    if [ $copy = A ]; then main=$mainA; else main=$mainB; fi
    activate $copy "$main"
    # New cards (Ctrl+N), or the copy would find its spread saved already.
    on $copy xdotool key ctrl+n
    sleep 0.2
    on $copy xdotool key ctrl+s
    poll 100 find_window $copy '^Bewaren in MorvelinLijst\.txt\?$' || fail "copy $copy asked for no comment"
    if [ $copy = A ]; then dialogA=$found; fi
    on $copy xdotool key ctrl+a
    on $copy xdotool type --delay 20 "ronde $round van $copy"
  done
  # B's comment box has the keys; A's gets them with the click that brings
  # it forward, straight after, so that the two saves meet.
  on B xdotool key Return
  on A xdotool mousemove --window "$dialogA" 10 10 click 1 key Return
  for copy in A B; do
    poll 100 grep -qF "(ronde $round van $copy) [" MorvelinLijst.txt ||
      fail "the save of copy $copy in round $round is not in the list"
  done
done
activate A "$mainA"; on A xdotool key Escape
poll 150 eval '! kill -0 "$a" 2>/dev/null' || fail "Esc did not end copy A"
[ -e MorvelinLijst.bak ] || fail "copy A's end removed the backup that copy B still has"
activate B "$mainB"; on B xdotool key Escape
poll 150 eval '! kill -0 "$b" 2>/dev/null' || fail "Esc did not end copy B"
wait "$a" || fail "copy A ended with status $?"
wait "$b" || fail "copy B ended with status $?"
DRIVE
# Copy B on a screen of its own, copy A on another: no window lies over
# another's, and each is clicked where it is.
cat > "$work/screens.sh" <<'SCREENS'
SCREEN_B=$DISPLAY bash "$HERE/../support/with-xvfb.sh" bash -c 'SCREEN_A=$DISPLAY bash ../drive.sh'
SCREENS

cd "$work/list"
wine_start
status=0
HERE=$here PROGRAM="$program" LC_ALL=C.UTF-8 bash "$here/../support/with-xvfb.sh" bash ../screens.sh || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
[ "$(wc -l < MorvelinLijst.txt)" -eq 7 ] ||
  { tr -d '\r' < MorvelinLijst.txt; echo "FAIL: not 7 lines"; exit 1; }
head -n 1 MorvelinLijst.txt | cmp -s - <(printf '14.jun.24 (Koffie met caf\xe9) [0] 38 20 01\r\n') ||
  { od -c MorvelinLijst.txt | head; echo "FAIL: the first line changed"; exit 1; }
[ ! -e MorvelinLijst.bak ] || { echo "FAIL: the backup is still there after the last copy ended"; exit 1; }
echo "two copies under Wine passed"
