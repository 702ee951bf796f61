#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite three times: in the
# normal build, in the AddressSanitizer + UndefinedBehaviorSanitizer build and in the Windows
# build under Wine; then builds the Windows editor against Qt built with MinGW-w64 (once, kept
# in a cache outside the clone), runs its window tests under Wine, builds its installer and
# installs, starts and uninstalls it under Wine; then runs each fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

for preset in default asan windows; do
    echo "== ${preset} build"
    cmake --preset "${preset}"
    cmake --build --preset "${preset}"
    ctest --preset "${preset}"
done

echo "== windows-editor build"
windows_editor_start=$(date +%s)
scripts/build-qt-mingw.sh
cmake --preset windows-editor
cmake --build --preset windows-editor
ctest --preset windows-editor
cmake --build --preset windows-editor --target rze_installer
scripts/test-windows-installer.sh build/windows-editor/RiriZazozErozide-*-setup.exe
echo "windows-editor: $(($(date +%s) - windows_editor_start)) s"

scripts/fuzz.sh 10
