#!/bin/sh
# One Wine server for a whole run of Windows programs (the tests, or their discovery in a build).
#
# Debian's wineserver ends as soon as its last program has exited (persistence 0), and a program
# that starts while it is ending fails with "wine client error:0: recvmsg: Connection reset by
# peer". A server started here stays until "stop", so no program ever meets one that is ending.
#
#   wine-server.sh start   ends any server of the prefix, starts one that stays, and brings the
#                          prefix up (made on first use), with Wine's own services running
#   wine-server.sh stop    ends that server and every Wine program of the prefix
#
# The prefix is $WINEPREFIX (Wine's default when unset); $WINE and $WINESERVER name the programs
# (by default "wine", and "wineserver" from the PATH or from Wine's library folder, where Debian
# keeps it). What Wine prints while it starts goes to $WINE_SERVER_LOG (default: beside the
# prefix), so that its services, which outlive this script, hold no pipe of the caller open.
set -eu

wine=${WINE:-wine}
wineserver=${WINESERVER:-$(command -v wineserver || echo /usr/lib/wine/wineserver)}
prefix=${WINEPREFIX:-${HOME}/.wine}
log=${WINE_SERVER_LOG:-${prefix%/}.log}

stop_server() {
    # -k fails when no server runs; -w returns once the server is gone.
    "${wineserver}" -k >/dev/null 2>&1 || true
    "${wineserver}" -w
}

case "${1:-}" in
start)
    stop_server
    # The server needs the prefix folder; Wine fills it in on the first start below.
    mkdir -p "${prefix}"
    "${wineserver}" -p </dev/null >"${log}" 2>&1
    # The first program of a server starts Wine's services (and sets the prefix up when it is
    # new, which takes a while), all with this log as their output. Without address
    # randomisation, as the tests run (see the MinGW toolchain file).
    if ! setarch --addr-no-randomize "${wine}" cmd.exe /c exit 0 </dev/null >>"${log}" 2>&1; then
        cat "${log}" >&2
        echo "wine-server.sh: Wine could not start a program in ${prefix}" >&2
        stop_server
        exit 1
    fi
    ;;
stop)
    stop_server
    ;;
*)
    echo "usage: wine-server.sh start|stop" >&2
    exit 2
    ;;
esac
