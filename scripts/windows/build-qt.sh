#!/usr/bin/env bash
# Qt 6.4.2 for 64-bit Windows, cross-built from Debian 12's own qt6-base
# source with Debian's MinGW-w64 (posix threads), into PREFIX.
#
# Shared Core, Gui, Widgets, PrintSupport and Test; the windows, offscreen and
# minimal platform plugins, the styles plugin, the jpeg and ico image
# plugins; Qt's bundled zlib, libpng, pcre2, harfbuzz, freetype and
# double-conversion. No network, SQL, D-Bus, OpenGL or XML: the program uses
# none of them, and each costs build time. The host's moc, rcc and uic
# (qt6-base-dev-tools, the same 6.4.2) do the code generation.
#
# 20 to 32 CPU-minutes (11 to 16 minutes on 2 cores); 81 MB installed.
# Usage: build-qt.sh PREFIX WORK_FOLDER [JOBS]
set -euo pipefail
prefix=$(realpath -m "${1:?usage: $0 PREFIX WORK_FOLDER [JOBS]}")
work=$(realpath -m "${2:?usage: $0 PREFIX WORK_FOLDER [JOBS]}")
jobs=${3:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/../../packaging/windows/mingw64-toolchain.cmake
version=6.4.2+dfsg-10
for t in moc rcc uic; do
  /usr/lib/qt6/libexec/$t --version | grep -q ' 6\.4\.2$' ||
    { echo "the host's $t is not Qt 6.4.2" >&2; exit 1; }
done
mkdir -p "$work/src"
cd "$work/src"
[ -f "qt6-base_$version.dsc" ] || bash "$here/debian-source.sh" "qt6-base=$version"
[ -d qtbase ] || dpkg-source -x "qt6-base_$version.dsc" qtbase >/dev/null
rm -rf "$work/build" "$prefix"
# Why some of these: FEATURE_opengl=OFF alone leaves dynamicgl on and the
# windows plugin fails to compile (INPUT_opengl=no is what configure's
# -no-opengl sets). Direct2D stays, because the DirectWrite font engine that
# PrintSupport calls is built only with it. The bundled FreeType is what the
# offscreen platform (the tests) draws text with. Debian's source drops
# src/3rdparty/wintab, which the windows plugin includes only for tablet
# events, hence no tablet events.
cmake -S "$work/src/qtbase" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_androiddeployqt=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
  -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_direct2d1_1=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=ON \
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_printsupport=ON \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF \
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_fontconfig=OFF \
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_gif=OFF -DFEATURE_tabletevent=OFF \
  >"$work/qt-configure.log"
cmake --build "$work/build" --parallel "$jobs" >"$work/qt-build.log"
cmake --install "$work/build" >"$work/qt-install.log"
# Qt writes down the toolchain file it was configured with and loads it for
# every project built against it; the toolchain is given again by each of
# those, and the prefix stays usable from anywhere.
sed -i 's#^set(__qt_initially_configured_toolchain_file ".*")#set(__qt_initially_configured_toolchain_file "")#' \
  "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
# The unpacked source (300 MB) goes too; the source package stays, for a
# later build without a download.
rm -rf "$work/build" "$work/src/qtbase"
