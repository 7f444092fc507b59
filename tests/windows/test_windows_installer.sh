#!/usr/bin/env bash
# The installer under Wine: it installs silently (/S) for all users into
# Program Files with a Start menu entry and a desktop shortcut; the Start
# menu entry, opened the way the shell opens it, starts the program in
# Documents\Quendrik, so that a spread saved with Ctrl+S lands there; Esc
# ends it; the silent uninstaller then removes the program, its folder and
# its shortcuts, and leaves the list alone. Then the same for one user.
# Usage: test_windows_installer.sh SETUP.exe WINE_PREFIX
set -euo pipefail
setup=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
[ -f "$setup" ] || { echo "FAIL: no installer $1 (scripts/build-windows.sh makes it)"; exit 1; }
work=$(mktemp -d)
trap 'wine_stop; rm -rf "$work"' EXIT
. "$here/wine-support.sh" "$2" "$work"
fail() { echo "FAIL: $*"; exit 1; }
drive_c=$WINEPREFIX/drive_c
installed=$drive_c/Program\ Files/Quendrik
menu_entry=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Quendrik.lnk
desktop_link=$drive_c/users/Public/Desktop/Quendrik.lnk
list_folder=$wine_user_dir/Documents/Quendrik

cd "$work"
wine_start
start=$SECONDS
/usr/lib/wine/wine64 "$setup" /S </dev/null >/dev/null 2>&1 || fail "the installer ended with status $?"
echo "installed in $((SECONDS - start)) s"
[ -f "$installed/MorvelinLumivark.exe" ] || fail "no MorvelinLumivark.exe in Program Files\\Quendrik"
for file in Qt6Core.dll Qt6Widgets.dll libturbojpeg.dll platforms/qwindows.dll \
            translations/qtbase_nl.qm Verwijderen.exe; do
  [ -f "$installed/$file" ] || fail "$file was not installed"
done
[ -f "$menu_entry" ] || fail "no Start menu entry"
[ -f "$desktop_link" ] || fail "no desktop shortcut"
[ -d "$list_folder" ] || fail "the installer did not make Documents\\Quendrik"
# Every other user gets the folder at the next logon, from Active Setup: as
# for a user who has none yet, the folder goes and the command comes back
# with it.
active_setup='[Software\\Microsoft\\Active Setup\\Installed Components\\Quendrik]'
timeout 60 /usr/lib/wine/wineserver64 -w || wine_stop
grep -A6 -F "$active_setup" "$WINEPREFIX/system.reg" | grep -qF 'MaakLijstmap.exe' ||
  fail "no Active Setup entry that makes the other users' list folder"
uninstall_key='[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quendrik]'
grep -A12 -F "$uninstall_key" "$WINEPREFIX/system.reg" | grep -qF '/AllUsers /S' ||
  fail "the program is not among all users' installed programs, with its silent uninstaller"
rmdir "$list_folder"
/usr/lib/wine/wine64 "$installed/MaakLijstmap.exe" </dev/null >/dev/null 2>&1 ||
  fail "MaakLijstmap.exe ended with status $?"
for _ in $(seq 1 50); do [ -d "$list_folder" ] && break; sleep 0.1; done
[ -d "$list_folder" ] || fail "MaakLijstmap.exe did not make Documents\\Quendrik"
# Wine's desktop process, started by the installer without a screen, would
# keep the program's windows off the screen of the next step: Wine starts
# anew there, as Windows would after a new logon.
wine_stop

cat > drive.sh <<'DRIVE'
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
focus() { poll 100 xdotool windowfocus --sync "$1" 2>/dev/null; sleep 0.3; }
# As the shell starts a Start menu entry: the link is resolved, with its
# working folder. start.exe returns at once; the program is found by its
# window.
/usr/lib/wine/wine64 start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Quendrik.lnk' \
  </dev/null >/dev/null 2>&1
poll 600 find_window '^Quendrik vs 8\.5$' || { echo "FAIL: the Start menu entry showed no main window"; exit 1; }
main=$found
focus "$main"
xdotool key ctrl+s
poll 100 find_window '^Bewaren in MorvelinLijst\.txt\?$' || { echo "FAIL: Ctrl+S asked for no comment"; exit 1; }
focus "$found"
xdotool key Return
poll 100 test -s "$LIST_FOLDER/MorvelinLijst.txt" ||
  { echo "FAIL: the saved spread is not in Documents\\Quendrik\\MorvelinLijst.txt"; find "$WINEPREFIX/drive_c" -name 'MorvelinLijst*'; exit 1; }
focus "$main"
xdotool key Escape
poll 150 eval '! xdotool search --onlyvisible --name "^Quendrik vs 8\\.5\$" >/dev/null 2>&1' ||
  { echo "FAIL: Esc did not end the program"; exit 1; }
DRIVE
LIST_FOLDER=$list_folder LC_ALL=C.UTF-8 bash "$here/../support/with-xvfb.sh" bash drive.sh ||
  fail "the program from the Start menu entry"
wine_stop
cp "$list_folder/MorvelinLijst.txt" saved.txt
[ ! -e "$list_folder/MorvelinLijst.bak" ] || fail "the program left its backup"

# The uninstaller copies itself away and returns at once; it is done when
# the program's folder is gone. (Wine writes the registry to its files when
# its server ends: hence the waits for it.)
/usr/lib/wine/wine64 "$installed/Verwijderen.exe" /AllUsers /S </dev/null >/dev/null 2>&1 ||
  fail "the uninstaller ended with status $?"
for _ in $(seq 1 300); do [ -e "$installed" ] || break; sleep 0.1; done
[ ! -e "$installed" ] || { find "$installed"; fail "the uninstaller left the program's folder"; }
[ ! -e "$menu_entry" ] || fail "the uninstaller left the Start menu entry"
[ ! -e "$desktop_link" ] || fail "the uninstaller left the desktop shortcut"
timeout 60 /usr/lib/wine/wineserver64 -w || wine_stop
! grep -qF "$active_setup" "$WINEPREFIX/system.reg" || fail "the uninstaller left the Active Setup entry"
! grep -qF "$uninstall_key" "$WINEPREFIX/system.reg" || fail "the uninstaller left its entry among the installed programs"
cmp -s saved.txt "$list_folder/MorvelinLijst.txt" || fail "the uninstaller touched the list"
# For one user (/CurrentUser): into the user's own programs folder, with
# the user's own Start menu entry, no Active Setup, and gone again with the
# uninstaller.
own=$wine_user_dir/AppData/Local/Programs/Quendrik
own_entry=$wine_user_dir/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Quendrik.lnk
/usr/lib/wine/wine64 "$setup" /S /CurrentUser </dev/null >/dev/null 2>&1 ||
  fail "the installer for one user ended with status $?"
[ -f "$own/MorvelinLumivark.exe" ] || fail "/CurrentUser did not install into AppData\\Local\\Programs\\Quendrik"
[ -f "$own_entry" ] || fail "/CurrentUser made no Start menu entry of the user's own"
[ ! -e "$installed" ] || fail "/CurrentUser installed into Program Files"
timeout 60 /usr/lib/wine/wineserver64 -w || wine_stop
! grep -qF "$active_setup" "$WINEPREFIX/system.reg" || fail "/CurrentUser wrote an Active Setup entry for all users"
grep -A12 -F "$uninstall_key" "$WINEPREFIX/user.reg" | grep -qF '/CurrentUser /S' ||
  fail "the program is not among the user's installed programs"
/usr/lib/wine/wine64 "$own/Verwijderen.exe" /CurrentUser /S </dev/null >/dev/null 2>&1 ||
  fail "the uninstaller for one user ended with status $?"
for _ in $(seq 1 300); do [ -e "$own" ] || break; sleep 0.1; done
[ ! -e "$own" ] || { find "$own"; fail "the uninstaller for one user left the program's folder"; }
[ ! -e "$own_entry" ] || fail "the uninstaller for one user left the Start menu entry"
cmp -s saved.txt "$list_folder/MorvelinLijst.txt" || fail "the uninstaller for one user touched the list"
timeout 60 /usr/lib/wine/wineserver64 -w || wine_stop
! grep -qF "$uninstall_key" "$WINEPREFIX/user.reg" || fail "the uninstaller for one user left its entry"
echo "installer test passed"
