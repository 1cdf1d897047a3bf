#!/usr/bin/env bash
# Checks that every include of the sources runs down the layers: reads the layer table of
# docs/architecture.md (the rows between "<!-- layers -->" and "<!-- /layers -->") and fails on each
# include of a higher layer, naming the file and line. The sources of src/frame/routes/ may include
# every layer. With a folder argument it checks that tree instead of this repository.
set -euo pipefail

root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
table="$root/docs/architecture.md"
[ -f "$table" ] || { echo "check-layers: no $table" >&2; exit 2; }
[ -d "$root/src" ] || { echo "check-layers: no $root/src" >&2; exit 2; }

# "layer<TAB>folder" a line, from rows "| N name | `src/a/`, `src/b/` | ... |".
layers="$(awk '
    /<!-- layers -->/ { inside = 1; next }
    /<!-- \/layers -->/ { inside = 0 }
    inside && /^\| *[0-9]+/ {
        split($0, cells, "|")
        split(cells[2], first, " ")
        rank = first[1]
        rest = cells[3]
        while (match(rest, /`src\/[^`]*`/)) {
            folder = substr(rest, RSTART + 5, RLENGTH - 6)
            print rank "\t" folder
            rest = substr(rest, RSTART + RLENGTH)
        }
    }' "$table")"
[ -n "$layers" ] || { echo "check-layers: no layer table in $table" >&2; exit 2; }

cd "$root/src"
# Every quoted include written from src/: "file<TAB>line<TAB>included path".
find . -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) -printf '%P\n' | sort |
    xargs awk '/^[ \t]*#[ \t]*include[ \t]*"/ {
        path = $0
        sub(/^[^"]*"/, "", path)
        sub(/".*$/, "", path)
        print FILENAME "\t" FNR "\t" path
    }' |
    awk -F'\t' -v layers="$layers" '
        BEGIN {
            n = split(layers, rows, "\n")
            for (i = 1; i <= n; i++) {
                split(rows[i], cell, "\t")
                rank[cell[2]] = cell[1] + 0
                folders[i] = cell[2]
            }
            count = n
            bad = 0
        }
        # The layer of a path: its longest folder in the table; -1 when none names it.
        function layer(path,    best, bestLength, i) {
            best = -1
            bestLength = 0
            for (i = 1; i <= count; i++)
                if (index(path, folders[i]) == 1 && length(folders[i]) > bestLength) {
                    best = rank[folders[i]]
                    bestLength = length(folders[i])
                }
            return best
        }
        {
            from = layer($1)
            to = layer($3)
            if (from < 0 || to < 0 || to <= from) next
            if (index($1, "frame/routes/") == 1 && $1 ~ /\.cpp$/) next
            printf "src/%s:%s: includes \"%s\" (layer %d) from layer %d\n", $1, $2, $3, to, from
            bad++
        }
        END {
            if (bad > 0) {
                printf "check-layers: %d include(s) against the layer table of docs/architecture.md\n", bad
                exit 1
            }
        }'
