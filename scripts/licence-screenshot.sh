#!/usr/bin/env bash
# Captures the editor's window when the licence list its settings remember is missing at start
# (a USB stick not plugged in): the status bar's marked field says so. Writes OUT (the manual's
# docs/missing-licence-list.png by default).
# Usage: scripts/licence-screenshot.sh [OUT] [EDITOR]   (EDITOR: build/default/src/shell/RiriZazozErozide)
# Needs xvfb, openbox, xdotool and imagemagick (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

out=$(realpath -m "${1:-docs/missing-licence-list.png}")
editor=$(realpath "${2:-build/default/src/shell/RiriZazozErozide}")

source scripts/virtual-screen.sh
virtual_screen_start 1024x768

home="$work/home"
settings="$home/config/Vessik/RiriZazozErozide"
mkdir -p "$home/Documents" "$settings"
printf 'L1:461.0250,A\r\nL2:461.0750,A\r\nL3:461.1000,A\r\nL4:462.1250,A\r\nL5:467.9000,A\r\n' \
    >"$home/Documents/site-a.cfg"
printf '[FORM]\r\nLeft=0\r\nTop=0\r\nWidth=760\r\nHeight=440\r\n[LICENCE]\r\nLicenceList=/media/usb/licence.csv\r\n' \
    >"$settings/Settings.ini"
env HOME="$home" XDG_CONFIG_HOME="$home/config" LANGUAGE=en \
    "$editor" "$home/Documents/site-a.cfg" >"$work/editor.log" 2>&1 &
app=$!
sleep 3
xdotool key Return # "I Agree!"
sleep 1.5
import -window root -crop 762x440+0+0 +repage "$out"
kill "$app"
wait "$app" 2>/dev/null || true
echo "$out"
