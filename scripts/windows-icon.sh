#!/usr/bin/env bash
# Makes the editor's Windows icon from the window's picture: an icon file whose one image is the
# 64 x 64 PNG, unchanged (Windows reads PNG images in icon files).
# Usage: scripts/windows-icon.sh   (after changing src/shell/resources/program_icon.png)
set -euo pipefail
cd "$(dirname "$0")/.."

png=src/shell/resources/program_icon.png
ico=src/shell/resources/program_icon.ico

# A number as four little-endian bytes, in printf's escapes.
le32() {
    printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) \
        $(($1 >> 24 & 255))
}

size=$(stat -c %s "$png")
{
    # Reserved 0, type 1 (icon), one image; 64 x 64, no palette, 1 plane, 32 bits, size, offset 22.
    printf '\x00\x00\x01\x00\x01\x00\x40\x40\x00\x00\x01\x00\x20\x00'
    printf "$(le32 "$size")"
    printf "$(le32 22)"
    cat "$png"
} >"$ico"
