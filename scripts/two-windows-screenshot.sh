#!/usr/bin/env bash
# Captures two editor windows side by side in one running editor, each with a plan of its own:
# the first started with one plan, the second opened by a second start that hands its plan over.
# Writes OUT (the manual's docs/two-windows.png by default).
# Usage: scripts/two-windows-screenshot.sh [OUT] [BUILD]   (BUILD: build/default)
# Needs xvfb, openbox, xdotool and imagemagick (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

out=$(realpath -m "${1:-docs/two-windows.png}")
build=$(realpath "${2:-build/default}")
editor="$build/src/shell/RiriZazozErozide"

source scripts/virtual-screen.sh
virtual_screen_start 1100x500

home="$work/home"
mkdir -p "$home/Documents" "$home/config" "$home/data"
# The channel between the starts lies in the script's own folder.
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_RUNTIME_DIR="$work" LANGUAGE=en
printf 'L1:461.0250,A\r\nL2:461.0750,A\r\nL3:462.5500,A\r\nL4:462.1250,A\r\n' \
    >"$home/Documents/site-a.cfg"
printf 'M1:464.5000,A\r\nM2:464.5500,A\r\nM3:467.7750,A\r\nM4:467.8250,A\r\nM5:469.5000,A\r\n' \
    >"$home/Documents/site-b.cfg"

"$editor" "$home/Documents/site-a.cfg" >"$work/editor.log" 2>&1 &
app=$!
sleep 3
xdotool key Return # "I Agree!"
sleep 1.5
# A second start: it hands its plan to the running editor and ends.
"$editor" "$home/Documents/site-b.cfg"
sleep 1.5
# The window manager draws each title bar above the window it places.
windows=($(xdotool search --onlyvisible --name 'Riri Zazoz Erozide'))
xdotool windowmove "${windows[0]}" 0 30
xdotool windowmove "${windows[1]}" 550 30
sleep 1
import -window root -crop 1086x446+0+0 +repage "$out"
kill "$app"
wait "$app" 2>/dev/null || true
echo "$out"
