#!/usr/bin/env bash
# Builds Qt for 64-bit Windows with MinGW-w64 from Debian's qt6-base source package, the same
# Qt as the Linux build, once, and keeps it outside the clone. The folder is named by a key over
# the source's checksums, the configure options, the toolchain file and the compiler's package
# version, so a hit is found without building or downloading anything.
#
# Usage: scripts/build-qt-mingw.sh [--print-dir]
#   Prints the Qt folder (its lib/cmake holds Qt6Config.cmake) on the last line of its output.
#   --print-dir only prints that folder when it is built, and fails otherwise.
# Env:   RZE_QT_MINGW_CACHE  the cache folder
#        (default ${XDG_CACHE_HOME:-$HOME/.cache}/riri-zazoz-erozide/qt-mingw)
#        JOBS                parallel compile jobs (default: the number of cores)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
cache=${RZE_QT_MINGW_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/riri-zazoz-erozide/qt-mingw}
jobs=${JOBS:-$(nproc)}
toolchain="$here/cmake/toolchains/qt-mingw-w64-x86_64.cmake"
compiler_package=g++-mingw-w64-x86-64-posix

# The source package is the one the Linux build's Qt comes from, so that Debian's host tools
# (moc, rcc, uic) match the target libraries exactly.
source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
source_name=qt6-base

# The modules and plugins the editor and its tests use; everything else stays unbuilt.
build_targets=(
    Core Gui Widgets Test PrintSupport EntryPointImplementation
    QWindowsIntegrationPlugin QOffscreenIntegrationPlugin QWindowsVistaStylePlugin
)
configure_options=(
    # Optimised for size: a quarter less compile time than -O2 (-O3 for Core), smaller DLLs,
    # and a table of 27 rows needs no faster painting.
    -release -optimize-size -shared -nomake examples -nomake tests
    -xplatform win32-g++ -qt-host-path /usr
    -no-opengl -no-dbus -no-vulkan -no-icu
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-concurrent
    -qt-zlib -qt-libpng -qt-pcre -qt-freetype -qt-harfbuzz -qt-libjpeg
    # Debian's source lacks the tablet library; Direct2D stays on, as the windows plugin's font
    # database needs it with DirectWrite 3.
    -no-feature-tabletevent
    # Widgets, dialogs and text formats the editor never shows. The print dialog needs the
    # calendar and date edit, the print preview the graphics view, the file dialog its views and
    # file system model; the offscreen platform draws text with FreeType; the manual's window
    # its text browser and the Markdown reader; accessibility and the PDF writer stay.
    -no-feature-colordialog -no-feature-fontdialog -no-feature-fontcombobox -no-feature-wizard
    -no-feature-mdiarea -no-feature-dockwidget -no-feature-undoview -no-feature-undogroup
    -no-feature-lcdnumber -no-feature-dial -no-feature-keysequenceedit -no-feature-splashscreen
    -no-feature-commandlinkbutton -no-feature-syntaxhighlighter -no-feature-toolbox
    -no-feature-columnview -no-feature-errormessage
    -no-feature-datawidgetmapper -no-feature-listwidget -no-feature-treewidget
    -no-feature-style-stylesheet -no-feature-progressdialog -no-feature-systemtrayicon
    -no-feature-whatsthis -no-feature-movie -no-feature-textodfwriter
    -no-feature-textmarkdownwriter
    -no-feature-sharedmemory -no-feature-systemsemaphore -no-feature-jalalicalendar
    -no-feature-islamiccivilcalendar -no-feature-hijricalendar -no-feature-transposeproxymodel
    -no-feature-concatenatetablesproxymodel
)

# Qt's copy of HarfBuzz serves text shaping alone: nothing in Qt calls its font subsetter, so
# those files stay out, and the rest, written to be compiled as one file too, are compiled in
# a few batches. Together that takes a fifth of HarfBuzz's compile time.
#
# Most of the time of a file of the Windows platform plugin, and much of one of Widgets, goes to
# parsing the same Windows and Qt headers, private ones included, which Qt's precompiled headers
# leave out (the plugin has none). Precompiled too, they cut the plugin's files to under half
# their time and Widgets' to two thirds. The files that set a macro before their first include
# go on including for themselves.
patch_sources() {
    local list="$1/src/3rdparty/harfbuzz-ng/CMakeLists.txt"
    sed -i '/src\/hb-subset/d' "$list"
    echo 'set_target_properties(BundledHarfbuzz PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)' >>"$list"

    cat >>"$1/src/plugins/platforms/windows/CMakeLists.txt" <<'EOF'
target_precompile_headers(QWindowsIntegrationPlugin PRIVATE
    <QtCore/qt_windows.h> <shlobj.h> <shlwapi.h> <algorithm>
    <QtCore/qdebug.h> <QtCore/qloggingcategory.h> <QtCore/qvariant.h>
    <QtGui/qguiapplication.h> <QtGui/qaccessible.h> <QtGui/qwindow.h> <QtGui/qevent.h>
    <QtGui/qscreen.h> <qpa/qwindowsysteminterface.h>
    <QtGui/private/qguiapplication_p.h> <QtGui/private/qhighdpiscaling_p.h>)
set_source_files_properties(qwindowsdialoghelpers.cpp qwindowstheme.cpp qwindowsservices.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
EOF
    cat >>"$1/src/widgets/CMakeLists.txt" <<'EOF'
target_precompile_headers(Widgets PRIVATE
    <qdebug.h> <qevent.h> <qpainter.h> <qstyleoption.h> <qpa/qplatformtheme.h>
    <private/qguiapplication_p.h> <private/qapplication_p.h> <private/qwidget_p.h>)
set_source_files_properties(compat/removed_api.cpp dialogs/qfiledialog.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
EOF
}

# Fetches the source package into $cache/sources with a private apt configuration whose source
# list is the machine's own Debian list with source entries; the machine's lists stay untouched.
fetch_sources() {
    local dest="$cache/sources/$source_name-$source_version" apt_dir="$cache/apt"
    if [ -f "$dest/.complete" ]; then
        echo "$dest"
        return
    fi
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$dest"
    local list="$apt_dir/sources.list.d"
    mkdir -p "$list"
    rm -f "$list"/*
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$list/$(basename "$f")"
    done
    if [ -f /etc/apt/sources.list ]; then
        sed -nE 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$list/sources.list"
    fi
    local apt_opts=(
        -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$list"
        -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir"
        -o "Debug::NoLocking=1"
    )
    apt-get "${apt_opts[@]}" update >&2
    (cd "$dest" && apt-get "${apt_opts[@]}" source --download-only "$source_name=$source_version" >&2)
    touch "$dest/.complete"
    echo "$dest"
}

compute_key() {
    local src=$1
    {
        (cd "$src" && sha256sum ./*.dsc ./*.tar.* | sort)
        printf '%s\n' "${configure_options[@]}" "${build_targets[@]}"
        declare -f patch_sources
        sha256sum <"$toolchain"
        dpkg-query -W -f='${Package} ${Version}\n' "$compiler_package" qt6-base-dev
    } | sha256sum | cut -c1-16
}

# A hit needs only the sources already kept in the cache.
kept_sources="$cache/sources/$source_name-$source_version"
if [ -f "$kept_sources/.complete" ]; then
    key=$(compute_key "$kept_sources")
    if [ -f "$cache/$key/.complete" ] && [ -d "$cache/work-$key/source" ]; then
        echo "$cache/$key"
        exit 0
    fi
fi
if [ "${1:-}" = --print-dir ]; then
    echo "Qt for MinGW-w64 is not built yet: run $0" >&2
    exit 1
fi

src=$(fetch_sources)
key=$(compute_key "$src")
qt="$cache/$key"
if [ -f "$qt/.complete" ] && [ -d "$cache/work-$key/source" ]; then
    echo "$qt"
    exit 0
fi

start=$(date +%s)
# The patched sources stay beside the build: the headers of a Qt used from its build folder
# include those of the sources.
work="$cache/work-$key"
if [ -f "$qt/build.ninja" ] && [ -d "$work/source" ]; then
    # A build that was stopped goes on where it stopped.
    echo "Resuming the build in $qt" >&2
else
    rm -rf "$work" "$qt"
    mkdir -p "$work"
    (cd "$work" && dpkg-source --no-check -x "$src"/*.dsc source >&2)
    patch_sources "$work/source"

    # A build whose prefix is its own folder needs no install step, so only the wanted targets
    # are built. The toolchain is kept beside it: Qt's own toolchain file refers to it by path.
    mkdir -p "$qt"
    cp "$toolchain" "$qt/mingw-toolchain.cmake"
    (cd "$qt" && "$work/source/configure" -prefix "$qt" "${configure_options[@]}" -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt/mingw-toolchain.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2)
fi
(cd "$qt" && ninja -j "$jobs" "${build_targets[@]}" >&2)

# Release libraries carry no debug information, but strip what the linker left.
find "$qt/bin" "$qt/plugins" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} + >&2
# The objects and precompiled headers are only needed for rebuilding.
find "$qt" \( -name '*.obj' -o -name '*.gch' \) -delete
touch "$qt/.complete"
echo "Qt for MinGW-w64 built in $(($(date +%s) - start)) s" >&2
echo "$qt"
