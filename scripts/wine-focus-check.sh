#!/bin/bash
# Checks under Wine, on a virtual screen with a window manager, that the keys reach the editor's
# table again after its native file dialog: opens File > Open three times, closes the dialog with
# Escape and types a digit into the table, which marks the window's title with "*".
# Usage: scripts/wine-focus-check.sh [build/windows-editor/bin/RiriZazozErozide.exe]
set -euo pipefail
cd "$(dirname "$0")/.."
editor=${1:-build/windows-editor/bin/RiriZazozErozide.exe}
source scripts/virtual-screen.sh
virtual_screen_start 1280x800
wine_editor_agreed "$editor"
window=$(xdotool search --name '^Riri Zazoz Erozide' | head -1)
failed=0
for try in 1 2 3; do
    if [[ $(xdotool getwindowname "$window") == *'*' ]]; then
        echo "try $try: the table still differs from the file before the dialog"
        failed=1
        break
    fi
    xdotool key ctrl+o
    sleep 4
    xdotool key Escape
    sleep 3
    xdotool type --delay 100 "$try"
    sleep 2
    title=$(xdotool getwindowname "$window")
    if [[ $title == *'*' ]]; then
        echo "try $try: the keys reach the table after the dialog"
    else
        echo "try $try: FAILED, the keys do not reach the table after the dialog ($title)"
        failed=1
    fi
    xdotool key Escape # the cell gets its text back: the table is as the file again
    sleep 2
done
WINEPREFIX=$WINEPREFIX wineserver -k 2>/dev/null || true
exit $failed
