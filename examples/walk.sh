#!/usr/bin/env bash
# Shows each line of the sample scripts with the host's answer. Usage: walk.sh PATH-OF-VOSTREL-HOST
set -euo pipefail
host=$1
examples=$(dirname "$0")

walk() {
    local line
    while IFS= read -r line; do
        if [[ -z $line || $line == //* ]]; then
            printf '%s\n' "$line"
        else
            printf '> %s\n' "$line"
            "$host" -e "$line" </dev/null
        fi
    done <"$examples/$1"
}

walk identifiers.txt
