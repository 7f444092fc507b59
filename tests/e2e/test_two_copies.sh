#!/usr/bin/env bash
# Two copies of the real program on one list, under Xvfb, clicked and typed
# through XTEST like a real keyboard and mouse. Copy A has its list window
# open while copy B saves a spread; A then deletes, edits, clears and
# restores lines, and B ends while A still needs the backup. Afterwards no
# line is lost: B's spread is in the list and in the backup after each of
# A's changes, "Herstel" in A brings back what A deleted although B ended,
# and the last copy to end removes the backup.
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
printf '%s\r\n' "02.jan.24 (Komt de nieuwe baan er?) [0] 38 20 01" \
  "15.mrt.24 (Hoe verloopt de verhuizing?) [1] 05 13 52" \
  "30.sep.24 (Reis naar het zuiden) [3] 12 40 27" > MorvelinLijst.txt

"$PROGRAM" > a.log 2>&1 &
a=$!
"$PROGRAM" > b.log 2>&1 &
b=$!
fail() { echo "FAIL: $*"; for f in MorvelinLijst.txt MorvelinLijst.bak; do
  echo "--- $f"; tr -d '\r' < "$f" 2>/dev/null; done; kill "$a" "$b" 2>/dev/null; exit 1; }
. "$E2E_STEPS"
has() { grep -qF -- "$2$CR" "$1"; }
lines() { wc -l < "$1"; }

# Client coordinates of the controls.
openLijst=(60 568); bewaren=(60 598)
row0=(100 48); wisLst=(45 20); wisSel=(53 544); herstel=(139 544); bewerk=(227 544)

poll 100 find_window "$a" '^Quendrik vs 8\.5$' || fail "copy A never showed its window"
mainA=$found
poll 100 find_window "$b" '^Quendrik vs 8\.5$' || fail "copy B never showed its window"
mainB=$found

# A opens its list window.
click "$mainA" "${openLijst[@]}"
poll 50 find_window "$a" '^MorvelinLijst\.txt$' || fail "A shows no list window"
listA=$found

# B saves a spread while A's list is open.
click "$mainB" "${bewaren[@]}"
poll 50 find_window "$b" '^Bewaren in MorvelinLijst\.txt\?$' || fail "B asks no comment"
focus "$found"
xdotool key ctrl+a; xdotool type --delay 20 "VAN-B"; xdotool key Return
vanB=$(poll 50 grep -m1 -F "(VAN-B)" MorvelinLijst.txt) || fail "B's save is not in the list"
vanB=${vanB%$CR}

# 1. A deletes its first line ("Wis Selectie").
click "$listA" "${row0[@]}"
click "$listA" "${wisSel[@]}"
answer_ok "$a"
poll 30 eval '! grep -qF "Komt de nieuwe baan er?" MorvelinLijst.txt' ||
  fail "Wis Selectie did not remove the line"
has MorvelinLijst.txt "$vanB" || fail "Wis Selectie in A removed B's line from the list"
has MorvelinLijst.bak "$vanB" || fail "Wis Selectie in A wrote a backup without B's line"
[ "$(lines MorvelinLijst.txt)" -eq 3 ] || fail "Wis Selectie left $(lines MorvelinLijst.txt) lines, not 3"

# 2. B ends while A may still need the backup, then A restores.
focus "$mainB"; xdotool key Escape
poll 50 eval '! kill -0 "$b" 2>/dev/null' || fail "B did not end on Esc"
[ -e MorvelinLijst.bak ] || fail "B's end removed the backup that A needs"
click "$listA" "${herstel[@]}"
answer_ok "$a"
poll 30 grep -qF "Komt de nieuwe baan er?" MorvelinLijst.txt ||
  fail "Herstel in A did not bring the deleted line back"
has MorvelinLijst.txt "$vanB" || fail "Herstel in A lost B's line"
[ "$(lines MorvelinLijst.txt)" -eq 4 ] || fail "Herstel gave $(lines MorvelinLijst.txt) lines, not 4"

# 3. A edits the first line's comment ("Bewerk Opm." + OK).
click "$listA" "${row0[@]}"
click "$listA" "${bewerk[@]}"
poll 50 find_window "$a" '^Bewerk Selectie:$' || fail "A asks no comment for Bewerk Opm."
focus "$found"
xdotool key ctrl+a; xdotool type --delay 20 "Bewerkt in A"; xdotool key Return
poll 30 grep -qF "(Bewerkt in A)" MorvelinLijst.txt || fail "Bewerk Opm. changed nothing"
has MorvelinLijst.txt "$vanB" || fail "Bewerk Opm. in A lost B's line"
has MorvelinLijst.bak "$vanB" || fail "Bewerk Opm. in A wrote a backup without B's line"

# 4. "Wis Lijst" and "Herstel" give every line back, B's too.
click "$listA" "${wisLst[@]}"
answer_ok "$a"
poll 30 eval '[ "$(lines MorvelinLijst.txt)" -eq 0 ]' || fail "Wis Lijst left lines"
click "$listA" "${herstel[@]}"
answer_ok "$a"
poll 30 eval '[ "$(lines MorvelinLijst.txt)" -eq 4 ]' || fail "Herstel after Wis Lijst"
has MorvelinLijst.txt "$vanB" || fail "Wis Lijst + Herstel in A lost B's line"

# The last copy to end removes the backup and leaves no lock behind.
focus "$mainA"; xdotool key Escape
poll 50 eval '! kill -0 "$a" 2>/dev/null' || fail "A did not end on Esc"
[ ! -e MorvelinLijst.bak ] || fail "the backup is still there after the last copy ended"
ls | grep -q '\.lock$' && fail "a lock file was left behind"
exit 0
DRIVE

status=0
start=$SECONDS
PROGRAM="$program" E2E_STEPS="$here/xdotool-steps.sh" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
  bash "$here/../support/with-xvfb.sh" bash drive.sh || status=$?
[ "$status" -eq 0 ] || { cat a.log b.log 2>/dev/null; echo "FAIL: exit status $status"; exit 1; }
echo "two copies passed in $((SECONDS - start)) s"
