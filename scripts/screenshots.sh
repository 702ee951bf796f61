#!/usr/bin/env bash
# Shows the editor on a virtual screen with a window manager, in the light and the dark palette,
# and captures it: the warning, the main window with a plan, the File menu and the
# unsaved-changes question. For looking at the window on a machine without a desktop.
# Usage: scripts/screenshots.sh OUTDIR [EDITOR]   (EDITOR: build/default/src/shell/RiriZazozErozide)
# Needs xvfb, openbox, xdotool, imagemagick and qt6-gtk-platformtheme (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ]; then
    echo "usage: $0 OUTDIR [EDITOR]" >&2
    exit 2
fi
out=$(realpath -m "$1")
editor=$(realpath "${2:-build/default/src/shell/RiriZazozErozide}")
mkdir -p "$out"

source scripts/virtual-screen.sh
virtual_screen_start 1024x768

shoot() { # NAME [CROP]: the screen, cut to the main window's corner unless told otherwise
    import -window root -crop "${2:-700x560+0+0}" +repage "$out/$1.png"
}

for palette in light dark; do
    home="$work/$palette"
    mkdir -p "$home/Documents"
    printf 'L1:461.0250,A\r\nL2:461.0750,A\r\nL3:461.1000,A\r\nL4:462.1250,A\r\n' \
        >"$home/Documents/site-a.cfg"
    theme=()
    [ "$palette" = dark ] && theme=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
    env HOME="$home" XDG_CONFIG_HOME="$home/config" "${theme[@]}" \
        "$editor" "$home/Documents/site-a.cfg" >"$out/$palette.log" 2>&1 &
    app=$!
    sleep 3
    shoot "$palette-1-warning" 1024x768+0+0
    xdotool key Return
    sleep 1.5
    # Row 2 typed over (the text is selected), row 3 a value that is no frequency.
    xdotool key Down && xdotool type 462.5 && xdotool key Down && xdotool type 900 && xdotool key Up
    sleep 0.5
    shoot "$palette-2-main"
    xdotool key alt+f
    sleep 0.7
    shoot "$palette-3-file-menu"
    xdotool key Escape
    sleep 0.5
    xdotool key alt+x
    sleep 1
    shoot "$palette-4-question"
    xdotool key alt+d
    wait "$app" || true
done
echo "screenshots in $out"
