#!/usr/bin/env bash
# Desktop integration and the Debian package, checked from the build folder
# of the given program:
#  - the menu entry and the AppStream metadata pass their validators;
#  - `cmake --install` into a DESTDIR puts every file where the desktop
#    looks for it, icons in the size their folder promises;
#  - the launcher enters $HOME before it starts the program, also when it
#    is reached through a symlink, and still starts it when $HOME is gone;
#  - `cpack -G DEB` makes a package with the right fields, the same files,
#    and Depends computed from the program's libraries.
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
  bin/MorvelinLumivark
  bin/$package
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
for file in bin/MorvelinLumivark bin/$package; do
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
  [ -x "$stage/usr/bin/$exec_cmd" ] || fail "Exec=$exec_cmd is not an installed program"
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
cp "$stage/usr/bin/$package" "$bindir/"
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

echo "== cpack -G DEB"
# Packs the files as built. cpack's own route first runs the build's
# `preinstall` target, which builds every target of the tree; the install
# script route below runs the same install rules and the same DEB settings
# without that build (the prefix is the DEB generator's default, /usr).
debdir="$work/deb"
(cd "$build" && cpack -G DEB -B "$debdir" \
   -D CPACK_INSTALL_CMAKE_PROJECTS= \
   -D CPACK_INSTALL_SCRIPTS="$build/cmake_install.cmake" \
   -D CPACK_INSTALL_PREFIX=/usr \
   -D CMAKE_INSTALL_DO_STRIP=1) >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack"; }
debs=("$debdir"/*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  cat "$work/cpack.log"
  fail "expected one .deb in $debdir"
else
  deb=${debs[0]}
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  field() { dpkg-deb -f "$deb" "$1"; }
  [ "$(field Package)" = "$package" ] || fail "Package: $(field Package)"
  [ "$(field Version)" = "$version-1" ] || fail "Version: $(field Version), project is $version"
  [ "$(field Section)" = games ] || fail "Section: $(field Section)"
  [ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
  [[ "$(field Maintainer)" =~ ^The\ Quendrik\ developers\ \<.+@.+\>$ ]] || fail "Maintainer: $(field Maintainer)"
  depends=$(field Depends)
  echo "Depends: $depends"
  for lib in libqt6widgets6 libqt6gui6 libqt6core6 libturbojpeg0; do
    [[ ",$depends," =~ [,\ ]$lib[\ ,] ]] || fail "Depends lacks $lib"
  done
  [[ ",$depends," =~ [,\ ]qt6-translations-l10n[\ ,] ]] || fail "Depends lacks qt6-translations-l10n"
  dpkg-deb -c "$deb" >"$work/listing"
  awk '{print $NF}' "$work/listing" >"$work/contents"
  for file in "${expected[@]}"; do
    grep -qx "\./usr/$file" "$work/contents" || fail "not in the package: /usr/$file"
  done
  outside=$(grep -v '^\./usr/' "$work/contents" | grep -vx '\./' || true)
  [ -z "$outside" ] || fail "package installs outside /usr: $outside"
  grep -q "^-rwxr-xr-x .* \./usr/bin/$package$" "$work/listing" \
    || fail "the launcher is not executable in the package"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "OK"
