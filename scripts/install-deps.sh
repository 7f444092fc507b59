#!/usr/bin/env bash
# Installs what building, running and testing the program need on Debian 12
# (run as root). Packages that are already there are left alone.
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev            # Qt 6 Widgets
  qt6-translations-l10n             # Qt's own texts (buttons, menus) in Dutch
  libturbojpeg0-dev                 # JPEG decoding of the card pictures
  libfontconfig-dev                 # the fonts' start on a thread of its own
  fonts-liberation2 fonts-wine      # metric twins of Arial and Tahoma
  fonts-dejavu-core                 # tools/picture-painter: the zodiac signs
  libbenchmark-dev libx11-dev       # bench/ (x-startup: Xlib)
  xvfb xdotool xclip x11-utils      # end-to-end tests of the real program
  at-spi2-core python3-pyatspi dbus-daemon  # the windows read as a screen reader reads them
  hunspell hunspell-nl              # spelling check of the Dutch tables
  clang libclang-rt-14-dev          # fuzz targets
  clang-format                      # layout check in CI
  desktop-file-utils appstream      # validation of the menu entry and metainfo
  dpkg-dev file                     # dpkg-shlibdeps and CPack: Depends of the .deb
  qt6-svg-dev                       # packaging/icon-render: PNG icons from the SVG
  poppler-utils                     # tests read the printed PDF back (pdftotext, pdfinfo)
  libhyphen-dev hyphen-nl           # tools/picture-painter: Dutch hyphenation of the oracle pages
)
# Checks of the .deb (lintian, hardening-check from devscripts, man for the
# manual pages). Installed without their Recommends, which would bring a
# mail server, compilers and much more that the checks do not use.
# strace: a test sees that a picture is on the disk before its rename.
light_packages=(lintian devscripts man-db strace)
not_installed() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
mapfile -t missing < <(not_installed "${packages[@]}")
mapfile -t missing_light < <(not_installed "${light_packages[@]}")
if [ ${#missing[@]} -gt 0 ] || [ ${#missing_light[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  [ ${#missing[@]} -eq 0 ] || apt-get install -y -qq "${missing[@]}"
  [ ${#missing_light[@]} -eq 0 ] || apt-get install -y -qq --no-install-recommends "${missing_light[@]}"
fi
