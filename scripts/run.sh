#!/usr/bin/env bash
# Installs what building and running the editor needs and is missing, builds the editor (without
# the tests, in build/editor) and launches it; arguments go to the editor.
# Usage: scripts/run.sh [FILE]   (needs a desktop session: X11 or Wayland)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh editor
cmake -S . -B build/editor -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRZE_BUILD_TESTS=OFF \
    -DRZE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/editor --target RiriZazozErozide -j"$(nproc)"
exec build/editor/src/shell/RiriZazozErozide "$@"
