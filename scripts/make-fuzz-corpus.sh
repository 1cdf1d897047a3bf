#!/usr/bin/env bash
# Makes the seed corpus of every fuzz target from valid inputs: BUILD/corpus/<target>/ (BUILD defaults to
# build/fuzz). The seeds are written by the targets themselves (fuzz_replay --write-seeds), from the project's
# own writers and the shipped localisation table; a campaign adds what it finds to the same folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/fuzz}"
cmake --build "$build" --target fuzz_replay >/dev/null
"$build/fuzz/fuzz_replay" --write-seeds "$build/corpus"
for dir in "$build/corpus"/*/; do
    echo "$(basename "$dir"): $(ls "$dir" | wc -l) inputs"
done
