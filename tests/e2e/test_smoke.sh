#!/usr/bin/env bash
# The real program under Xvfb: it starts in a folder holding a list and a
# backup, shows its main window, ends on Esc with status 0, and leaves the
# list while the backup is gone.
set -euo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf '14.jun.24 (Harten Vrouw,Klaver Zeven,Ruiten Aas) [0] 38 20 01\r\n' > MorvelinLijst.txt
cp MorvelinLijst.txt MorvelinLijst.bak

cat > drive.sh <<'DRIVE'
set -u
"$PROGRAM" > program.log 2>&1 &
pid=$!
window=""
for _ in $(seq 1 300); do
  window=$(xdotool search --onlyvisible --name '^Quendrik vs 8\.5$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then echo "main window never appeared"; kill "$pid"; exit 1; fi
# No window manager runs here: give the window the focus ourselves (it may
# not take it at once on a busy machine), then type through XTEST like a
# real keyboard.
for _ in $(seq 1 100); do
  xdotool windowfocus --sync "$window" 2>/dev/null && break
  sleep 0.1
done
sleep 0.3
xdotool key Escape
for _ in $(seq 1 150); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "program did not end on Esc"; kill "$pid"; exit 1; fi
wait "$pid"
DRIVE
status=0
PROGRAM="$program" QT_QPA_PLATFORM=xcb bash "$here/../support/with-xvfb.sh" bash drive.sh || status=$?
cat program.log 2>/dev/null || true
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
[ ! -e MorvelinLijst.bak ] || { echo "FAIL: the backup is still there"; exit 1; }
[ -s MorvelinLijst.txt ] || { echo "FAIL: the list is gone"; exit 1; }
echo "smoke test passed"
