#!/usr/bin/env bash
# Shows the editor on a virtual screen with a window manager, with a table that carries every
# kind of mark (row warnings, licence findings, differences from a compared file, and all three
# on one row), in the light, the dark and a high-contrast palette; captures the table and turns
# each picture into its protanopia, deuteranopia and grey forms (scripts/colour-blind-simulation.py).
# Usage: scripts/mark-screenshots.sh OUTDIR [EDITOR]   (EDITOR: build/default/src/shell/RiriZazozErozide)
# Needs xvfb, openbox, xdotool, imagemagick, qt6-gtk-platformtheme and qt6ct (scripts/install-deps.sh).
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

# M1 to M6 in rows 1 to 6; the licence list leaves M3, M5 and M6 out.
plan() {
    printf 'M1:461.0250,A\r\nM2:461.0313,A\r\nM3:462.5000,A\r\nM4:464.5000,A\r\n'
    printf 'M5:464.5500,A\r\nM6:469.9750,A\r\n'
}
# The file compared with: M2 and M6 differ, and M3 differs once row 3 is typed over.
compared() {
    printf 'M1:461.0250,A\r\nM2:461.0500,A\r\nM3:462.5000,A\r\nM4:464.5000,A\r\n'
    printf 'M5:464.5500,A\r\nM6:470.0000,A\r\n'
}

# The colours of Windows' high-contrast black theme, for qt6ct: Qt's 21 palette roles, from
# WindowText to PlaceholderText; greyed text in the theme's green.
high_contrast() {
    local normal=(ffffff 000000 ffffff 000000 ffffff 808080 ffffff ffffff ffffff 000000 000000
        000000 1aebff 000000 ffff00 ffff00 000000 000000 000000 ffffff c0c0c0)
    local greyed=("${normal[@]}")
    greyed[0]=3ff23f greyed[6]=3ff23f greyed[8]=3ff23f
    list() { local IFS=,; echo "${*/#/#ff}"; }
    echo '[ColorScheme]'
    echo "active_colors=$(list "${normal[@]}")"
    echo "inactive_colors=$(list "${normal[@]}")"
    echo "disabled_colors=$(list "${greyed[@]}")"
}

for palette in light dark high-contrast; do
    home="$work/$palette"
    mkdir -p "$home/Documents" "$home/config/Vessik/RiriZazozErozide"
    plan >"$home/Documents/site-a.cfg"
    compared >"$home/Documents/site-a-2026.cfg"
    cp tests/data/licence/plain_list.txt "$home/Documents/licence.txt"
    printf '[LICENCE]\nLicenceList=%s\n' "$home/Documents/licence.txt" \
        >"$home/config/Vessik/RiriZazozErozide/Settings.ini"
    theme=()
    case "$palette" in
    dark) theme=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark) ;;
    high-contrast)
        mkdir -p "$home/config/qt6ct"
        high_contrast >"$home/config/qt6ct/high-contrast.conf"
        printf '[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\nstyle=Fusion\n' \
            "$home/config/qt6ct/high-contrast.conf" >"$home/config/qt6ct/qt6ct.conf"
        theme=(QT_QPA_PLATFORMTHEME=qt6ct)
        ;;
    esac
    env HOME="$home" XDG_CONFIG_HOME="$home/config" "${theme[@]}" \
        "$editor" "$home/Documents/site-a.cfg" >"$out/$palette.log" 2>&1 &
    app=$!
    sleep 3
    xdotool key Return # "I Agree!"
    sleep 1.5
    # Row 3 reads as 462 (a warning, off the licence, and different from the file); row 7 is
    # no frequency at all.
    xdotool key Down Down && xdotool type '462 5'
    xdotool key Down Down Down Down && xdotool type 'abc'
    xdotool key Down Down
    sleep 0.5
    xdotool key alt+f
    sleep 0.5
    xdotool key m
    sleep 1.5
    # The dialog opens in the plan's folder. Typed slowly, for its completer's list; the first
    # Return may only take the completion.
    xdotool type --delay 80 site-a-2026.cfg
    sleep 0.5
    xdotool key Return
    sleep 0.5
    xdotool key Return
    sleep 1
    import -window root -crop 700x560+0+0 +repage "$out/marks-$palette.png"
    # The cursor on row 3: its editor shows the row's symbols.
    xdotool key Up Up Up Up Up Up
    sleep 0.5
    import -window root -crop 700x560+0+0 +repage "$out/marks-$palette-editor.png"
    xdotool key alt+x
    sleep 1
    xdotool key alt+d # leave the plan unsaved
    wait "$app" || true
done
scripts/colour-blind-simulation.py "$out"/marks-light.png "$out"/marks-dark.png \
    "$out"/marks-high-contrast.png >/dev/null
echo "screenshots in $out"
