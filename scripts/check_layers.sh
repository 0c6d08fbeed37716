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

# The files' storage, from the bottom up: bytes, records, tables, groups of writes, the cursors over them, the opening
# of tables. A level may include its own and those below it.
dbf_levels="binary_file header damage_marks memo_file memo_starts field_codec key_index | record_file | table_file |
            write_journal | cursors | dbf_storage"

awk -v levels="${dbf_levels//$'\n'/ }" '
    function stem(file) { sub(/.*\//, "", file); sub(/\.[ch]pp$/, "", file); return file }
    BEGIN { count = split(levels, names, " "); at = 1; for (i = 1; i <= count; i++) if (names[i] == "|") at++; else level[names[i]] = at }
    index($1, "platform/storage/dbf/") == 1 && index($2, "platform/storage/dbf/") == 1 && level[stem($2)] > level[stem($1)] {
        print $1 " includes " $2 ", which is above it in the storage of files"; failed = 1 }
    index($1, "platform/storage/dbf/") == 1 && !(stem($1) in level) { print $1 " has no level in the storage of files"; failed = 1 }
    END { exit failed }' <<<"$includes"

tsort <<<"$includes" >/dev/null
