#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz") and runs each for a number of seconds on a copy of
# its seed corpus, so that the committed corpus never grows. Fails when any target reports a
# crash, a broken invariant, a leak, a slow input, too much memory or a sanitizer finding; the
# input that did it is kept in build/fuzz/findings/<target>/. The inputs of fuzz/regressions/<target>/
# (faults found before) are run first.
# Usage: scripts/fuzz.sh SECONDS [TARGET...]   targets: the folders of fuzz/corpus/ (all by default)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
    echo "usage: $0 SECONDS [TARGET...]" >&2
    exit 2
fi
seconds=$1
shift
if [ $# -gt 0 ]; then
    targets=("$@")
else
    targets=()
    for dir in fuzz/corpus/*/; do
        targets+=("$(basename "$dir")")
    done
fi

scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR="$work"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

mkdir -p build/fuzz/findings

# Runs one target; what it says goes to its summary file, printed when it is done.
fuzz_target() {
    local target=$1
    local binary="build/fuzz/fuzz/fuzz_${target}"
    if [ ! -x "$binary" ] || [ ! -d "fuzz/corpus/${target}" ]; then
        echo "no fuzz target named ${target}" >&2
        return 1
    fi
    # Inputs that once found a fault run first, once each.
    if compgen -G "fuzz/regressions/${target}/*" >/dev/null; then
        if ! "$binary" fuzz/regressions/"${target}"/* >"build/fuzz/findings/${target}.regressions.log" 2>&1; then
            echo "!! ${target} fails a regression input; see build/fuzz/findings/${target}.regressions.log" >&2
            return 1
        fi
    fi
    local corpus="$work/corpus/${target}" findings="build/fuzz/findings/${target}"
    mkdir -p "$corpus" "$findings"
    cp "fuzz/corpus/${target}/"* "$corpus/"
    local log="build/fuzz/findings/${target}.log"
    echo "== fuzzing ${target} for ${seconds} s"
    local status=0
    "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1 || status=$?
    # The last progress line gives the coverage reached; the final statistics the runs.
    grep -E '^#[0-9]+' "$log" | tail -n 1 || true
    grep -E '^stat::number_of_executed_units' "$log" || true
    if [ "$status" -ne 0 ] ||
        grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|invariant broken' "$log"; then
        echo "!! ${target} found a problem (exit ${status}); see ${log} and ${findings}/" >&2
        grep -E 'invariant broken|ERROR:|runtime error:|SUMMARY' "$log" | head -n 20 >&2 || true
        return 1
    fi
}

# Each target runs on one core, so as many run at once as there are cores.
declare -A running=()
failed=()
finish_one() {
    local pid status=0
    wait -n -p pid "${!running[@]}" || status=$?
    local target=${running[$pid]}
    unset "running[$pid]"
    cat "$work/${target}.summary"
    [ "$status" -eq 0 ] || failed+=("${target}")
}
for target in "${targets[@]}"; do
    while [ ${#running[@]} -ge "$(nproc)" ]; do
        finish_one
    done
    fuzz_target "$target" >"$work/${target}.summary" 2>&1 &
    running[$!]=$target
done
while [ ${#running[@]} -gt 0 ]; do
    finish_one
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing failed: ${failed[*]}" >&2
    exit 1
fi
echo "fuzzing found nothing in ${#targets[@]} target(s)"
