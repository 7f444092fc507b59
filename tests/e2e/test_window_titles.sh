#!/usr/bin/env bash
# The real program under Xvfb: every window the user opens carries exactly
# its own caption in the window manager's title, and the program presents
# itself to the task bar as "MorvelinLumivarken" by its window class.
set -euo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$program" ] || { echo "FAIL: no program at $1"; exit 1; }
for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cat > drive.sh <<'DRIVE'
set -u
"$PROGRAM" > program.log 2>&1 &
pid=$!
main=""
for _ in $(seq 1 300); do
  main=$(xdotool search --onlyvisible --pid "$pid" --class MorvelinLumivarken 2>/dev/null | head -n 1) && [ -n "$main" ] && break
  sleep 0.1
done
if [ -z "$main" ]; then echo "no window appeared"; kill "$pid"; exit 1; fi
for _ in $(seq 1 100); do
  xdotool windowfocus --sync "$main" 2>/dev/null && break
  sleep 0.1
done
sleep 0.3
# Space: the Magic Card window; Alt+O: the Orakel 1915 window; the "?" at
# the lower left of the ten-card view: the help window.
xdotool key space
sleep 0.3
xdotool windowfocus --sync "$main" 2>/dev/null
xdotool key alt+o
sleep 0.3
xdotool mousemove --window "$main" 30 655 click 1
sleep 1
for window in $(xdotool search --onlyvisible --pid "$pid" --class MorvelinLumivarken); do
  printf '%s\t%s\n' "$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')" \
    "$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p')"
done | sort > titles.txt
xdotool windowfocus --sync "$main" 2>/dev/null
xdotool key Escape
for _ in $(seq 1 150); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
DRIVE
status=0
PROGRAM="$program" QT_QPA_PLATFORM=xcb bash "$here/../support/with-xvfb.sh" bash drive.sh || status=$?
cat program.log 2>/dev/null || true
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
echo "windows seen:"
cat titles.txt
expected='Help Info	"MorvelinLumivark", "MorvelinLumivarken"
Magic Card	"MorvelinLumivark", "MorvelinLumivarken"
Orakel 1915	"MorvelinLumivark", "MorvelinLumivarken"
Quendrik vs 8.5	"MorvelinLumivark", "MorvelinLumivarken"'
[ "$(cat titles.txt)" = "$expected" ] || { echo "FAIL: expected"; echo "$expected"; exit 1; }
echo "window titles test passed"
