#!/usr/bin/env bash
# The Windows program, built on Debian 12 (as root) from Debian's own
# sources: installs what it needs, builds Qt and libjpeg-turbo for Windows
# once into the cache, builds the program, and writes into BUILD_FOLDER
#   Quendrik-8.5-setup.exe   the installer
#   Quendrik-8.5-windows.zip the same files, to unpack anywhere
# Usage: build-windows.sh [BUILD_FOLDER]     (default: build-windows)
# MORVELIN_WINDOWS_CACHE is the cache folder (default
# /var/cache/morvelin-windows); JOBS the parallel jobs (default: all cores).
# A prebuilt Qt archive in ../shared/windows beside the repository, with the
# checksum below, stands in for the 16-minute Qt build.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
build=$(realpath -m "${1:-build-windows}")
cache=$(realpath -m "${MORVELIN_WINDOWS_CACHE:-/var/cache/morvelin-windows}")
jobs=${JOBS:-$(nproc)}
qt_version=6.4.2+dfsg-10
jpeg_version=1:2.1.5-2
qt_archive=$repo/../shared/windows/qt-mingw-6.4.2-x86_64-w64-mingw32.tar.xz
qt_archive_sha256=939419c877c8d01e5652a585f524afeee3748216d171aa7c82e8d27059a0a3af

bash scripts/windows/install-deps.sh
mkdir -p "$cache"
qt=$cache/qt-mingw
jpeg=$cache/libjpeg-turbo
# A stamp names what a cached prefix was made from; another version is made
# anew. It is written last, so that an interrupted build is not taken.
if [ "$(cat "$qt.stamp" 2>/dev/null)" != "qt6-base $qt_version" ]; then
  rm -rf "$qt" "$qt.stamp"
  if [ -f "$qt_archive" ] && echo "$qt_archive_sha256  $qt_archive" | sha256sum -c --status; then
    echo "Qt for Windows: unpacking $qt_archive"
    tar -xJf "$qt_archive" -C "$cache"
  else
    echo "Qt for Windows: building it from Debian's qt6-base source (20 to 32 CPU-minutes)"
    bash scripts/windows/build-qt.sh "$qt" "$cache/work" "$jobs"
  fi
  echo "qt6-base $qt_version" > "$qt.stamp"
fi
if [ "$(cat "$jpeg.stamp" 2>/dev/null)" != "libjpeg-turbo $jpeg_version" ]; then
  rm -rf "$jpeg" "$jpeg.stamp"
  echo "libjpeg-turbo for Windows: building it from Debian's source"
  bash scripts/windows/build-libjpeg-turbo.sh "$jpeg" "$cache/work" "$jobs"
  echo "libjpeg-turbo $jpeg_version" > "$jpeg.stamp"
fi

cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$repo/packaging/windows/mingw64-toolchain.cmake" \
  -DMINGW_EXTRA_PREFIXES="$qt;$jpeg" -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
  -DCMAKE_BUILD_TYPE=Release -DMORVELIN_WINE_PREFIX="$build/wine" >/dev/null
cmake --build "$build" --parallel "$jobs"

# The installed folder, stripped, is what both the installer and the zip hold.
stage=$build/stage/Quendrik
rm -rf "$build/stage"
cmake --install "$build" --prefix "$stage" --strip >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
# The small program that makes each user's list folder (see list-folder.nsi).
makensis -V2 -DOUTFILE="$stage/MaakLijstmap.exe" -DICON="$stage/quendrik.ico" \
  packaging/windows/list-folder.nsi
rm -f "$build/Quendrik-$version-windows.zip"
(cd "$build/stage" && zip -qr -X "$build/Quendrik-$version-windows.zip" Quendrik)
# The uninstaller removes these files and folders by name, and nothing else.
files=$build/stage/uninstall-files.nsh
{
  (cd "$stage" && find . -type f | sort) | sed 's#^\./##; s#/#\\#g; s#.*#  Delete "$INSTDIR\\&"#'
  (cd "$stage" && find . -mindepth 1 -type d | sort -r) | sed 's#^\./##; s#/#\\#g; s#.*#  RMDir "$INSTDIR\\&"#'
} > "$files"
size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -DVERSION="$version" -DVERSION_COMMAS="${version//./,}" -DSTAGE="$stage" -DFILES="$files" -DSIZE_KB="$size_kb" \
  -DOUTFILE="$build/Quendrik-$version-setup.exe" packaging/windows/quendrik.nsi
ls -l "$build/Quendrik-$version-setup.exe" "$build/Quendrik-$version-windows.zip"
