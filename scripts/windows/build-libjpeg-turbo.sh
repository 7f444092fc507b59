#!/usr/bin/env bash
# libjpeg-turbo for 64-bit Windows, cross-built from Debian 12's own source
# with the TurboJPEG API and the SIMD code (assembled by Debian's nasm), into
# PREFIX. About a minute.
# Usage: build-libjpeg-turbo.sh PREFIX WORK_FOLDER [JOBS]
set -euo pipefail
prefix=$(realpath -m "${1:?usage: $0 PREFIX WORK_FOLDER [JOBS]}")
work=$(realpath -m "${2:?usage: $0 PREFIX WORK_FOLDER [JOBS]}")
jobs=${3:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/../../packaging/windows/mingw64-toolchain.cmake
version=1:2.1.5-2
mkdir -p "$work/src"
cd "$work/src"
[ -f "libjpeg-turbo_${version#*:}.dsc" ] || bash "$here/debian-source.sh" "libjpeg-turbo=$version"
[ -d libjpeg-turbo ] || dpkg-source -x "libjpeg-turbo_${version#*:}.dsc" libjpeg-turbo >/dev/null
rm -rf "$work/jpeg-build" "$prefix"
# Only the shared libraries: the program loads libturbojpeg.dll beside it.
cmake -S "$work/src/libjpeg-turbo" -B "$work/jpeg-build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_ASM_NASM_COMPILER=/usr/bin/nasm \
  -DWITH_TURBOJPEG=ON -DWITH_SIMD=ON -DREQUIRE_SIMD=ON \
  -DENABLE_SHARED=ON -DENABLE_STATIC=OFF -DWITH_JPEG8=OFF \
  >"$work/jpeg-configure.log"
cmake --build "$work/jpeg-build" --parallel "$jobs" >"$work/jpeg-build.log"
cmake --install "$work/jpeg-build" >"$work/jpeg-install.log"
rm -rf "$work/jpeg-build"
