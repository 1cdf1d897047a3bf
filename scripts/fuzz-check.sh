#!/usr/bin/env bash
# CI's check of the fuzz targets: builds them with clang under libFuzzer alone (the fuzz-check preset: no
# sanitizers, no debug lines), so that a source clang does not take fails here and not first in a campaign,
# then runs each target for a few seconds from its seeds and its committed regression inputs. A target that
# crashes, breaks a promise or hangs past 10 s on one input fails the check; its input is kept in
# build/fuzz-check/findings/. SECONDS_EACH=N runs each for N seconds (default 3).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
seconds="${SECONDS_EACH:-3}"
build="$root/build/fuzz-check"

cmake --preset fuzz-check >/dev/null
cmake --build --preset fuzz-check

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
findings="$build/findings"
rm -rf "$findings"
mkdir -p "$findings"
"$build/fuzz/fuzz_replay" --write-seeds "$work/corpus"

passed=0
failed=0
for name in $("$build/fuzz/fuzz_replay" --list); do
    corpus=("$work/corpus/$name")
    mkdir -p "${corpus[0]}"
    if [ -d "$root/fuzz/regressions/$name" ]; then corpus+=("$root/fuzz/regressions/$name"); fi
    # New inputs go to the first folder, the scratch copy of the seeds; the committed ones are only read.
    if (cd "$work" && "$build/fuzz/fuzz_$name" "${corpus[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
            -artifact_prefix="$findings/$name-") >"$work/$name.log" 2>&1; then
        passed=$((passed + 1))
        echo "fuzz_$name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$work/$name.log" || echo done)"
    else
        failed=$((failed + 1))
        tail -n 40 "$work/$name.log"
        echo "fuzz_$name: FAILED (inputs in $findings)"
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
