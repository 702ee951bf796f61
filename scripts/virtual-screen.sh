# Sourced by the scripts that show the editor on a machine without a desktop: a virtual screen,
# numbered by Xvfb itself, with a window manager on it, both ended with the script, and `work`,
# a folder of the script's own that goes with them. Sets DISPLAY.
# Usage: source scripts/virtual-screen.sh; virtual_screen_start 1024x768
virtual_screen_pids=()
work=$(mktemp -d)
virtual_screen_stop() {
    for pid in "${virtual_screen_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap virtual_screen_stop EXIT

# virtual_screen_start SIZE: a screen of SIZE pixels (such as 1024x768) with openbox on it.
virtual_screen_start() {
    local fd display
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
    virtual_screen_pids+=($!)
    read -r -t 10 -u "$fd" display
    export DISPLAY=":$display"
    openbox >/dev/null 2>&1 &
    virtual_screen_pids+=($!)
    sleep 1
}

# wine_editor_agreed EDITOR.exe: starts the Windows editor under Wine in a prefix of the script's
# own and answers its licensing warning, which it waits for.
wine_editor_agreed() {
    export WINEPREFIX=$work/wineprefix WINEDEBUG=-all \
        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    setarch --addr-no-randomize wine "$1" >/dev/null 2>&1 &
    for _ in $(seq 90); do
        xdotool search --name '^FCC Warning$' >/dev/null 2>&1 && break
        sleep 1
    done
    sleep 2
    xdotool key Return # "I Agree!"
    sleep 3
}
