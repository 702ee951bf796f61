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
    if [[ "${preset}" == windows ]]; then
        # The build lists the tests by running each test program under Wine: one Wine server
        # serves them all (the tests themselves start their own, as a fixture of ctest).
        export WINEPREFIX="${PWD}/build/windows/wineprefix" WINEDEBUG=-all
        scripts/wine-server.sh start
        trap 'scripts/wine-server.sh stop' EXIT
        cmake --build --preset "${preset}"
        scripts/wine-server.sh stop
        trap - EXIT
    else
        cmake --build --preset "${preset}"
    fi
    ctest --preset "${preset}"
done

scripts/fuzz.sh 10
