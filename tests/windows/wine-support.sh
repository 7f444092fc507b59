# Sourced by the tests of the real Windows program: a Wine prefix of the
# test's own, copied from the build's fresh one (a fraction of a second: it
# is mostly links), so that nothing one test installs or leaves running is
# seen by another, and Wine's own processes ended with the test.
# Usage: . wine-support.sh TEMPLATE_PREFIX WORK_FOLDER

wine_template=$1
[ -d "$wine_template/drive_c" ] ||
  { echo "FAIL: no Wine prefix at $wine_template (scripts/windows/wine-prefix.sh makes it)"; exit 1; }
cp -a "$wine_template" "$2/wine"
# The program shows its windows on the X server the test starts, whatever
# platform the core tests around it were given.
unset QT_QPA_PLATFORM
for _var in $(compgen -e | grep '^WINEQT_' || true); do unset "$_var"; done
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/windows/wine-env.sh" "$2/wine"
# Windows user folders of the prefix, as Unix paths.
# The user's own folder of the prefix (Wine names it after the Unix user).
wine_user_dir=$WINEPREFIX/drive_c/users/$(id -un)

# Starts the prefix's server and Wine's services first, with their output on
# /dev/null: started by the program under test, they would keep its output
# pipe open long after it ended, and the test would wait for them.
wine_start() {
  /usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1
}
wine_stop() {
  /usr/lib/wine/wineserver64 -k 2>/dev/null || true
}
