#!/usr/bin/env bash
# Loads the installed bash completion for rze and checks what it offers for a few command
# lines: the commands, the --preset option of save, the options of check and their values, and
# file names where a file goes.
# Usage: check_bash_completion.sh COMPLETION_FILE
set -uo pipefail
completion=$1
# shellcheck source=/dev/null
source "$completion" || { echo "cannot load $completion" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch plan.cfg plan.frq

failures=0
# expect "COMMAND LINE" "OFFERED WORDS": the line is completed at its end.
expect() {
    local line=$1 wanted=$2
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _rze
    local offered
    offered=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
    if [[ "${offered% }" != "$wanted" ]]; then
        echo "'$line': offered '${offered% }', expected '$wanted'" >&2
        failures=$((failures + 1))
    fi
}

expect "rze " "--help --version check diff export import import-csv save sheet show versions"
expect "rze s" "save sheet show"
expect "rze v" "versions"
expect "rze --v" "--version"
expect "rze show pl" "plan.cfg plan.frq"
expect "rze show plan.cfg " ""
expect "rze show --j" "--json"
expect "rze show --json pl" "plan.cfg plan.frq"
expect "rze show --json plan.cfg " ""
expect "rze check --j" "--json"
expect "rze save --p" "--preset"
expect "rze save --preset pl" "plan.cfg plan.frq"
expect "rze save plan.cfg plan.f" "plan.frq"
expect "rze check plan.cfg plan.f" "plan.frq"
expect "rze import plan.c" "plan.cfg"
expect "rze diff plan.cfg pl" "plan.cfg plan.frq"
expect "rze diff plan.cfg plan.cfg " ""
expect "rze diff --json plan.cfg pl" "plan.cfg plan.frq"
expect "rze diff --json plan.cfg plan.cfg " ""
expect "rze e" "export"
expect "rze sheet plan.cfg plan.f" "plan.frq"
expect "rze sheet --" "--band --call-sign --channel-width --licence --raster"
expect "rze sheet --licence plan.f" "plan.frq"
expect "rze sheet --raster " "12.5 25 6.25"
expect "rze import-csv plan.c" "plan.cfg"
expect "rze check --l" "--licence"
expect "rze check --" "--band --call-sign --channel-width --json --licence --raster"
expect "rze check --licence plan.f" "plan.frq"
expect "rze check --raster " "12.5 25 6.25"
expect "rze check --channel-width 1" "12.5"
expect "rze check --call-sign " ""
expect "rze check --band 403-473 plan.c" "plan.cfg"
expect "rze versions pl" "plan.cfg plan.frq"
expect "rze versions --" "--extract --json"
expect "rze versions plan.cfg --extract " ""
expect "rze versions plan.cfg --extract 2 plan.f" "plan.frq"

[[ $(complete -p rze) == "complete -F _rze rze" ]] || { echo "rze is not completed by _rze" >&2; failures=$((failures + 1)); }
exit $((failures > 0))
