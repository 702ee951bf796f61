#!/usr/bin/env bash
# Installs the Debian packages the project needs. "editor" installs only what building and
# running the editor and the tool takes; "qt-mingw" what building Qt for Windows takes
# (scripts/build-qt-mingw.sh), so that the test command can start it before the rest is
# installed; "all" (the default) adds what the tests, the benchmarks, the fuzzing, packaging and
# the Windows build (MinGW-w64 cross compiler, Wine to run its tests) need, and the locales the
# tests run in.
# Usage: scripts/install-deps.sh [editor|qt-mingw|all]   (as root, or as a user allowed to use sudo)
set -euo pipefail

set_name=${1:-all}
case "$set_name" in
editor | qt-mingw | all) ;;
*)
    echo "usage: $0 [editor|qt-mingw|all]" >&2
    exit 2
    ;;
esac

editor_packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev qt6-wayland
    fonts-dejavu-core
    # lrelease builds the program's catalogues; Qt's own catalogues translate its dialogs.
    qt6-l10n-tools qt6-translations-l10n
)
test_packages=(
    git ccache
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth
    # A window manager and the tools to look at the window under Xvfb: move it, capture it.
    openbox xdotool imagemagick
    # The window read as a screen reader reads it, through AT-SPI in a D-Bus session of its own
    # (scripts/atspi-tree.py).
    python3-pyatspi dbus-daemon
    # A desktop theme that gives Qt a dark palette to look at (GTK_THEME=Adwaita:dark with
    # QT_QPA_PLATFORMTHEME=gtk3).
    qt6-gtk-platformtheme
    # A palette of one's choice, a high-contrast one among them (qt6ct), and the colour-blind
    # simulation of screenshots (scripts/mark-screenshots.sh, scripts/colour-blind-simulation.py).
    qt6ct python3-numpy python3-pil
    # Packaging, and the checks of what is installed: desktop entry, metadata, file type
    # (xdg-mime asks File::MimeInfo or GIO), the package itself.
    desktop-file-utils appstream lintian
    shared-mime-info xdg-utils libfile-mimeinfo-perl libglib2.0-bin
    locales
    # The plan sheet's tests read the PDF's text and draw its page (pdftotext, pdftoppm).
    poppler-utils
    # The safe save's tests: access control lists (getfacl, setfacl) and signals delivered at
    # chosen system calls (strace).
    acl strace
    # Wine runs the Windows build's tests (Qt for Windows is built with qt_mingw_packages); the
    # Windows editor's icons drawn from our SVGs, its installer, and the checks of it on a
    # virtual display with a window manager.
    wine64 wine
    librsvg2-bin nsis openbox xdotool x11-apps imagemagick
)

# Debian's source of Qt is unpacked with dpkg-source and built with the Linux Qt's host tools.
qt_mingw_packages=(
    cmake ninja-build dpkg-dev g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools
)

case "$set_name" in
editor) packages=("${editor_packages[@]}") ;;
qt-mingw) packages=("${qt_mingw_packages[@]}") ;;
all) packages=("${editor_packages[@]}" "${qt_mingw_packages[@]}" "${test_packages[@]}") ;;
esac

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

[ "$set_name" = all ] || exit 0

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
