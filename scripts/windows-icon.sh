#!/usr/bin/env bash
# Makes the editor's Windows icon from the window's picture: an icon file whose one image is the
# 256 x 256 PNG that the default build draws from src/shell/resources/program_icon.svg, unchanged
# (Windows reads PNG images in icon files and scales them down for smaller sizes).
# Usage: scripts/windows-icon.sh   (after changing the SVG and building the default preset)
set -euo pipefail
cd "$(dirname "$0")/.."

png=build/default/packaging/icons/256x256/apps/com.vessik.ririzazozerozide.png
ico=src/shell/resources/program_icon.ico

# A number as four little-endian bytes, in printf's escapes.
le32() {
    printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) \
        $(($1 >> 24 & 255))
}

size=$(stat -c %s "$png")
{
    # Reserved 0, type 1 (icon), one image; 256 x 256 (written 0 x 0), no palette, 1 plane,
    # 32 bits, size, offset 22.
    printf '\x00\x00\x01\x00\x01\x00\x00\x00\x00\x00\x01\x00\x20\x00'
    printf "$(le32 "$size")"
    printf "$(le32 22)"
    cat "$png"
} >"$ico"
