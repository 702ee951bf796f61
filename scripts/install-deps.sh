#!/usr/bin/env bash
# Installs the Debian packages that building, testing, packaging and running the editor need,
# and those of the Windows build (MinGW-w64 cross compiler, Wine to run its tests).
# Usage: scripts/install-deps.sh   (as root, or as a user allowed to use sudo)
set -euo pipefail

packages=(
    build-essential cmake pkg-config git
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev qt6-wayland
    fonts-dejavu-core
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth
    # Packaging, and the checks of what is installed: desktop entry, metadata, file type
    # (xdg-mime asks File::MimeInfo or GIO), the package itself.
    dpkg-dev desktop-file-utils appstream lintian
    shared-mime-info xdg-utils libfile-mimeinfo-perl libglib2.0-bin
    locales
    # The plan sheet's tests read the PDF's text and draw its page (pdftotext, pdftoppm).
    poppler-utils
    g++-mingw-w64-x86-64-posix wine64 wine
)

# The number formats the tests of the command-line tool run in; it reads them through the
# C library, which knows only the locales generated on this machine.
locales=(de_DE.UTF-8 fr_FR.UTF-8)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
    "${as_root[@]}" apt-get update
    "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

generate=()
for l in "${locales[@]}"; do
    # locale -a spells the codeset in lower case without the dash.
    locale -a | grep -qx "${l%.UTF-8}.utf8" || generate+=("$l")
done
if [ ${#generate[@]} -gt 0 ]; then
    for l in "${generate[@]}"; do
        "${as_root[@]}" sed -i "s/^# *\(${l} UTF-8\)/\1/" /etc/locale.gen
        grep -qx "${l} UTF-8" /etc/locale.gen || echo "${l} UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    done
    "${as_root[@]}" locale-gen
fi
