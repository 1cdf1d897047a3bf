#!/usr/bin/env bash
# Checks that every include of the sources runs down the layers: reads the layer table of
# docs/architecture.md (the rows between "<!-- layers -->" and "<!-- /layers -->") and fails on each
# include of a higher layer, naming the file and line. The sources of src/frame/routes/ may include
# every layer. Inside the features' layer a feature reaches another only through its interface: its rule
# helpers ("*Helper.h"), scenes and popups ("Scene*.h", "Popup*.h" with their arguments), interfaces
# ("I*.h") and types ("*Type.h", "*Types.h"). The older includes against these rules are listed, one
# "file -> included" a line, in scripts/layers-exceptions.txt, which may only shrink: a listed include that
# is gone fails too. It also fails on each folder under src/ that holds more than 60 files directly,
# naming the folder and its count. With a folder argument it checks that tree instead of this repository.
set -euo pipefail

max_files_in_folder=60

root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
table="$root/docs/architecture.md"
[ -f "$table" ] || { echo "check-layers: no $table" >&2; exit 2; }
[ -d "$root/src" ] || { echo "check-layers: no $root/src" >&2; exit 2; }
exceptions="$root/scripts/layers-exceptions.txt"
[ -f "$exceptions" ] || exceptions=/dev/null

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
failed=0

# Folders under src/ with more files directly in them than the limit.
oversized=0
while read -r count folder; do
    if [ "$count" -gt "$max_files_in_folder" ]; then
        printf 'src/%s: holds %d files directly, more than %d; split it by concern\n' "$folder" "$count" "$max_files_in_folder"
        oversized=$((oversized + 1))
    fi
done < <(find . -mindepth 2 -type f -printf '%h\n' | sed 's|^\./||' | sort | uniq -c)
if [ "$oversized" -gt 0 ]; then
    printf 'check-layers: %d folder(s) against the limit of %d files\n' "$oversized" "$max_files_in_folder"
    failed=1
fi

# Every quoted include written from src/: "file<TAB>line<TAB>included path".
if ! find . -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) -printf '%P\n' | sort |
    xargs awk '/^[ \t]*#[ \t]*include[ \t]*"/ {
        path = $0
        sub(/^[^"]*"/, "", path)
        sub(/".*$/, "", path)
        print FILENAME "\t" FNR "\t" path
    }' |
    awk -F'\t' -v layers="$layers" -v exceptions="$exceptions" '
        BEGIN {
            while ((getline line < exceptions) > 0)
                if (line !~ /^#/ && line != "") listed[line] = 1
            n = split(layers, rows, "\n")
            for (i = 1; i <= n; i++) {
                split(rows[i], cell, "\t")
                rank[cell[2]] = cell[1] + 0
                folders[i] = cell[2]
            }
            count = n
            bad = 0
        }
        # The feature folder of a path in the features layer ("features/songs", "play/options").
        function feature(path,    parts) {
            if (path !~ /^(features|play)\//) return ""
            split(path, parts, "/")
            return parts[1] "/" parts[2]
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
            if (from < 0 || to < 0) next
            if (to == from) {
                a = feature($1)
                b = feature($3)
                if (a == "" || b == "" || a == b) next
                base = $3
                sub(/^.*\//, "", base)
                if (base ~ /^(.*Helper|Scene.*|Popup.*|I[A-Z].*|.*Types?)\.h$/) next
                key = $1 " -> " $3
                if (key in listed) { seen[key] = 1; next }
                printf "src/%s:%s: includes \"%s\", which is not an interface of %s\n", $1, $2, $3, b
                bad++
                next
            }
            if (to < from) next
            if (index($1, "frame/routes/") == 1 && $1 ~ /\.cpp$/) next
            key = $1 " -> " $3
            if (key in listed) { seen[key] = 1; next }
            printf "src/%s:%s: includes \"%s\" (layer %d) from layer %d\n", $1, $2, $3, to, from
            bad++
        }
        END {
            for (key in listed)
                if (!(key in seen)) {
                    printf "scripts/layers-exceptions.txt: \"%s\" is gone; take it off the list\n", key
                    bad++
                }
            if (bad > 0) {
                printf "check-layers: %d include(s) against the layer table of docs/architecture.md\n", bad
                exit 1
            }
        }'; then
    failed=1
fi
exit "$failed"
