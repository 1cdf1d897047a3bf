#!/usr/bin/env bash
# The suite's times per test binary as a Markdown table: the wall time of its CTest entries summed and its
# slowest test with its time (scripts/test-times.py). Runs the suite in the sanitizer build, or reads the
# JUnit file of an earlier run.
#
#   scripts/test-times.sh [-j N] [--build DIR] [-- CTEST ARGUMENTS...]   run the suite (-j 8 unless given)
#   scripts/test-times.sh --junit FILE                                    read an earlier run's file
#
# A run prints first the machine, -j, the run's wall time and the load before and after it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs=8
build="$root/build/asan"
junit=""
extra=()
while [ $# -gt 0 ]; do
    case "$1" in
        -j) jobs="$2"; shift 2 ;;
        -j*) jobs="${1#-j}"; shift ;;
        --build) build="$(cd "$2" && pwd)"; shift 2 ;;
        --junit) junit="$2"; shift 2 ;;
        --) shift; extra=("$@"); break ;;
        *) echo "usage: $0 [-j N] [--build DIR] [--junit FILE] [-- CTEST ARGUMENTS...]" >&2; exit 2 ;;
    esac
done

if [ -z "$junit" ]; then
    [ -f "$build/CTestTestfile.cmake" ] || { echo "test-times: no test build in $build (cmake --preset asan)" >&2; exit 2; }
    junit="$build/test-times.xml"
    load() { cut -d' ' -f1-3 /proc/loadavg; }
    before="$(load)"
    start=$(date +%s)
    status=0
    # The passed tests' output kept whole: a group's entry names its tests' own times in it. Held shared
    # on the suite lock as scripts/run-tests.sh holds it.
    (cd "$build" && flock --shared suite.lock ctest -j"$jobs" --output-junit "$junit" \
        --test-output-size-passed 4000000 --test-output-size-failed 4000000 "${extra[@]}" >"$build/test-times.log" 2>&1) || status=$?
    wall=$(( $(date +%s) - start ))
    echo "Machine: $(nproc) cores, $(awk '/MemTotal/ {printf "%.0f GB", $2 / 1048576}' /proc/meminfo); ctest -j$jobs;" \
         "wall time ${wall} s; load (1, 5, 15 min) $before before, $(load) after."
    # The count of passed tests, and the entries that failed or did not run.
    sed -n '/% tests passed/,$p' "$build/test-times.log" | grep -Ev '^(Total Test time|Errors while running)|^$' || true
    echo
else
    status=0
fi
python3 "$root/scripts/test-times.py" "$junit"
exit $status
