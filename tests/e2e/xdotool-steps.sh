# The steps the end-to-end scripts drive the real program with under Xvfb,
# through XTEST (sourced by their drive scripts; `fail` is the caller's).

# Runs "$@" up to $1 times, a tenth of a second apart, until it succeeds.
poll() {
  local tries=$1; shift
  for _ in $(seq 1 "$tries"); do "$@" && return 0; sleep 0.1; done
  return 1
}
# A visible window of process $1 whose title matches $2, into $found.
find_window() {
  found=$(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n 1)
  [ -n "$found" ]
}
# No window manager runs here: raise the window and give it the focus.
focus() { xdotool windowraise "$1"; xdotool windowfocus --sync "$1"; }
click() { focus "$1"; xdotool mousemove --sync --window "$1" "$2" "$3" click 1; }
# Answers the question box of process $1 ("Lijst") with OK.
answer_ok() {
  poll 50 find_window "$1" '^Lijst$' || fail "no question box"
  focus "$found"; xdotool key Return
  poll 50 eval '! find_window "$1" "^Lijst\$"' || fail "the question box stayed"
}
