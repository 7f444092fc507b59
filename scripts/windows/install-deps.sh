#!/usr/bin/env bash
# Installs what the Windows build and its tests under Wine need, from
# Debian's archive: the MinGW-w64 cross compiler, the host's Qt tools (moc,
# rcc, uic of the same Qt 6.4.2) and Qt's Dutch texts, Wine, NSIS, nasm for
# libjpeg-turbo's SIMD code, icoutils for the icon, dpkg-dev for the source
# packages, and Xvfb and xdotool for the tests of the real program.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
need=(g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
      cmake ninja-build dpkg-dev xz-utils zip nasm icoutils nsis wine wine64
      xvfb xdotool fonts-wine fonts-liberation2 debian-archive-keyring)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
apt-get install -y -qq "${missing[@]}" >/dev/null 2>&1 ||
  { apt-get update -qq && apt-get install -y -qq "${missing[@]}"; }
