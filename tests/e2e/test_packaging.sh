#!/usr/bin/env bash
# Desktop integration and the Debian package, checked from the build folder
# of the given program:
#  - the menu entry and the AppStream metadata pass their validators;
#  - `cmake --install` into a DESTDIR puts every file where the desktop
#    looks for it, icons in the size their folder promises;
#  - the launcher enters $HOME before it starts the program, also when it
#    is reached through a symlink, and still starts it when $HOME is gone;
#  - scripts/build-package.sh makes a package with the right fields, the
#    same files, and Depends computed from the program's libraries;
#  - lintian finds no error and no warning in it, the installed program is
#    hardened and carries no RUNPATH, and the manual pages read cleanly;
#  - the packaged launcher starts the packaged program also when called by
#    a relative path;
#  - every caption fits its control with only the fonts a system installed
#    without Recommends has: the package's own font Depends and DejaVu.
# The package is built in <build>/package; a second run only repacks.
set -euo pipefail
program=$(readlink -f "$1")
build=$(dirname "$program")
root=$(cd "$(dirname "$0")/../.." && pwd)
app_id=org.morvelin.Quendrik
package=morvelin-quendrik

for tool in desktop-file-validate appstreamcli cmake cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Every file the install must produce, relative to the prefix.
expected=(
  games/MorvelinLumivark
  games/$package
  share/man/man6/MorvelinLumivark.6.gz
  share/man/man6/$package.6.gz
  share/man/nl/man6/MorvelinLumivark.6.gz
  share/man/nl/man6/$package.6.gz
  share/doc/$package/changelog.Debian.gz
  share/lintian/overrides/$package
  share/applications/$app_id.desktop
  share/metainfo/$app_id.metainfo.xml
  share/icons/hicolor/scalable/apps/$app_id.svg
  share/doc/$package/copyright
)
for size in 16 32 48 64 128 256; do
  expected+=(share/icons/hicolor/${size}x${size}/apps/$app_id.png)
done

# Width and height from a PNG's IHDR chunk, as "WxH".
png_size() {
  local w h
  w=$(od -An -t u1 -j 16 -N 4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  h=$(od -An -t u1 -j 20 -N 4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  echo "${w}x${h}"
}

echo "== validators on the sources"
desktop-file-validate "$root/packaging/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/packaging/$app_id.metainfo.xml" || fail "appstreamcli validate"

if [ -x "$build/packaging/icon-render/icon-render" ]; then
  echo "== committed PNGs against the SVG"
  "$build/packaging/icon-render/icon-render" --check \
    "$root/packaging/$app_id.svg" "$root/packaging/icons" || fail "PNG icons are stale"
fi

echo "== cmake --install into a DESTDIR"
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$work/install.log" \
  || { cat "$work/install.log"; fail "cmake --install"; }
for file in "${expected[@]}"; do
  [ -f "$stage/usr/$file" ] || fail "not installed: /usr/$file"
done
for file in games/MorvelinLumivark games/$package; do
  [ -x "$stage/usr/$file" ] || fail "not executable: /usr/$file"
done
for size in 16 32 48 64 128 256; do
  png="$stage/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -f "$png" ] && [ "$(png_size "$png")" != "${size}x${size}" ] \
    && fail "$png is $(png_size "$png"), not ${size}x${size}"
done
desktop="$stage/usr/share/applications/$app_id.desktop"
if [ -f "$desktop" ]; then
  # The entry must name what the install actually put there.
  exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$stage/usr/games/$exec_cmd" ] || fail "Exec=$exec_cmd is not an installed program"
  grep -qx "Icon=$app_id" "$desktop" || fail "Icon= is not $app_id"
  grep -qx 'Categories=Game;CardGame;' "$desktop" || fail "Categories= changed"
  for key in Name Comment; do
    grep -q "^$key=" "$desktop" && grep -q "^$key\[nl\]=" "$desktop" \
      || fail "$key lacks its English or Dutch text"
  done
fi
# Also finds a metainfo whose launchable names a desktop file that is not there.
appstreamcli validate-tree --no-net "$stage" || fail "appstreamcli validate-tree"

echo "== the launcher starts the program in the home folder"
# A stand-in program beside the installed launcher reports where it runs.
bindir="$work/launcher/bin"
mkdir -p "$bindir" "$work/home" "$work/elsewhere" "$work/links"
cp "$stage/usr/games/$package" "$bindir/"
cat >"$bindir/MorvelinLumivark" <<'STUB'
#!/bin/sh
echo "$(pwd)|$*"
STUB
chmod +x "$bindir/MorvelinLumivark"
ln -s "$bindir/$package" "$work/links/$package"
home=$(cd "$work/home" && pwd -P)
elsewhere=$(cd "$work/elsewhere" && pwd -P)
out=$(cd "$work/elsewhere" && HOME="$home" "$bindir/$package") || true
[ "$out" = "$home|" ] || fail "launcher ran the program as '$out', expected '$home|'"
out=$(cd "$work/elsewhere" && HOME="$home" "$work/links/$package" a "b c") || true
[ "$out" = "$home|a b c" ] || fail "launcher through a symlink gave '$out'"
out=$(cd "$work/elsewhere" && HOME="$work/missing" "$bindir/$package" 2>"$work/warn") || true
[ "$out" = "$elsewhere|" ] || fail "with no home folder the launcher gave '$out'"
grep -q 'home folder' "$work/warn" || fail "no warning when the home folder is missing"
out=$(cd "$bindir" && HOME="$home" ./$package x 2>&1) || true
[ "$out" = "$home|x" ] || fail "launcher called as ./$package gave '$out'"

echo "== the Debian package (scripts/build-package.sh)"
started=$SECONDS
deb=$(bash "$root/scripts/build-package.sh" "$build/package" | tail -n 1) || deb=
echo "package built in $((SECONDS - started)) s"
# Flags that name the caller's folder would differ between this test and
# scripts/build-and-test.sh, and each would compile the package anew.
grep -q -- "^CMAKE_CXX_FLAGS:STRING=.*-ffile-prefix-map=$root=\\. " "$build/package/CMakeCache.txt" \
  || fail "the package's flags do not map the source folder: $(grep '^CMAKE_CXX_FLAGS:' "$build/package/CMakeCache.txt")"
if [ ! -f "$deb" ]; then
  fail "scripts/build-package.sh made no package"
else
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  field() { dpkg-deb -f "$deb" "$1"; }
  [ "$(field Package)" = "$package" ] || fail "Package: $(field Package)"
  [ "$(field Version)" = "$version-1" ] || fail "Version: $(field Version), project is $version"
  [ "$(field Section)" = games ] || fail "Section: $(field Section)"
  [ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
  [[ "$(field Maintainer)" =~ ^The\ Quendrik\ developers\ \<.+@morvelin\.example\.org\>$ ]] \
    || fail "Maintainer: $(field Maintainer)"
  depends=$(field Depends)
  echo "Depends: $depends"
  for dep in libqt6widgets6 libqt6gui6 libqt6core6 libturbojpeg0 \
             hicolor-icon-theme fonts-liberation2 fonts-wine; do
    [[ ",$depends," =~ [,\ ]$dep[\ ,] ]] || fail "Depends lacks $dep"
  done
  [[ ",$depends," =~ [,\ ]qt6-translations-l10n[\ ,] ]] || fail "Depends lacks qt6-translations-l10n"
  dpkg-deb -c "$deb" >"$work/listing"
  awk '{print ($(NF-1) == "->") ? $(NF-2) : $NF}' "$work/listing" >"$work/contents"
  for file in "${expected[@]}"; do
    grep -qx "\./usr/$file" "$work/contents" || fail "not in the package: /usr/$file"
  done
  outside=$(grep -v '^\./usr/' "$work/contents" | grep -vx '\./' || true)
  [ -z "$outside" ] || fail "package installs outside /usr: $outside"
  grep -q "^-rwxr-xr-x .* \./usr/games/$package$" "$work/listing" \
    || fail "the launcher is not executable in the package"

  root_fs="$work/root"
  dpkg-deb -x "$deb" "$root_fs"
  installed="$root_fs/usr/games/MorvelinLumivark"

  echo "== no RUNPATH in the installed program"
  if readelf -d "$installed" | grep -E 'RPATH|RUNPATH'; then
    fail "the installed program carries a search path for libraries"
  fi

  if command -v lintian >/dev/null; then
    echo "== lintian"
    lintian -EvIL +pedantic --color never "$deb" 2>&1 | grep -v 'root privileges' | tee "$work/lintian.log" || true
    ! grep -qE '^[EW]: ' "$work/lintian.log" || fail "lintian reports errors or warnings"
  else
    echo "(lintian is not installed: package not linted)"
  fi

  if command -v hardening-check >/dev/null; then
    echo "== hardening-check"
    # Debian 12's start files carry no control-flow marks, so no program
    # linked there passes that item; and the program's memcpy calls all have
    # sizes known only at run time, which FORTIFY leaves to the library:
    # whether FORTIFY is on is checked on the compiler flags instead.
    hardening-check --nocfprotection --nofortify "$installed" || fail "hardening-check"
    grep -q '^CMAKE_CXX_FLAGS:.*-D_FORTIFY_SOURCE=[23]' "$build/package/CMakeCache.txt" \
      || fail "the package is built without _FORTIFY_SOURCE"
  else
    echo "(hardening-check is not installed: hardening not checked)"
  fi

  echo "== manual pages"
  for page in man6/MorvelinLumivark.6.gz nl/man6/MorvelinLumivark.6.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root_fs/usr/share/man/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
  done
  # The launcher's name leads to the same page.
  for name in MorvelinLumivark $package; do
    found=$(LC_ALL=C.UTF-8 man -M "$root_fs/usr/share/man" -w "$name" 2>/dev/null) || found=
    [[ "$found" == */man6/MorvelinLumivark.6.gz ]] || fail "man $name finds '$found'"
  done

  echo "== the packaged launcher, called by a relative path"
  # The real program on the offscreen platform: still running after two
  # seconds means it was found, its libraries loaded and its window made.
  status=0
  (cd "$root_fs/usr/games" && HOME="$home" QT_QPA_PLATFORM=offscreen \
     timeout 2 ./$package >"$work/run.log" 2>&1) || status=$?
  [ "$status" -eq 124 ] || { cat "$work/run.log"; fail "./$package ended with status $status"; }

  echo "== every caption fits, with the fonts the package depends on"
  captions="$build/tests/test_captions_fit"
  if [ ! -x "$captions" ]; then
    fail "$captions is not built"
  else
    # A font setup as on a system installed without Recommends: DejaVu,
    # which fontconfig itself brings, and the font packages in Depends,
    # in so far as they lie where fontconfig looks (the program adds Wine's
    # Tahoma itself).
    fonts_conf="$work/fonts.conf"
    {
      echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
      echo '<dir>/usr/share/fonts/truetype/dejavu</dir>'
      for font_package in $(tr ',' '\n' <<<"$depends" | sed -n 's/^ *\(fonts-[^ ]*\).*/\1/p'); do
        dpkg-query -W "$font_package" >/dev/null 2>&1 || fail "$font_package is not installed here"
        { dpkg -L "$font_package" 2>/dev/null || true; } | { grep -E '^/usr/share/fonts/.*\.(ttf|otf)$' || true; } \
          | xargs -r -n1 dirname | sort -u | sed 's|.*|<dir>&</dir>|'
      done
      echo "<cachedir>$work/fontcache</cachedir>"
      echo '<include ignore_missing="yes">/etc/fonts/conf.d</include>'
      echo '</fontconfig>'
    } >"$fonts_conf"
    (cd "$work" && HOME="$home" FONTCONFIG_FILE="$fonts_conf" QT_QPA_PLATFORM=offscreen \
       LC_ALL=C.UTF-8 "$captions") >"$work/captions.log" 2>&1 \
      || { cat "$work/captions.log"; fail "captions do not fit with the package's fonts"; }
    grep -e ' -> ' "$work/captions.log" || true
  fi
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "OK"
