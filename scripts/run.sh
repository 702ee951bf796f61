#!/usr/bin/env bash
# Installs what is missing, builds the editor in the default preset and launches it.
# Usage: scripts/run.sh   (needs a desktop session: X11 or Wayland)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --target RiriZazozErozide
exec build/default/src/shell/RiriZazozErozide
