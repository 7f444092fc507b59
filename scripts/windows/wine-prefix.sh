#!/usr/bin/env bash
# Makes the Wine prefix (a private C: drive and registry) that the Windows
# tests run in, in PREFIX_FOLDER, made anew each time.
#  - No Mono or Gecko (nothing here uses .NET or HTML), no menu or desktop
#    files in the real home folder (winemenubuilder off), and the user's
#    Documents, Desktop and the like as real folders inside the prefix, not
#    links to the home folder: the tests write there.
#  - Fonts: Debian's Wine does not find the fonts of fonts-wine (Tahoma,
#    MS Sans Serif) where they are installed, so they are copied into
#    C:\windows\Fonts; Arial, Times New Roman and Courier New are taken by
#    Liberation, which has their metrics, through Wine's font replacements.
# Usage: wine-prefix.sh PREFIX_FOLDER
set -euo pipefail
prefix=$(realpath -m "${1:?usage: $0 PREFIX_FOLDER}")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh" "$prefix"
rm -rf "$prefix"
mkdir -p "$prefix"
wineboot -i >/dev/null 2>&1
wineserver -w
users=$prefix/drive_c/users
for user in "$users"/*; do
  for folder in "$user"/*; do
    if [ -L "$folder" ]; then rm "$folder"; mkdir "$folder"; fi
  done
done
cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/"
cat > "$prefix/drive_c/fonts.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"
REG
wine64 regedit /S 'C:\fonts.reg' >/dev/null 2>&1
wineserver -w
rm "$prefix/drive_c/fonts.reg"
grep -q '"Arial"="Liberation Sans"' "$prefix/user.reg" ||
  { echo "the font replacements did not reach the registry" >&2; exit 1; }
