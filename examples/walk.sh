#!/usr/bin/env bash
# Makes a sample firm in a fresh folder and walks through its year, showing each line with the host's answer.
#
#     walk.sh HOST [--sql] [--check]
#
# With --check it shows only how the output of each script differs from the .out file beside it.
set -euo pipefail
host=$1
examples=$(dirname "$0")
init_options=()
[[ " $* " != *" --sql "* ]] || init_options=(--sql)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$host" init "$work/firma" --years 2024 "${init_options[@]}"
printf '[Aktualizacja]\nKursy=Nie\n' >"$work/firma/Ustawienia.ini" # rates come from the table, not the network

# One host runs the whole script. It prints a mark before each line, and the mark is then replaced by that line.
walk() {
    awk '{ print "\"@" NR "\""; print }' "$1" >"$work/marked"
    "$host" --root "$work/firma" --today 2024-12-31 "$work/marked" < <(yes t) 2>&1 |
        awk 'NR == FNR { line["\"@" NR "\""] = ($0 == "" || /^\/\//) ? $0 : "> " $0; next }
             { print ($0 in line) ? line[$0] : $0 }' "$1" -
}

for script in "$examples"/[0-9]*.txt; do
    if [[ " $* " == *" --check "* ]]; then
        walk "$script" | diff --unified "${script%.txt}.out" -
    else
        walk "$script"
        printf '\n%s\n\n' ----------------------------------------
    fi
done
