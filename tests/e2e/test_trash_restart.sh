#!/usr/bin/env bash
# The misclick that used to cost a whole journal, in the real program under
# Xvfb, typed and clicked through XTEST: "Wis Lijst", Esc in the list, Esc
# in the main window (the run ends and the backup goes), then a new start.
# Every line is still in the trash and in the day's copy, and "Prullenbak"
# (Ctrl+Z in the list) with Ctrl+A, Tab and Space puts them all back.
set -euo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cat > drive.sh <<'DRIVE'
set -u
CR=$'\r'
journal=("02.jan.24 (Komt de nieuwe baan er?) [0] 38 20 01"
  "15.mrt.24 (Hoe verloopt de verhuizing?) [1] 05 13 52"
  "30.sep.24 (Reis naar het zuiden) [3] 12 40 27")
printf '%s\r\n' "${journal[@]}" > MorvelinLijst.txt
trash=MorvelinLijst.prullenbak.txt
copy="MorvelinLijst-kopieën/$(date +%F).txt"

fail() { echo "FAIL: $*"; for f in MorvelinLijst.txt "$trash"; do
  echo "--- $f"; tr -d '\r' < "$f" 2>/dev/null; done; kill "$run" 2>/dev/null; exit 1; }
. "$E2E_STEPS"
lines() { wc -l < "$1"; }
holds_every_line() {
  for line in "${journal[@]}"; do grep -qF -- "$line$CR" "$1" || return 1; done
}
openLijst=(60 568); wisLst=(45 20)

# The first run: the whole list cleared, and the run ended at once.
"$PROGRAM" > first.log 2>&1 &
run=$!
poll 100 find_window "$run" '^Quendrik vs 8\.5$' || fail "the program never showed its window"
main=$found
click "$main" "${openLijst[@]}"
poll 50 find_window "$run" '^MorvelinLijst\.txt$' || fail "no list window"
list=$found
click "$list" "${wisLst[@]}"
answer_ok "$run"
poll 30 eval '[ "$(lines MorvelinLijst.txt)" -eq 0 ]' || fail "Wis Lijst left lines"
focus "$list"; xdotool key Escape
poll 50 eval '! find_window "$run" "^MorvelinLijst\.txt\$"' || fail "Esc left the list open"
focus "$main"; xdotool key Escape
answer_ok "$run"  # the last change can no longer be undone with "Herstel"
poll 50 eval '! kill -0 "$run" 2>/dev/null' || fail "the program did not end on Esc"
[ ! -e MorvelinLijst.bak ] || fail "the backup outlived the run"
holds_every_line "$trash" || fail "the trash does not hold every line"
holds_every_line "$copy" || fail "the day's copy $copy does not hold every line"

# The next run: the lines come back from the trash.
"$PROGRAM" > second.log 2>&1 &
run=$!
poll 100 find_window "$run" '^Quendrik vs 8\.5$' || fail "the second run showed no window"
main=$found
click "$main" "${openLijst[@]}"
poll 50 find_window "$run" '^MorvelinLijst\.txt$' || fail "no list window in the second run"
list=$found
focus "$list"; xdotool key ctrl+z
poll 50 find_window "$run" '^Prullenbak$' || fail "Ctrl+Z opened no Prullenbak"
bin=$found
focus "$bin"; xdotool key ctrl+a Tab space
poll 30 holds_every_line MorvelinLijst.txt || fail "Terugzetten did not put every line back"
[ "$(lines MorvelinLijst.txt)" -eq 3 ] || fail "the list has $(lines MorvelinLijst.txt) lines, not 3"
[ "$(lines "$trash")" -eq 0 ] || fail "the lines put back are still in the trash"
focus "$bin"; xdotool key Escape
poll 50 eval '! find_window "$run" "^Prullenbak\$"' || fail "Esc left the Prullenbak open"
focus "$main"; xdotool key Escape
poll 50 eval '! kill -0 "$run" 2>/dev/null' || fail "the second run did not end on Esc"
holds_every_line MorvelinLijst.txt || fail "a line went at the end of the second run"
exit 0
DRIVE

status=0
start=$SECONDS
PROGRAM="$program" E2E_STEPS="$here/xdotool-steps.sh" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
  bash "$here/../support/with-xvfb.sh" bash drive.sh || status=$?
[ "$status" -eq 0 ] || { cat first.log second.log 2>/dev/null; echo "FAIL: exit status $status"; exit 1; }
echo "trash after a restart passed in $((SECONDS - start)) s"
