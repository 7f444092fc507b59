#!/usr/bin/env bash
# The real program under Xvfb with accessibility on, read through AT-SPI in a
# private D-Bus session as a screen reader reads it (screen_reader.py): the
# names and descriptions of the main window, an Orakel 1915 page and the
# list window.
set -euo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done
# Debian's own Python, where python3-pyatspi lives (not one of a user's).
python=/usr/bin/python3
[ -x "$python" ] && "$python" -c 'import pyatspi' 2>/dev/null ||
  { echo "SKIP: python3-pyatspi is not installed"; exit 0; }
[ -x /usr/libexec/at-spi-bus-launcher ] ||
  { echo "SKIP: at-spi2-core is not installed"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf '%s\r\n' '14.jun.24 (Harten Vrouw,Klaver Zeven,Ruiten Aas) [0] 38 20 01' \
  '15.jun.24 (Werk) [2] 05 17 44' > MorvelinLijst.txt

cat > drive.sh <<'DRIVE'
set -u
"$PROGRAM" > program.log 2>&1 &
pid=$!
status=0
timeout 60 "$PYTHON" "$HERE/screen_reader.py" "$HERE/../../resources/oracle" || status=$?
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit "$status"
DRIVE
status=0
PROGRAM="$program" PYTHON="$python" HERE="$here" QT_QPA_PLATFORM=xcb \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 \
  bash "$here/../support/with-xvfb.sh" \
  dbus-run-session -- bash drive.sh 2> session.log || status=$?
[ "$status" -eq 0 ] || { cat session.log program.log 2>/dev/null; echo "FAIL: status $status"; exit 1; }
echo "screen reader test passed"
