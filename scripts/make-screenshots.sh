#!/usr/bin/env bash
# Remakes the README's screenshots (docs/screenshots/) from the real windows,
# on an X server of their own (Xvfb) where one is installed, else offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build
cmake --build build -j"$(nproc)" --target screenshots
if command -v Xvfb >/dev/null; then
  QT_QPA_PLATFORM=xcb bash tests/support/with-xvfb.sh \
    ./build/tools/screenshots/screenshots docs/screenshots
else
  QT_QPA_PLATFORM=offscreen ./build/tools/screenshots/screenshots docs/screenshots
fi
# The printed page of a reading, as a picture of the PDF page.
if command -v pdftoppm >/dev/null; then
  pdftoppm -png -r 70 -singlefile docs/screenshots/printed-reading.pdf docs/screenshots/printed-reading
fi
rm -f docs/screenshots/printed-reading.pdf
