#!/usr/bin/env bash
# Fails when a file under src/ includes one of a higher layer, or when files include each other in a circle.
set -euo pipefail
cd "$(dirname "$0")/../src"

layers="platform/runtime platform/storage platform/morwal platform/tekra platform/application
        library parties rates accounting warehouse settlements fixedassets annual host"
# Deleting an entry needs its payments and its warehouse documents.
exception=accounting/entry_deletion.cpp

# Lines of "includer included".
includes=$(grep -rE '^#include "' . | sed -E 's|^\./([^:]+):#include "([^"]+)".*|\1 \2|')

awk -v layers="${layers//$'\n'/ }" -v exception=$exception '
    function level(file,    i) { for (i in layer) if (index(file, layer[i] "/") == 1) return i + 0 }
    BEGIN { split(layers, layer) }
    $1 != exception && level($2) > level($1) { print $1 " includes " $2 ", which is above it"; failed = 1 }
    END { exit failed }' <<<"$includes"

tsort <<<"$includes" >/dev/null
