#!/usr/bin/env bash
# Remakes the README's screenshots (docs/screenshots/) from the real windows.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build
cmake --build build -j"$(nproc)" --target screenshots
QT_QPA_PLATFORM=offscreen ./build/tools/screenshots/screenshots docs/screenshots
