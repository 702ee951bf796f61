#!/bin/bash
# Checks under Wine, on a virtual screen with a window manager, that a second start of the
# editor hands its plan to the running one: it ends with status 0 and shows no second warning,
# and the running editor shows a second window.
# Usage: scripts/wine-handover-check.sh [build/windows-editor/bin/RiriZazozErozide.exe]
set -euo pipefail
cd "$(dirname "$0")/.."
editor=${1:-build/windows-editor/bin/RiriZazozErozide.exe}
source scripts/virtual-screen.sh
virtual_screen_start 1280x800
printf 'L1:462.5000,A\r\n' >"$work/plan.cfg"
wine_editor_agreed "$editor"
failed=0
start=$(date +%s%N)
if setarch --addr-no-randomize wine "$editor" "$(winepath -w "$work/plan.cfg")" >/dev/null 2>&1; then
    echo "the second start ended with status 0 after $((($(date +%s%N) - start) / 1000000)) ms"
else
    echo "FAILED: the second start ended with status $?"
    failed=1
fi
sleep 3
if xdotool search --name '^FCC Warning$' >/dev/null 2>&1; then
    echo "FAILED: a second warning is shown"
    failed=1
fi
windows=$(xdotool search --onlyvisible --name '^Riri Zazoz Erozide' | wc -l)
echo "editor windows: $windows"
[[ $windows == 2 ]] || failed=1
WINEPREFIX=$WINEPREFIX wineserver -k 2>/dev/null || true
exit $failed
