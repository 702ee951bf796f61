#!/usr/bin/env bash
# Shows the editor in one language on a virtual screen with a window manager and captures it:
# the warning, the main window with a plan at its default size and at 535 x 435, the question
# before Save and Qt's Open dialog. For looking at a translation on a machine without a desktop.
# Usage: scripts/language-screenshots.sh LOCALE OUTDIR [EDITOR]   (LOCALE: de_DE.UTF-8, ...)
# Needs xvfb, openbox, xdotool and imagemagick (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
    echo "usage: $0 LOCALE OUTDIR [EDITOR]" >&2
    exit 2
fi
locale=$1
out=$(realpath -m "$2")
editor=$(realpath "${3:-build/default/src/shell/RiriZazozErozide}")
mkdir -p "$out"
name=${locale%%.*}

source scripts/virtual-screen.sh
virtual_screen_start 1024x768

shoot() { # NAME [CROP]: the screen, cut to the main window's corner unless told otherwise
    import -window root -crop "${2:-700x560+0+0}" +repage "$out/$name-$1.png"
}

home="$work/home"
mkdir -p "$home/Documents"
# A plan Save would write otherwise than shown: M3's fifth decimal, and gaps renamed.
printf 'L1:461.0250,A\r\nL5:462.5500,A\r\nM3:470.00625,A\r\n' >"$home/Documents/gaps.cfg"
env HOME="$home" XDG_CONFIG_HOME="$home/config" LANG="$locale" LC_ALL= LANGUAGE= \
    "$editor" "$home/Documents/gaps.cfg" >"$out/$name.log" 2>&1 &
app=$!
sleep 3
shoot 1-warning 1024x768+0+0
xdotool key Return
sleep 1.5
shoot 2-main
window=$(xdotool getactivewindow)
xdotool windowsize "$window" 535 435
sleep 1
shoot 3-main-535x435 600x500+0+0
xdotool key ctrl+s
sleep 1.5
shoot 4-question-before-save 1024x768+0+0
xdotool key Escape
sleep 0.5
# Qt's own Open dialog, which speaks the language through Qt's catalogues.
xdotool key ctrl+o
sleep 1.5
shoot 5-open-dialog 1024x768+0+0
xdotool key Escape
sleep 0.5
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
echo "screenshots in $out"
