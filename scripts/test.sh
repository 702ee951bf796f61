#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite three times: in the
# normal build, in the AddressSanitizer + UndefinedBehaviorSanitizer build and in the Windows
# build under Wine; then runs each fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

for preset in default asan windows; do
    echo "== ${preset} build"
    cmake --preset "${preset}"
    cmake --build --preset "${preset}"
    ctest --preset "${preset}"
done

scripts/fuzz.sh 10
