#!/bin/sh
# SPDX-License-Identifier: MIT
# Fails, naming the file, the line and the include, when a source file
# under the given folder (src/ by default) includes a header of a layer
# above its own or beside it. The layers, from the ground up:
#   core, {platform, numeric}, draw, framework, {tables, figures}, forms, app
# A layer may include its own headers and those of the layers below it;
# layers that stand side by side (in braces) do not include each other.
set -e
src=${1:-src}
[ -d "$src" ] || { echo "check_layers: no folder $src" >&2; exit 2; }
find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) | sort | xargs awk '
BEGIN {
    rank["core"] = 0; rank["platform"] = 1; rank["numeric"] = 1; rank["draw"] = 2
    rank["framework"] = 3; rank["tables"] = 4; rank["figures"] = 4; rank["forms"] = 5
    rank["app"] = 6
    bad = 0
}
FNR == 1 {
    n = split(FILENAME, part, "/")
    layer = part[n - 1]
    if (!(layer in rank)) {
        printf "%s: in folder \"%s\", which is no layer\n", FILENAME, layer
        bad = 1
    }
}
/^[ \t]*#[ \t]*include[ \t]*"/ {
    line = $0
    sub(/^[^"]*"/, "", line)
    sub(/".*$/, "", line)
    if (index(line, "/") == 0)
        next
    target = substr(line, 1, index(line, "/") - 1)
    if (!(target in rank) || !(layer in rank))
        next
    if (target != layer && rank[target] >= rank[layer]) {
        where = rank[target] > rank[layer] ? "above" : "beside"
        printf "%s:%d: includes \"%s\" of layer %s, %s layer %s\n", FILENAME, FNR, line, target, where, layer
        bad = 1
    }
}
END { exit bad }
' || exit 1
