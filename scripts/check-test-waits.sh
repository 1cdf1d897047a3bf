#!/usr/bin/env bash
# Fails on a wall-clock sleep in the tests: a test waits on the test host's frames and on events (a reply,
# a line, a process's end), and its one real-time bound is the one only a hang reaches. The few sleeps that
# must stay are listed, one "path: why" a line, in scripts/test-waits-allowed.txt; a listed file that no
# longer sleeps fails too, so the list only shrinks. With a folder argument it checks that tree instead.
set -euo pipefail

root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
allowed_file="$root/scripts/test-waits-allowed.txt"
[ -d "$root/tests" ] || { echo "check-test-waits: no $root/tests" >&2; exit 2; }

cpp='sleep_for|sleep_until|\busleep[[:space:]]*\(|\bnanosleep[[:space:]]*\(|(^|[^_[:alnum:]])sleep[[:space:]]*\(|SDL_Delay[[:space:]]*\('
js='setTimeout[[:space:]]*\([[:space:]]*(resolve|res|r|done|next)\b|timers/promises|(^|[^_[:alnum:].])(sleep|pause|delay)[[:space:]]*\('

cd "$root"
hits="$( { grep -rEn --include='*.cpp' --include='*.h' "$cpp" tests || true
           grep -rEn --include='*.js' --exclude-dir=node_modules "$js" tests server/test 2>/dev/null || true; } |
         grep -Ev '^[^:]+:[0-9]+:[[:space:]]*//' || true)"

allowed="$( [ -f "$allowed_file" ] && sed -n 's/^\([^#:][^:]*\):.*/\1/p' "$allowed_file" || true)"
status=0
while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    file="${hit%%:*}"
    if ! grep -qxF "$file" <<<"$allowed"; then
        echo "check-test-waits: a wall-clock sleep in a test; wait on frames or an event instead: $hit" >&2
        status=1
    fi
done <<<"$hits"
while IFS= read -r file; do
    [ -n "$file" ] || continue
    if ! grep -q "^$file:" <<<"$hits"; then
        echo "check-test-waits: $file is listed in scripts/test-waits-allowed.txt but sleeps no more; take it off" >&2
        status=1
    fi
done <<<"$allowed"
exit $status
