#!/usr/bin/env bash
# Builds the Debian package (morvelin-quendrik_<version>-1_<arch>.deb) in a
# build folder of its own, default build-package/, and prints its path.
#
# The folder is configured with Debian's compiler and linker flags from
# dpkg-buildflags, all hardening features on (stack protector, FORTIFY,
# read-only relocations, immediate binding, PIE), and without a RUNPATH in
# the installed program. The developer build in build/ keeps its own
# settings. Only the program is built, tests and tools left out; a second
# run reuses the folder and only repacks.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(mkdir -p "${1:-$root/build-package}" && cd "${1:-$root/build-package}" && pwd)
# dpkg-buildflags maps the current folder away (-ffile-prefix-map) as a
# package build does from the top of its source. From the source's top the
# flags are the same whoever calls the script from wherever, so a second
# run finds the folder built and only repacks.
cd "$root"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Debian 12's dpkg-buildflags stops short of what hardening-check (and
# later Debian releases) ask for: stack clash protection, control flow
# protection on x86, and FORTIFY level 3, which also checks copies whose
# size is only known at run time (the program's memcpy calls are all such).
extra="-fstack-clash-protection"
case "$(dpkg-architecture -qDEB_HOST_ARCH_CPU)" in
  amd64 | i386) extra="$extra -fcf-protection" ;;
  arm64) extra="$extra -mbranch-protection=standard" ;;
esac
export DEB_CXXFLAGS_MAINT_APPEND="$extra"
export DEB_CPPFLAGS_MAINT_APPEND="-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3"
flag() { dpkg-buildflags --get "$1"; }
# CMake has no CPPFLAGS: the preprocessor flags (_FORTIFY_SOURCE) go with
# the compiler's.
cxxflags="$(flag CPPFLAGS) $(flag CXXFLAGS)"
ldflags=$(flag LDFLAGS)

# Build type None: the flags above alone decide, as for any Debian package.
cmake -S "$root" -B "$build" \
  -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_SKIP_INSTALL_RPATH=ON \
  -DCMAKE_CXX_FLAGS="$cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
  -DMORVELIN_BUILD_TESTS=OFF \
  -DMORVELIN_BUILD_BENCH=OFF \
  >"$build/configure.log" || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j"$(nproc)" --target MorvelinLumivark packaging-docs

# cpack's own route first builds every target (the tools too); running the
# install script instead packs exactly what the install rules name.
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB \
   -D CPACK_INSTALL_CMAKE_PROJECTS= \
   -D CPACK_INSTALL_SCRIPTS="$build/cmake_install.cmake" \
   -D CPACK_INSTALL_PREFIX=/usr \
   -D CMAKE_INSTALL_DO_STRIP=1) >"$build/cpack.log" 2>&1 \
  || { cat "$build/cpack.log"; exit 1; }
debs=("$build"/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || { cat "$build/cpack.log"; exit 1; }
echo "${debs[0]}"
