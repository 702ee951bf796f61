#!/usr/bin/env bash
# Installs what is missing, builds the editor in the default preset and launches it.
# Usage: scripts/run.sh   (needs a desktop session: X11 or Wayland)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "scripts/run.sh: no display to show the editor on (DISPLAY and WAYLAND_DISPLAY are empty)" >&2
    exit 1
fi

scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --target RiriZazozErozide
exec build/default/src/shell/RiriZazozErozide
