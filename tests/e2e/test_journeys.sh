#!/usr/bin/env bash
# The everyday journeys, in one run of the real program under Xvfb, typed
# and clicked through XTEST like a real keyboard and mouse:
#  1. choose cards 1, 2, 4 by typing "01", "02", "04" in the three card
#     choosers (three different cards, so that every position of the
#     pyramid holds another card than its neighbours),
#     moving between them with Right; the deck stays "Speelkaarten";
#  2. "10x > Klembord" puts the exact ten-card reading on the clipboard;
#  3. "Bewaren" asks for a comment, and the list file (created by this first
#     save) gets one line with the date, the comment and the spread, the
#     backup the same line;
#  4. after another card is chosen, picking the saved line in the list
#     window with "Kies" brings cards 1, 2, 4 back;
#  5. Esc in the main window, with the list window still open, ends the
#     program with status 0, removes the backup and leaves the list as saved.
set -euo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cat > drive.sh <<'DRIVE'
set -u
comment="Werk en liefde deze winter"
CR=$'\r'
today=$(date +%-d-%-m-%Y)
# The exact ten-card text of cards 1, 2, 4 in "Speelkaarten": names, then
# keywords, laid out like the pyramid, every line ended by a lone CR.
# Card 4 is 1 + 2 + 4 = 7; the second row 1 + 2 = 3, 2 + 4 = 6, 4 + 7 = 11;
# the third 3 + 6 = 9, 6 + 11 = 17; the last 9 + 17 = 26. The pips
# 1 2 4 7 3 6 0 9 4 0 add up to 36, the Magic Card Harten Tien.
printf '%s\r' "Mijn kaartjes van $today: " \
  " Ruiten Aas + Ruiten Twee + Ruiten Vier = Ruiten Zeven" \
  " Ruiten Drie - Ruiten Zes - Ruiten Boer" \
  " Ruiten Negen - Klaver Vier - Klaver Heer" \
  " MagicCard: Harten Tien" "" \
  " Kamer + Brief/Geheim + Valsheid = Geld" \
  " Geschenk - Gedachten - Boodschapper" \
  " Verrassing - Standvastigheid - Weldoener" \
  " MagicCard: Feest" "" > expected.txt

"$PROGRAM" > program.log 2>&1 &
pid=$!
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; exit 1; }

# Runs the command every 0.1 s until it succeeds, at most $1 tries.
poll() {
  local tries=$1; shift
  for _ in $(seq 1 "$tries"); do "$@" && return 0; sleep 0.1; done
  return 1
}
find_window() {  # a visible window whose title matches $1, into $found
  found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$found" ]
}
clipboard_is() { timeout 2 xclip -o -selection clipboard > clip.txt 2>/dev/null && cmp -s clip.txt "$1"; }
clipboard_has() { timeout 2 xclip -o -selection clipboard 2>/dev/null | tr '\r' '\n' | grep -qxF -- "$1"; }
# No window manager runs here: give a window the keyboard focus ourselves.
focus() { xdotool windowfocus --sync "$1"; }
click() { xdotool mousemove --sync --window "$1" "$2" "$3" click 1; }
# Centres of the controls, in client coordinates of their window.
chooser1=(60 18); openLijst=(60 568); bewaren=(60 598); tenToClipboard=(391 639)
firstRow=(100 48); kies=(315 544)

poll 100 find_window '^Quendrik vs 8\.5$' || fail "main window never appeared"
main=$found

# 1. The deck chooser has the focus after the start; Right leads to card
# chooser 1, and on around the ring.
focus "$main"
for card in 01 02 04; do
  xdotool key --delay 30 Right ctrl+a
  xdotool type --delay 30 "$card"
done

# 2.
click "$main" "${tenToClipboard[@]}"
if ! poll 50 clipboard_is expected.txt; then
  echo "--- expected (CR shown as newline)"; tr '\r' '\n' < expected.txt
  echo "--- clipboard"; tr '\r' '\n' < clip.txt
  fail "the ten-card text of cards 1, 2, 4 is not on the clipboard"
fi

# 3.
click "$main" "${bewaren[@]}"
poll 50 find_window '^Bewaren in MorvelinLijst\.txt\?$' || fail "no comment dialog after Bewaren"
focus "$found"
xdotool type --delay 20 "$comment"
xdotool key Return
poll 50 test -s MorvelinLijst.txt || fail "Bewaren wrote no MorvelinLijst.txt"
poll 20 test -s MorvelinLijst.bak || fail "Bewaren wrote no MorvelinLijst.bak"
date_pattern="^$(date +%d)\\.[A-Za-z]{3}\\.$(date +%y) "
line_ok() {
  [ "$(wc -l < MorvelinLijst.txt)" -eq 1 ] &&
    LC_ALL=C grep -qE "$date_pattern\\($comment\\) \\[0\\] 01 02 04$CR\$" MorvelinLijst.txt
}
poll 20 line_ok || { od -c MorvelinLijst.txt | head; fail "the saved line is not '<dd.mmm.yy> ($comment) [0] 01 02 04' CR LF"; }
cmp -s MorvelinLijst.txt MorvelinLijst.bak || fail "the backup differs from the list after the first save"
cp MorvelinLijst.txt saved.txt

# 4. Another card first, seen on the clipboard, so that the reopening has
# something to undo.
focus "$main"
click "$main" "${chooser1[@]}"
xdotool key ctrl+a
xdotool type --delay 30 05
click "$main" "${tenToClipboard[@]}"
poll 50 clipboard_has " Ruiten Vijf + Ruiten Twee + Ruiten Vier = Ruiten Boer" ||
  fail "typing 05 in card chooser 1 did not give cards 5, 2, 4"
click "$main" "${openLijst[@]}"
poll 50 find_window '^MorvelinLijst\.txt$' || fail "no list window after Open Lijst"
list=$found
click "$list" "${firstRow[@]}"
click "$list" "${kies[@]}"
focus "$main"
click "$main" "${tenToClipboard[@]}"
if ! poll 50 clipboard_is expected.txt; then
  echo "--- clipboard"; tr '\r' '\n' < clip.txt
  fail "Kies on the saved line did not bring cards 1, 2, 4 back"
fi

# 5.
focus "$main"
xdotool key Escape
poll 50 eval '! kill -0 "$pid" 2>/dev/null' || fail "program did not end on Esc"
wait "$pid"
DRIVE

status=0
start=$SECONDS
PROGRAM="$program" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
  bash "$here/../support/with-xvfb.sh" bash drive.sh || status=$?
cat program.log 2>/dev/null || true
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
[ ! -e MorvelinLijst.bak ] || { echo "FAIL: the backup is still there after Esc"; exit 1; }
cmp -s MorvelinLijst.txt saved.txt || { echo "FAIL: the list is gone or changed after Esc"; exit 1; }
echo "journeys passed in $((SECONDS - start)) s"
