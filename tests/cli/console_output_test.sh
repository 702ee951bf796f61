#!/bin/sh
# What rze shows for a name outside ASCII: on a console every character as itself, and in a
# file the name's UTF-8 bytes. Wine gives a program a console only when it runs on a terminal,
# so rze runs on a pseudo-terminal (script), whose text is what the console showed.
#   console_output_test.sh WINE RZE
set -eu
# Without address randomisation, as every test program runs (see the MinGW toolchain file).
wine="setarch --addr-no-randomize $1"
rze=$2
name='Jé€Ж.cfg'
work=$(mktemp -d)
trap 'rm -rf "${work}"' EXIT

# The console draws with cursor movements: they are dropped, and a space becomes one.
script -qec "${wine} '${rze}' check '${name}'" /dev/null </dev/null >"${work}/terminal" || true
shown=$(sed -e 's/\x1b\[1C/ /g' -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' "${work}/terminal" | tr -d '\r')
case "${shown}" in
*"${name}: error: File not found."*) ;;
*)
    echo "the console showed:" >&2
    printf '%s\n' "${shown}" | od -c >&2
    exit 1
    ;;
esac

${wine} "${rze}" check "${name}" >"${work}/file" 2>/dev/null </dev/null || true
expected="${name}: error: File not found."
if ! head -n 1 "${work}/file" | grep -qxF "${expected}"; then
    echo "the file holds:" >&2
    od -c "${work}/file" >&2
    exit 1
fi
