#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite three times: in the
# normal build, in the AddressSanitizer + UndefinedBehaviorSanitizer build and in the Windows
# build under Wine, which is built against Qt built with MinGW-w64 (once, kept in a cache
# outside the clone); then builds the Windows installer and installs, starts and uninstalls it
# under Wine; then runs each fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

# Says how long the part that just ended took, so that a slow run shows where its time went.
part_start=$(date +%s)
part_done() {
    echo "== $1: $(($(date +%s) - part_start)) s"
    part_start=$(date +%s)
}

# What Qt for Windows needs is installed first, so that its build (below) starts while the rest
# is installed.
scripts/install-deps.sh qt-mingw
part_done "installing what Qt for Windows needs"

# Compiled objects are kept in ccache's folder outside the clone, keyed by what they were built
# from, so a second run (or another clone) compiles only what changed. Paths below the clone
# count from the clone, so another folder finds the same objects.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="${PWD}" CCACHE_NOHASHDIR=1
# The files compiled with a precompiled header (cmake/PrecompiledHeaders.cmake) are cached too
# once ccache may take the header's defines and time macros as they are: it cannot see them.
export CCACHE_SLOPPINESS=pch_defines,time_macros
# ccache learns a file's headers from the dependency list the compiler writes anyway, instead of
# running the preprocessor once more for every file it has not seen: a tenth of a cold build.
export CCACHE_DEPEND=1

# Builds a Windows preset: the build lists the tests by running each test program under Wine, so
# one Wine server serves them all (the tests then start their own, as a fixture of ctest).
build_under_wine() {
    local preset=$1
    export WINEPREFIX="${PWD}/build/${preset}/wineprefix" WINEDEBUG=-all
    scripts/wine-server.sh start
    trap 'scripts/wine-server.sh stop' EXIT
    cmake --build --preset "${preset}"
    scripts/wine-server.sh stop
    trap - EXIT
}

# Each test program runs once, not once for each of its cases (tests/CMakeLists.txt says why).
one_run_a_program=-DRZE_TEST_EACH_CASE=OFF
# The sanitizer and the Windows builds compile each test program's files in batches, which
# halves their compile time; the plain build compiles them one by one, so that a file that
# does not include what it uses still fails.
test_files_in_batches=-DRZE_UNITY_TESTS=ON

# Qt for Windows is built (or found in its cache) meanwhile, at a lower priority: it takes the
# time that the Linux parts leave unused, while they configure, link or wait for a window, and
# is ready, or nearly, when the Windows build needs it.
mkdir -p build
qt_log=build/qt-mingw.log
# A session of its own, so that a failed run stops the whole build, ninja and compilers too.
# The kernel shares the processor between sessions before it looks at priorities, so the
# session's own priority is lowered as well.
setsid bash -c 'echo 10 >/proc/self/autogroup 2>/dev/null || true
                exec nice -n 10 scripts/build-qt-mingw.sh' >"${qt_log}" 2>&1 &
qt_build=$!
trap 'kill -- "-${qt_build}" 2>/dev/null || true' EXIT

scripts/install-deps.sh
part_done "installing"

# The plain build leaves the window test programs, the slowest to compile, to the sanitizer
# and the Windows builds (tests/CMakeLists.txt).
for preset in default asan; do
    echo "== ${preset} build"
    options=("${one_run_a_program}" -DRZE_WINDOW_TEST_PROGRAMS=ON "${test_files_in_batches}")
    [[ "${preset}" == default ]] && options=("${one_run_a_program}" -DRZE_WINDOW_TEST_PROGRAMS=OFF)
    cmake --preset "${preset}" "${options[@]}"
    cmake --build --preset "${preset}"
    ctest --preset "${preset}"
    part_done "${preset}"
done

# One Windows build holds the editor, rze and every test program: the windows preset (rze and
# its tests without Qt) would compile the same code again.
echo "== windows-editor build"
if ! wait "${qt_build}"; then
    tail -n 50 "${qt_log}" >&2
    echo "Qt for Windows did not build; its whole output is in ${qt_log}" >&2
    exit 1
fi
trap - EXIT
part_done "waiting for Qt for Windows"
cmake --preset windows-editor "${one_run_a_program}" "${test_files_in_batches}"
build_under_wine windows-editor
part_done "windows-editor build"

# The fuzzing goes on beside the tests under Wine and the installer's test, which mostly wait
# for Wine and the virtual screen.
fuzz_log=build/fuzz.log
scripts/fuzz.sh 10 >"${fuzz_log}" 2>&1 &
fuzzing=$!
trap 'kill "${fuzzing}" 2>/dev/null || true' EXIT
ctest --preset windows-editor
cmake --build --preset windows-editor --target rze_installer
scripts/test-windows-installer.sh build/windows-editor/RiriZazozErozide-*-setup.exe
part_done "windows-editor tests and installer"

fuzz_status=0
wait "${fuzzing}" || fuzz_status=$?
trap - EXIT
grep -E '^== |DONE|ERROR|SUMMARY' "${fuzz_log}" || true
if [ "${fuzz_status}" -ne 0 ]; then
    tail -n 50 "${fuzz_log}" >&2
    echo "Fuzzing failed; its whole output is in ${fuzz_log}" >&2
    exit 1
fi
part_done "fuzzing (the rest of it)"
