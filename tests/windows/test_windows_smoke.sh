#!/usr/bin/env bash
# The installed Windows program under Wine on Xvfb, beside the Linux program
# on the same screen, doing the same steps: it starts in a folder holding a
# list (with a Windows-1252 "é" in it), cards 1, 2, 4 are chosen by keys in
# the three card choosers, Ctrl+S saves the spread with a comment, and Esc
# ends it with status 0. The Windows program's window has its icon. Both programs must leave the list byte for byte
# alike (Windows-1252, CR LF) and no backup.
# Usage: test_windows_smoke.sh WINDOWS_PROGRAM.exe LINUX_PROGRAM WINE_PREFIX [SCREENSHOT.png]
# (the screenshot of the Windows program after its save needs xwd and netpbm)
set -euo pipefail
windows_program=$(readlink -f "$1")
linux_program=$(readlink -f "$2")
screenshot=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
[ -f "$windows_program" ] || { echo "FAIL: no $1 (scripts/build-windows.sh installs it)"; exit 1; }
[ -x "$linux_program" ] || { echo "FAIL: no Linux program at $2 to compare with"; exit 1; }
work=$(mktemp -d)
trap 'wine_stop; rm -rf "$work"' EXIT
. "$here/wine-support.sh" "$3" "$work"
mkdir "$work/linux" "$work/windows"
for side in linux windows; do
  printf '14.jun.24 (Koffie met caf\xe9) [0] 38 20 01\r\n' > "$work/$side/MorvelinLijst.txt"
done

cat > "$work/drive.sh" <<'DRIVE'
set -u
poll() {
  local tries=$1; shift
  for _ in $(seq 1 "$tries"); do "$@" && return 0; sleep 0.1; done
  return 1
}
find_window() {
  found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$found" ]
}
# No window manager runs here: the test gives the focus itself.
focus() {
  poll 100 xdotool windowfocus --sync "$1" 2>/dev/null
  sleep 0.3
}
lines() { wc -l < MorvelinLijst.txt; }

# One program through the steps, in the current folder: $1 is its name in
# the messages, the rest its command.
steps() {
  local name=$1; shift
  "$@" > program.log 2>&1 &
  local pid=$!
  fail() { echo "FAIL ($name): $*"; cat program.log; kill "$pid" 2>/dev/null; exit 1; }
  poll 600 find_window '^Quendrik vs 8\.5$' || fail "the main window never appeared"
  local main=$found
  # The icon of the window (the task bar's, Alt+Tab's): Wine hands the
  # one Windows would show on to X, or its own default icon. The program
  # sets it once the first frame is out.
  if [ "$name" = windows ]; then
    has_icon() {
      xprop -id "$main" -notype 32c _NET_WM_ICON 2>/dev/null |
        python3 "$HERE/icon_matches.py" "$HERE/../../packaging/icons/32.png" >/dev/null
    }
    poll 50 has_icon || fail "the main window does not show the program's icon"
  fi
  focus "$main"
  # The deck chooser has the focus after the start; Right leads to card
  # chooser 1 and on.
  for card in 01 02 04; do
    xdotool key --delay 50 Right ctrl+a
    xdotool type --delay 50 "$card"
  done
  xdotool key ctrl+s
  poll 100 find_window '^Bewaren in MorvelinLijst\.txt\?$' || fail "Ctrl+S asked for no comment"
  focus "$found"
  xdotool key ctrl+a
  xdotool type --delay 30 "Werk en liefde"
  xdotool key Return
  poll 100 eval '[ "$(lines)" -eq 2 ]' || fail "the saved spread is not in the list"
  if [ -n "$SCREENSHOT" ] && [ "$name" = windows ]; then
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$SCREENSHOT" 2>/dev/null || true
  fi
  focus "$main"
  xdotool key Escape
  poll 150 eval '! kill -0 "$pid" 2>/dev/null' || fail "Esc did not end the program"
  wait "$pid" || fail "the program ended with status $?"
}
(cd linux && QT_QPA_PLATFORM=xcb steps linux "$LINUX_PROGRAM") || exit 1
(cd windows && steps windows /usr/lib/wine/wine64 "$WINDOWS_PROGRAM") || exit 1
DRIVE

cd "$work"
wine_start
status=0
HERE=$here LINUX_PROGRAM="$linux_program" WINDOWS_PROGRAM="$windows_program" SCREENSHOT="$screenshot" \
  LC_ALL=C.UTF-8 bash "$here/../support/with-xvfb.sh" bash drive.sh || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
for side in linux windows; do
  [ ! -e "$side/MorvelinLijst.bak" ] || { echo "FAIL: the $side program left its backup"; exit 1; }
done
if ! cmp linux/MorvelinLijst.txt windows/MorvelinLijst.txt; then
  echo "--- Linux"; od -c linux/MorvelinLijst.txt
  echo "--- Windows"; od -c windows/MorvelinLijst.txt
  echo "FAIL: the Windows program wrote other bytes than the Linux program"
  exit 1
fi
grep -q $'(Koffie met caf\xe9) \\[0\\] 38 20 01\r$' windows/MorvelinLijst.txt ||
  { od -c windows/MorvelinLijst.txt; echo "FAIL: the first line did not stay as it was"; exit 1; }
grep -q $'(Werk en liefde) \\[0\\] 01 02 04\r$' windows/MorvelinLijst.txt ||
  { od -c windows/MorvelinLijst.txt; echo "FAIL: the saved line is not '(Werk en liefde) [0] 01 02 04' CR LF"; exit 1; }
echo "Windows smoke test passed"
