#!/usr/bin/env bash
# Installs what is missing, builds the program and every test, and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build
cmake --build build -j"$(nproc)"
# The Debian package, built with its own flags next to the developer build
# with every core; the packaging test then only repacks and checks it.
bash scripts/build-package.sh build/package
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"
