#!/usr/bin/env bash
# What a clean sanitizer build costs: builds the asan preset from nothing in a scratch folder and prints
# the CPU time (user+sys) and wall time, the 15 slowest translation units and the test binaries' sizes.
# Usage: scripts/build-cost.sh [-jN [-DNAME=value ...]]   (cache settings go to the configure step)
# UNIT_CPU=N also compiles the N slowest units again, one at a time, and prints their CPU seconds
# (UNIT_CPU_RUNS=R times each); KEEP_SCRATCH=1 keeps the build folder.
#        scripts/build-cost.sh --report DIR   (the figures again, of a folder kept before)
#        scripts/build-cost.sh --test-costs DIR   (compiles each test source alone in the built folder DIR,
#            JOBS=3 at a time, and writes their CPU seconds to cmake/TestUnitCosts.cmake, which the test
#            batches are packed by)
#        scripts/build-cost.sh --source-costs DIR   (the same for the product's batched sources, written to
#            cmake/SourceUnitCosts.cmake)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "${1:-}" = "--test-costs" ] || [ "${1:-}" = "--source-costs" ]; then
    python3 - "$root" "$2" "${JOBS:-3}" "${1#--}" <<'PY'
import concurrent.futures, json, os, shlex, subprocess, sys
root, build, jobs, kind = sys.argv[1], os.path.abspath(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
tests = kind == "test-costs"
folder = os.path.join(root, "tests" if tests else "src")
# One batch command of each target: a source compiles alone with its target's flags and header.
# A target built without batches (the test kits) lends the command of one of its sources.
commands, unbatched, alone = {}, {}, set()
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
    args = shlex.split(entry["command"])
    output = args[args.index("-o") + 1]
    prefix = "tests/CMakeFiles/" if tests else "src/CMakeFiles/"
    if output.startswith(prefix) and output.endswith(".o"):
        name = output.split("/")[2][:-len(".dir")]
        if "/Unity/" in output:
            commands.setdefault(name, (args, entry["directory"]))
        else:
            unbatched.setdefault(name, (args, entry["directory"]))
            alone.add(os.path.relpath(entry["file"], folder))
for name, command in unbatched.items():
    commands.setdefault(name, command)
def target(path):
    parts = path.split("/")
    if tests:
        name = (parts[1] if parts[0] == "features" else parts[0]) + "_tests"
        return name if name in commands else "test_kits"
    if parts[0] in ("engine", "platform"):
        return parts[0]
    return "content_tools" if parts[:2] == ["tools", "content"] else "tonvale"
# The product's sources outside the batches (the websocket steps, tonvale_unbatched_sources, the
# programs' mains) are not measured.
sources = sorted(os.path.relpath(os.path.join(d, f), folder) for d, _, files in os.walk(folder) for f in files
                 if f.endswith(".cpp") and not os.path.relpath(d, folder).startswith("support"))
if not tests:
    sources = [s for s in sources if s not in alone and not s.startswith("app/")
               and not s.endswith("ContentToolMain.cpp")]
def measure(path):
    args, directory = commands[target(path)]
    args = list(args)
    args[args.index("-c") + 1] = os.path.join(folder, path)
    args[args.index("-o") + 1] = os.path.join(build, "unit-cost-%d.o" % abs(hash(path)))
    process = subprocess.Popen(args, cwd=directory, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    try:
        os.remove(args[args.index("-o") + 1])
    except FileNotFoundError:
        pass
    return path, usage.ru_utime + usage.ru_stime, status
with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
    results = sorted(pool.map(measure, sources))
if tests:
    table, variable, header = "TestUnitCosts.cmake", "tonvale_test_unit_costs", (
        "# CPU seconds (in tenths) of each test source compiled alone in the asan preset, written by\n"
        "# scripts/build-cost.sh --test-costs DIR; cmake/TestBatches.cmake packs the test batches by them.\n")
else:
    table, variable, header = "SourceUnitCosts.cmake", "tonvale_source_unit_costs", (
        "# CPU seconds (in tenths) of each batched product source compiled alone in the asan preset, written by\n"
        "# scripts/build-cost.sh --source-costs DIR; cmake/SourceBatches.cmake packs the product batches by them.\n")
with open(os.path.join(root, "cmake", table), "w") as out:
    out.write(header + "set(%s\n" % variable)
    for path, seconds, status in results:
        if status == 0:
            out.write("    %s=%d\n" % (path, round(seconds * 10)))
        else:
            print("does not compile alone: %s" % path)
    out.write(")\n")
print("%.0f CPU-s for the %d sources" % (sum(r[1] for r in results), len(results)))
for path, seconds, status in sorted(results, key=lambda r: -r[1])[:15]:
    print("%7.1f  %s" % (seconds, path))
PY
    exit 0
fi
if [ "${1:-}" = "--report" ]; then
    scratch="$2"
else
    jobs="${1:--j$(nproc)}"
    shift || true
    scratch="$(mktemp -d "${TMPDIR:-/tmp}/build-cost.XXXXXX")"
    [ -n "${KEEP_SCRATCH:-}" ] || trap 'rm -rf "$scratch"' EXIT
    export CCACHE_DISABLE=1

    cmake --preset asan -S "$root" -B "$scratch" "$@" >/dev/null
    TIMEFORMAT='%R %U %S'
    { time cmake --build "$scratch" "$jobs" >"$scratch/build.log" 2>&1 || { tail -40 "$scratch/build.log"; exit 1; }; } 2>"$scratch/time"
fi
read -r wall user sys <"$scratch/time"

awk -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN {
    printf "clean asan build: %.0f CPU-s (user %.0f s, sys %.0f s), %.0f s wall, on %d cores\n", u + s, u, s, w, '"$(nproc)"'
}'
echo
echo "slowest translation units (wall seconds of each compile, from .ninja_log):"
# .ninja_log v5: start-ms end-ms mtime output hash; the last entry of an output counts.
awk -F'\t' 'NR > 1 && $4 ~ /\.o$/ { t[$4] = ($2 - $1) / 1000 } END { for (o in t) printf "%7.1f  %s\n", t[o], o }' \
    "$scratch/.ninja_log" | sort -rn | sed 's#CMakeFiles/\([^/]*\)\.dir/#\1: #' >"$scratch/units"
head -15 "$scratch/units"
echo
if [ "${UNIT_CPU:-0}" -gt 0 ]; then
    # Wall seconds of a unit depend on what else ran beside it; its CPU seconds much less.
    echo "CPU seconds (user+sys) of the ${UNIT_CPU} slowest units, each compiled again alone, ${UNIT_CPU_RUNS:-1} time(s):"
    head -"$UNIT_CPU" "$scratch/units" | sed 's/^ *[0-9.]*  //' | while read -r unit; do
        object="${unit#*: }"
        target="${unit%%: *}"
        output="$(dirname "$target")/CMakeFiles/$(basename "$target").dir/$object"
        python3 - "$scratch" "$output" "${UNIT_CPU_RUNS:-1}" <<'PY'
import json, os, resource, shlex, subprocess, sys
build, output, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
    args = shlex.split(entry["command"])
    if "-o" in args and args[args.index("-o") + 1] == output:
        args[args.index("-o") + 1] = os.path.join(build, "unit-cpu.o")
        times = []
        for _ in range(runs):
            before = resource.getrusage(resource.RUSAGE_CHILDREN)
            subprocess.run(args, cwd=entry["directory"], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            after = resource.getrusage(resource.RUSAGE_CHILDREN)
            times.append(after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime)
        print("%7s  %s" % (" ".join("%.1f" % t for t in times), output))
        break
PY
    done
    echo
fi
echo "compile seconds by target (sum of its units' wall seconds) and link seconds:"
awk -F'\t' 'NR > 1 { d = ($2 - $1) / 1000; if ($4 ~ /\.o$/) { split($4, p, "CMakeFiles/"); split(p[2], q, ".dir"); c[q[1]] += d } else l += d }
    END { for (t in c) printf "%7.0f  %s\n", c[t], t; printf "%7.0f  links and other steps\n", l }' "$scratch/.ninja_log" | sort -rn
echo
echo "test binaries:"
find "$scratch/tests" -maxdepth 1 -type f -name '*_tests' -printf '%s %f\n' | sort -rn |
    awk '{ printf "%7.1f MB  %s\n", $1 / 1048576, $2; total += $1 } END { printf "%7.1f MB  in all\n", total / 1048576 }'
