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

# What the console showed while rze ran with these arguments. It draws with cursor movements:
# they are dropped, and a space becomes one.
on_console() {
    script -qec "${wine} '${rze}' $*" /dev/null </dev/null >"${work}/terminal" || true
    sed -e 's/\x1b\[1C/ /g' -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' "${work}/terminal" | tr -d '\r'
}

# Standard output ("check" reports there), then standard error ("show" reports its error there).
for command in check show; do
    shown=$(on_console "${command}" "'${name}'")
    case "${shown}" in
    *"${name}: "*"File not found."*) ;;
    *)
        echo "rze ${command}: the console showed:" >&2
        printf '%s\n' "${shown}" | od -c >&2
        exit 1
        ;;
    esac
done

${wine} "${rze}" check "${name}" >"${work}/file" 2>/dev/null </dev/null || true
expected="${name}: error: File not found."
if ! head -n 1 "${work}/file" | grep -qxF "${expected}"; then
    echo "the file holds:" >&2
    od -c "${work}/file" >&2
    exit 1
fi
