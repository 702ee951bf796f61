#!/usr/bin/env bash
# Drives the editor by keys on a virtual X screen with a window manager, as a user at a desktop
# would, and checks that the keys reach the dialog that has just opened and, once it is closed,
# the table again. Each sequence runs several times in a fresh editor: the faults it looks for
# were races that showed in some runs only.
# Usage: focus_keys_test.sh EDITOR [RUNS] [SEQUENCE...]   (sequences: open_after_edit_menu,
# page_after_save, file_menu_after_licence_list, print_by_keys; all by default)
# Needs Xvfb, openbox and xdotool; without them it skips (exit status 77).
set -uo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 EDITOR [RUNS] [SEQUENCE...]" >&2
    exit 2
fi
editor=$(realpath "$1")
runs=${2:-5}
shift $(($# < 2 ? $# : 2))
sequences=("$@")
[ ${#sequences[@]} -gt 0 ] ||
    sequences=(open_after_edit_menu page_after_save file_menu_after_licence_list print_by_keys)

for tool in Xvfb openbox xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

# Generous bounds: the machine may be busy with other builds. Seconds.
readonly start_limit=90
readonly step_limit=30

work=$(mktemp -d)
server_pids=()
app=""
stop_editor() {
    if [ -n "$app" ]; then
        kill "$app" 2>/dev/null
        wait "$app" 2>/dev/null
        app=""
    fi
}
cleanup() {
    stop_editor
    for pid in "${server_pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A display number Xvfb chooses itself.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
server_pids+=($!)
if ! read -r -t "$start_limit" -u "$fd" display; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"
openbox >"$work/openbox.log" 2>&1 &
server_pids+=($!)
# The window manager is running once it has told the root window about its desktops.
for _ in $(seq $((start_limit * 10))); do
    xdotool get_num_desktops >/dev/null 2>&1 && break
    sleep 0.1
done

failure=""
fail() { # MESSAGE: the first failure of a run
    if [ -z "$failure" ]; then
        failure="$1 (active window: \"$(active_name)\")"
        editor_running || failure="$1 (the editor has ended)"
    fi
    return 1
}
active_name() {
    xdotool getactivewindow getwindowname 2>/dev/null
}
# wait_until SECONDS COMMAND...: true once the command succeeds.
wait_until() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        # An editor that has ended will not open the window: fail now, not at the bound.
        editor_running || return 1
        sleep 0.1
    done
}
editor_running() { [ -z "$app" ] || kill -0 "$app" 2>/dev/null; }
active_is() { [ "$(active_name)" = "$1" ]; }
visible() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
gone() { ! visible "$1"; }
main_name() { xdotool getwindowname "$main" 2>/dev/null; }
title_changed() { [[ "$(main_name)" == *")*" ]]; }
title_unchanged() { [[ "$(main_name)" == *")" ]]; }

# The dialog NAME is shown and is the active window.
dialog_opens() {
    wait_until "$step_limit" visible "$1" || fail "\"$1\" did not appear" || return 1
    wait_until "$step_limit" active_is "$1" || fail "\"$1\" did not become active"
}
dialog_closes() {
    wait_until "$step_limit" gone "$1" || fail "\"$1\" stayed open"
}
# A digit typed goes into the table's current cell: the title shows a change.
table_takes_keys() {
    xdotool type 7
    wait_until "$step_limit" title_changed || fail "typing did not reach the table"
}

# start_editor HOME FILE: the editor with the file open, its warning agreed to.
start_editor() {
    local home=$1
    mkdir -p "$home/Documents"
    env HOME="$home" XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=xcb \
        "$editor" "$2" >>"$work/editor.log" 2>&1 &
    app=$!
    dialog_opens "FCC Warning" || return 1
    xdotool key Return
    main=""
    wait_until "$start_limit" find_main || fail "the main window did not appear" || return 1
    wait_until "$step_limit" active_is "$(main_name)" || fail "the main window did not become active"
}
find_main() {
    main=$(xdotool search --onlyvisible --name '^Riri Zazoz Erozide \(' 2>/dev/null | head -n 1)
    [ -n "$main" ]
}

plan() { # FILE: a small frequency list, under the names Save writes it (nothing to ask)
    printf 'M1:461.0250,A\r\nM2:461.0750,A\r\nM3:461.1000,A\r\nM4:462.1250,A\r\n' >"$1"
}

readonly open_title="Open From Frequency List File"
readonly save_title="Save to Frequency List File"
readonly licence_title="Open Licence List"
readonly question_title="Ririzazozerozide"
readonly preview_title="Print Plan Sheet"
readonly print_title="Print"

# Edit menu by keys, three commands; Ctrl+O, Discard the changes, type a path and Return.
open_after_edit_menu() {
    local home=$1
    plan "$home/a.cfg"
    plan "$home/b.cfg"
    start_editor "$home" "$home/a.cfg" || return 1
    local item
    for item in c d k; do
        xdotool key alt+e
        xdotool key "$item"
    done
    wait_until "$step_limit" title_changed || fail "the Edit menu's commands did not run" || return 1
    xdotool key ctrl+o
    dialog_opens "$question_title" || return 1
    xdotool key alt+d
    dialog_opens "$open_title" || return 1
    # The file dialog's completer can take a Return (when its list of matches is up) and, while
    # the typed folder is being opened, can clear the name typed after it; a user then types the
    # name again. So: the whole name, Return, and a second Return if the first completed it;
    # the whole name again if it was cleared.
    local attempt
    for attempt in 1 2 3; do
        xdotool key ctrl+a
        xdotool type "$home/b.cfg"
        xdotool key Return
        wait_until 5 gone "$open_title" && break
        xdotool key Return
        wait_until 5 gone "$open_title" && break
    done
    dialog_closes "$open_title" || return 1
    wait_until "$step_limit" title_unchanged || fail "the file did not open" || return 1
    table_takes_keys
}

# Ctrl+S, type a name, Return; Ctrl+Tab shows the log, whose box takes the keys; Ctrl+Tab back.
page_after_save() {
    local home=$1
    plan "$home/a.cfg"
    start_editor "$home" "$home/a.cfg" || return 1
    xdotool key ctrl+s
    dialog_opens "$save_title" || return 1
    xdotool key ctrl+a
    xdotool type "$home/saved.cfg"
    xdotool key Return
    dialog_closes "$save_title" || return 1
    wait_until "$step_limit" test -s "$home/saved.cfg" || fail "the file was not saved" || return 1
    xdotool key ctrl+Tab
    xdotool type 7
    # The log takes the digit; the table would show it as a change.
    sleep 1
    title_unchanged || fail "Ctrl+Tab did not show the log" || return 1
    xdotool key ctrl+Tab
    table_takes_keys
}

# Licence List from the File menu by keys, cancelled with Escape; then Alt+F and Open.
file_menu_after_licence_list() {
    local home=$1
    plan "$home/a.cfg"
    start_editor "$home" "$home/a.cfg" || return 1
    xdotool key alt+f
    xdotool key l
    dialog_opens "$licence_title" || return 1
    xdotool key Escape
    dialog_closes "$licence_title" || return 1
    xdotool key alt+f
    xdotool key o
    dialog_opens "$open_title" || return 1
    xdotool key Escape
    dialog_closes "$open_title" || return 1
    table_takes_keys
}

# Ctrl+P; Shift+Tab from the page to the preview's Print button and Space: the print dialog,
# where Alt+N and End choose printing to a PDF file (never a real printer) and Return prints.
# The preview closes, and the table takes the keys again.
print_by_keys() {
    local home=$1
    plan "$home/a.cfg"
    start_editor "$home" "$home/a.cfg" || return 1
    xdotool key ctrl+p
    dialog_opens "$preview_title" || return 1
    xdotool key shift+Tab
    xdotool key space
    dialog_opens "$print_title" || return 1
    xdotool key alt+n
    xdotool key End
    xdotool key Return
    dialog_closes "$print_title" || return 1
    dialog_closes "$preview_title" || return 1
    wait_until "$step_limit" test -s "$home/Channel plan a.pdf" ||
        fail "the sheet was not printed to a file" || return 1
    table_takes_keys
}

failed=0
printf '%-30s %4s  %s\n' sequence run result
for sequence in "${sequences[@]}"; do
    for run in $(seq "$runs"); do
        failure=""
        home="$work/$sequence-$run"
        mkdir -p "$home"
        began=$SECONDS
        "$sequence" "$home"
        stop_editor
        if [ -n "$failure" ]; then
            failed=$((failed + 1))
            printf '%-30s %4s  FAIL: %s\n' "$sequence" "$run" "$failure"
        else
            printf '%-30s %4s  pass (%d s)\n' "$sequence" "$run" $((SECONDS - began))
        fi
    done
done
if [ "$failed" -gt 0 ]; then
    echo "$failed of $((runs * ${#sequences[@]})) runs failed; the editor said:"
    tail -n 40 "$work/editor.log"
    exit 1
fi
