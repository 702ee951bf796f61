#!/usr/bin/env bash
# Captures the editor with File > Versions... open over a plan saved three times, its list
# showing the two earlier versions that the saves kept and what each would change in the table.
# Writes OUT (the manual's docs/versions-dialog.png by default).
# Usage: scripts/versions-screenshot.sh [OUT] [BUILD]   (BUILD: build/default)
# Needs xvfb, openbox, xdotool and imagemagick (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

out=$(realpath -m "${1:-docs/versions-dialog.png}")
build=$(realpath "${2:-build/default}")
editor="$build/src/shell/RiriZazozErozide"
rze="$build/src/cli/rze"

source scripts/virtual-screen.sh
virtual_screen_start 1024x768

home="$work/home"
mkdir -p "$home/Documents" "$home/config" "$home/data"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" LANGUAGE=en
plan="$home/Documents/site-a.cfg"
# Three saves of the plan, each over the one before: the second and third keep a version.
printf 'L1:461.0250,A\r\nL2:461.0750,A\r\nL3:462.5500,A\r\nL4:462.1250,A\r\n' >"$work/1.cfg"
printf 'L1:461.0250,A\r\nL2:461.0750,A\r\nL3:462.5625,A\r\nL4:462.1250,A\r\n' >"$work/2.cfg"
printf 'L1:461.0250,A\r\nL2:461.0750,A\r\nL3:462.5625,A\r\nL4:462.1250,A\r\nL5:467.9000,A\r\n' \
    >"$work/3.cfg"
for version in 1 2 3; do
    "$rze" save "$work/$version.cfg" "$plan" >/dev/null
    sleep 1
done
"$rze" versions "$plan"

"$editor" "$plan" >"$work/editor.log" 2>&1 &
app=$!
sleep 3
xdotool key Return # "I Agree!"
sleep 1
xdotool key alt+f
sleep 0.5
xdotool key e # Versions...
sleep 1.5
# The window at its default size, the dialog over it.
import -window root -crop 536x436+0+0 +repage "$out"
kill "$app"
wait "$app" 2>/dev/null || true
echo "$out"
