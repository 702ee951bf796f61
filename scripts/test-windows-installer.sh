#!/usr/bin/env bash
# Installs the Windows installer silently into a fresh Wine prefix (with rze on the user's PATH),
# starts the installed editor on a virtual display, and uninstalls it, checking the installed
# files and the registry entries after each step, that neither an upgrade nor the uninstaller
# goes on while the editor runs, and that the user's settings outlive the uninstall.
# Usage: scripts/test-windows-installer.sh SETUP.exe
set -euo pipefail

setup=$(realpath "$1")
version=${RZE_EXPECTED_VERSION:-2023.5.16.1002}
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)

prefix=$(mktemp -d "${TMPDIR:-/tmp}/rze-installer-XXXXXX")
export WINEPREFIX="$prefix" WINEDEBUG=-all
# No desktop menu entries, .NET or browser for a throwaway prefix.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
xvfb_pid=
cleanup() {
    wineserver -k 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$prefix"
}
trap cleanup EXIT

passed=0
failed=0
check() {
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        echo "FAILED: $what"
        failed=$((failed + 1))
    fi
}
absent() { [ ! -e "$1" ]; }

# The value of a registry entry as `reg query` prints it, without the carriage return.
reg_value() {
    "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -nE "s/^ +$3 +REG_[A-Z_]+ +(.*)$/\1/p"
}
reg_default() {
    "$wine" reg query "$1" /ve 2>/dev/null | tr -d '\r' |
        sed -nE 's/^ +\(Default\) +REG_[A-Z_]+ +(.*)$/\1/p'
}
reg_has_key() { "$wine" reg query "$1" >/dev/null 2>&1; }
reg_lacks_key() { ! reg_has_key "$1"; }
reg_lacks_value() { ! "$wine" reg query "$1" /v "$2" >/dev/null 2>&1; }
without_debug_sections() {
    local file sections
    for file; do
        sections=$(x86_64-w64-mingw32-objdump -h "$file") || return 1
        ! grep -q '\.debug_' <<<"$sections" || { echo "  $file has debug sections"; return 1; }
    done
}
equals() { [ "$1" = "$2" ] || { echo "  got '$1', expected '$2'"; false; }; }

"$wine" wineboot -i >/dev/null 2>&1
wineserver -w

dir="$prefix/drive_c/Program Files/Vessik/Riri Zazoz Erozide"
win_dir='C:\Program Files\Vessik\Riri Zazoz Erozide'
editor="$win_dir\\RiriZazozErozide.exe"
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Riri Zazoz Erozide.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\RiriZazozErozide'
progid=Vessik.RiriZazozErozide.FrequencyList
installed=(
    RiriZazozErozide.exe rze.exe Uninstall.exe
    Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll
    platforms/qwindows.dll styles/qwindowsvistastyle.dll
    translations/qtbase_de.qm translations/qtbase_es.qm translations/qtbase_fr.qm
    translations/qtbase_pt_BR.qm
)
user_environment='HKCU\Environment'
# The user's PATH holds the program folder as one of its entries.
# Runs the registered quiet uninstall as its caller would, from a batch file: Wine would quote
# its last argument ("_?=" and a folder with blanks), which the uninstaller takes as it stands.
quiet_uninstall() {
    printf '@%s\r\n@exit /b %%ERRORLEVEL%%\r\n' \
        "$(reg_value "$uninstall_key" QuietUninstallString QuietUninstallString)" \
        >"$prefix/drive_c/quiet-uninstall.bat"
    "$wine" cmd /c 'C:\quiet-uninstall.bat'
}
path_holds_folder() { [[ ";$(reg_value "$user_environment" Path Path);" == *";$win_dir;"* ]]; }

echo "== install"
# A PATH of the user's own, which the uninstall must give back as it was.
"$wine" reg add "$user_environment" /v Path /t REG_EXPAND_SZ /d 'C:\tools' /f >/dev/null 2>&1
"$wine" "$setup" /S /PATH
wineserver -w
for f in "${installed[@]}"; do
    check "installed $f" test -f "$dir/$f"
done
# What only the tests use, and debug information, stay out.
for f in Qt6Test.dll platforms/qoffscreen.dll; do
    check "not installed: $f" absent "$dir/$f"
done
check "no debug files or debug builds of Qt" \
    test -z "$(find "$dir" -name '*.debug' -o -name '*.pdb' -o -name 'Qt6*d.dll')"
check "the programs carry no debug information" without_debug_sections "$dir"/*.exe
check "the Start-menu shortcut" test -f "$shortcut"
check "Add/Remove Programs: name" equals "$(reg_value "$uninstall_key" DisplayName DisplayName)" "Riri Zazoz Erozide"
check "Add/Remove Programs: version" equals "$(reg_value "$uninstall_key" DisplayVersion DisplayVersion)" "$version"
check "Add/Remove Programs: publisher" equals "$(reg_value "$uninstall_key" Publisher Publisher)" "Vessik"
check "Add/Remove Programs: uninstaller" equals "$(reg_value "$uninstall_key" UninstallString UninstallString)" "\"$win_dir\\Uninstall.exe\""
check "Add/Remove Programs: quiet uninstaller, run in place so that its status counts" equals \
    "$(reg_value "$uninstall_key" QuietUninstallString QuietUninstallString)" \
    "\"$win_dir\\Uninstall.exe\" /S _?=$win_dir"
check ".frq opens in the editor" equals "$(reg_default 'HKLM\Software\Classes\.frq')" "$progid"
check "the editor opens the file it is given" equals \
    "$(reg_default "HKLM\\Software\\Classes\\$progid\\shell\\open\\command")" "\"$editor\" \"%1\""
check ".cfg offers the editor under Open with" reg_has_key 'HKLM\Software\Classes\.cfg\OpenWithProgids'
check ".cfg is not taken over" test "$(reg_default 'HKLM\Software\Classes\.cfg')" != "$progid"
check "rze on the user's PATH" path_holds_folder
check "the user's PATH keeps its own entries" equals "$(reg_value "$user_environment" Path Path)" \
    "C:\tools;$win_dir"

echo "== start the installed editor"
# The DLLs it imports are all there: it loads and reads its own version resource.
check "the installed editor starts and knows its version" \
    grep -q "$version" <("$wine" "$editor" --version 2>&1 | tr -d '\r')
# With the windows platform plugin on a display it shows the licensing warning.
if [ -z "${DISPLAY:-}" ]; then
    display=:$((RANDOM % 400 + 100))
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=$display
    sleep 2
fi
"$wine" "$editor" >/dev/null 2>&1 &
shown=false
for _ in $(seq 60); do
    if xdotool search --name '^FCC Warning$' >/dev/null 2>&1; then
        shown=true
        break
    fi
    sleep 1
done
check "the installed editor shows its warning window" $shown
# A second start, a plan double-clicked say, hands the plan to the running editor and ends at
# once, with no second warning: the running one opens it once its warning is answered.
printf 'L1:462.5000,A\r\n' >"$prefix/drive_c/plan.cfg"
status=0
timeout 20 "$wine" "$editor" 'C:\plan.cfg' >/dev/null 2>&1 || status=$?
check "a second start hands its plan to the running editor" test "$status" -eq 0
check "a second start shows no second warning" \
    equals "$(xdotool search --name '^FCC Warning$' 2>/dev/null | wc -l)" 1
# While it runs, neither an upgrade nor the uninstaller goes on: a silent one gives up, changing
# nothing.
status=0
"$wine" "$setup" /S >/dev/null 2>&1 || status=$?
check "an upgrade gives up while the editor runs" test "$status" -ne 0
# The registered quiet uninstall gives up with a status of its own, having changed nothing.
status=0
quiet_uninstall >/dev/null 2>&1 || status=$?
check "the quiet uninstall fails while the editor runs" test "$status" -eq 2
# Started otherwise, the uninstaller runs from a copy of itself (Un_A.exe), which has ended once
# it gave up.
"$wine" "$win_dir\\Uninstall.exe" /S >/dev/null 2>&1 || true
sleep 3
for _ in $(seq 30); do
    pgrep -f 'Un_A\.exe' >/dev/null || break
    sleep 1
done
check "the uninstaller gives up while the editor runs" test -f "$dir/RiriZazozErozide.exe"
check "the uninstaller leaves itself while the editor runs" test -f "$dir/Uninstall.exe"
check "the Add/Remove Programs entry stays while the editor runs" reg_has_key "$uninstall_key"
wineserver -k 2>/dev/null || true
wineserver -w

# A user's settings, which the uninstaller must leave.
settings="$prefix/drive_c/users/$(id -un)/AppData/Local/Vessik/RiriZazozErozide/Settings.ini"
mkdir -p "$(dirname "$settings")"
printf '[OPTIONS]\r\nSettingsFN=C:\\plan.cfg\r\n' >"$settings"

echo "== uninstall"
# As the registered quiet uninstall runs it: in place, handing the removal to a copy.
status=0
quiet_uninstall || status=$?
check "the quiet uninstall succeeds" test "$status" -eq 0
wineserver -w
# The uninstaller runs from a copy of itself, which may still be finishing.
for _ in $(seq 30); do
    [ -e "$dir" ] || break
    sleep 1
done
check "the program folder is gone" absent "$dir"
check "the publisher's folder is gone" absent "$(dirname "$dir")"
check "the Start-menu shortcut is gone" absent "$shortcut"
check "the Add/Remove Programs entry is gone" reg_lacks_key "$uninstall_key"
check "the file type is gone" reg_lacks_key "HKLM\\Software\\Classes\\$progid"
check "the editor's application entry is gone" reg_lacks_key 'HKLM\Software\Classes\Applications\RiriZazozErozide.exe'
check ".frq is gone" reg_lacks_key 'HKLM\Software\Classes\.frq'
check ".cfg no longer offers the editor" \
    reg_lacks_value 'HKLM\Software\Classes\.cfg\OpenWithProgids' "$progid"
check "the user's settings stay" test -f "$settings"
check "rze is off the user's PATH" equals "$(reg_value "$user_environment" Path Path)" 'C:\tools'

echo "installer: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
