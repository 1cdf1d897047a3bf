#!/usr/bin/env bash
# Builds the bench preset and runs the whole benchmark suite as the README's table reports it: pinned
# (to two cores unless told), every benchmark repeated 5 times with the repetitions interleaved, each figure a median
# beside its baseline from the same run. Writes the JSON (every repetition and the aggregates) and prints
# a summary of each row of the table, with the load before and after the run.
#
#   scripts/run-benchmarks.sh [OUTPUT.json]
#
# BENCH_CORES picks the cores (default 2,3; a loaded machine, say 12-14), BENCH_REPETITIONS the repetitions (default 5) and
# BENCH_FILTER a regular expression of the benchmarks to run (default all). BENCH_NO_BUILD=1 runs the
# build that is there; BENCH_BINARY runs another program (a copy of the build's, say, so that the
# build may go on meanwhile). BENCH_SUMMARY_ONLY=1 prints the summary of an existing OUTPUT.json.
# On a machine with AVX-512 the initial-info benchmarks run a second time as on one without: simdjson's
# AVX2 kernel forced and glibc's AVX-512 routines turned off (BENCH_NO_AVX512_PASS=0 leaves it out).
# BENCH_INSTRUCTIONS=1 also counts, under callgrind, the instructions of one initial-info reply and of one
# DOM parse of its data, a ratio that the load does not change (this machine has no hardware counters).
set -euo pipefail

cd "$(dirname "$0")/.."
out=${1:-build/bench/benchmarks-$(date -u +%Y%m%dT%H%M%SZ).json}
cores=${BENCH_CORES:-2,3}
repetitions=${BENCH_REPETITIONS:-5}
filter=${BENCH_FILTER:-.}
binary=${BENCH_BINARY:-build/bench/bench/bench}

summarise() {
    python3 - "$1" <<'PY'
import json, re, statistics, sys

data = json.load(open(sys.argv[1]))
runs = {}      # run name -> list of repetition entries
medians = {}   # run name -> median aggregate
for b in data["benchmarks"]:
    if b.get("error_occurred"):
        print(f"  {b['name']}: error: {b.get('error_message', '')}")
        continue
    if b.get("run_type") == "aggregate":
        if b.get("aggregate_name") == "median":
            medians[b["run_name"]] = b
    else:
        runs.setdefault(b["run_name"], []).append(b)
for name, reps in runs.items():
    if name not in medians and reps:
        medians[name] = reps[0]

SKIP = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
        "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "aggregate_name",
        "aggregate_unit", "label", "error_occurred", "error_message"}

def figure(value):
    magnitude = abs(value)
    if magnitude >= 1e9 and magnitude % 1 == 0: return f"{value:.0f}"
    if magnitude >= 1e6: return f"{value / 1e6:.3g}M"
    if magnitude >= 1000: return f"{value:,.0f}"
    return f"{value:.3g}"

def line(name):
    b = medians[name]
    counters = " ".join(f"{k}={figure(v)}" for k, v in b.items()
                        if k not in SKIP and isinstance(v, (int, float)) and k != "bytes_per_second")
    rate = f" {b['bytes_per_second'] / 1e9:.3g} GB/s" if "bytes_per_second" in b else ""
    label = f" [{b['label']}]" if b.get("label") else ""
    return f"  {name}: {figure(b['real_time'])} {b['time_unit']} (CPU {figure(b['cpu_time'])}){rate} {counters}{label}".rstrip()

def per_run(name, key):
    reps = sorted(runs.get(name, []), key=lambda b: b.get("repetition_index", 0))
    return [b[key] for b in reps if key in b]

# The README's rows, each by the benchmarks it reports (a name's start).
ROWS = [
    ("frame loop", ["BM_FrameLoop"]),
    ("canvas", ["BM_CanvasRecord"]),
    ("tweens", ["BM_Tweens"]),
    ("mixing", ["BM_Mix32Sources"]),
    ("HTTP polling", ["BM_HttpPollIdle"]),
    ("socket polling", ["BM_PollIdleConnectedSocket", "BM_PollDisconnectedSocket"]),
    ("initial-info reply", ["BM_InitialInfoReplyWhole", "BM_InitialInfoSimdjsonDom", "BM_InitialInfoReplyToDomRatio"]),
    ("initial-info stages", ["BM_InitialInfoResponse", "BM_InitialInfoEnvelope", "BM_InitialInfoBase64",
                             "BM_InitialInfoGunzip", "BM_InitialInfoParse", "BM_InitialInfoRecords"]),
    ("CSV", ["BM_CsvParseLocalisationTable"]),
    ("format", ["BM_FormatGroupedInteger"]),
    ("chart parse", ["BM_ChartParse", "BM_ChartPlainDecode"]),
    ("chart scroll times", ["BM_ChartScrollTime"]),
    ("chart frame queries", ["BM_ChartFrameQueries"]),
    ("chart stop offsets", ["BM_ChartStopOffset"]),
    ("judgement", ["JudgeWholeChartAt240Fps", "SeekOneFrame"]),
    ("note panel", ["PlayWholeChartThroughNotePanelAt240Fps"]),
    ("destroying roots", ["BM_DestroyManyRoots", "BM_DestroySubtree"]),
    ("children leaving", ["BM_DestroyChildrenOneByOne"]),
    ("re-parenting", ["BM_ReparentChildrenOneByOne", "BM_PlaceChildren"]),
    ("tasks ending", ["BM_TasksEndingIn"]),
    ("tasks started", ["BM_StartTasksOn"]),
    ("idle host", ["BM_IdleFramesAt60Fps"]),
    ("idle game", ["BM_IdleGame"]),
    ("pacer", ["BM_PacerWaitsAt60Fps"]),
    ("recycling list", ["BM_InfiniteScroll10000Rows", "BM_PlainScrollView10000Rows"]),
    ("scroll-end settings", ["BM_SongListScrollEndSettings"]),
    ("song list opening", ["BM_SongListOpenFrame"]),
    ("resampling", ["BM_ResampleTenSecondsTo48k"]),
    ("seven-minute song held", ["BM_SevenMinuteSongHeld"]),
    ("seven-minute song to playing", ["BM_SevenMinuteSongToPlaying"]),
    ("tap to play", ["BM_TapToPlayRoad"]),
    ("memory over screen rounds", ["BM_ScreenRoundsMemory"]),
    ("start-up pictures", ["BM_StartUpPictures"]),
    ("start to title", ["BM_StartToTitle"]),
    ("main screens opening", ["BM_MainScreensOpen"]),
]

context = data.get("context", {})
print(f"{context.get('date', '')}: {context.get('num_cpus', '?')} CPUs, load at the start "
      f"{' '.join(f'{x:.1f}' for x in context.get('load_avg', []))}")
shown = set()
for title, prefixes in ROWS:
    names = [n for n in medians if any(n.startswith(p) for p in prefixes)]
    if not names: continue
    print(f"{title}:")
    for n in names:
        print(line(n))
        shown.add(n)
    if title == "initial-info reply":
        whole = per_run("BM_InitialInfoReplyWhole", "real_time")
        dom = per_run("BM_InitialInfoSimdjsonDomBaseline", "real_time")
        if whole and dom and len(whole) == len(dom):
            ratios = [w / d for w, d in zip(whole, dom)]
            print(f"  ratio to the DOM parse: median of the medians "
                  f"{medians['BM_InitialInfoReplyWhole']['real_time'] / medians['BM_InitialInfoSimdjsonDomBaseline']['real_time']:.2f} x; "
                  f"each run {', '.join(f'{r:.2f}' for r in ratios)} (worst {max(ratios):.2f})")
        paired = per_run("BM_InitialInfoReplyToDomRatio", "ratio")
        if paired:
            print(f"  ratio paired in one benchmark, each run: {', '.join(f'{r:.2f}' for r in paired)} (worst {max(paired):.2f})")
    if title == "song list opening":
        small = per_run("BM_SongListOpenFrame/6", "real_time")
        large = per_run("BM_SongListOpenFrame/1000", "real_time")
        if small and large and len(small) == len(large):
            ratios = [l / s for l, s in zip(large, small)]
            print(f"  a frame's rows at 1,000 tracks against 6, each run: {', '.join(f'{r:.2f}' for r in ratios)} x (worst {max(ratios):.2f})")
    if title == "tap to play":
        for key in ("list_opening_frames", "list_opening_worst_ms", "list_opening_ms"):
            small = per_run("BM_TapToPlayRoad/0/iterations:1/manual_time", key)
            large = per_run("BM_TapToPlayRoad/1/iterations:1/manual_time", key)
            if small and large and len(small) == len(large):
                ratios = [l / s for l, s in zip(large, small)]
                print(f"  the list's opening, {key} at 1,000 tracks against the sample, each run: "
                      f"{', '.join(f'{r:.2f}' for r in ratios)} x (worst {max(ratios):.2f})")
    if title == "main screens opening":
        for key in ("worst_first_ms", "worst_later_ms"):
            values = per_run("BM_MainScreensOpen/1/iterations:1/manual_time", key)
            if values:
                print(f"  {key}, each run: {', '.join(f'{v:.1f}' for v in values)} (worst {max(values):.1f})")
    if title == "memory over screen rounds":
        grown = per_run("BM_ScreenRoundsMemory/20/iterations:1", "grown_mb")
        if grown:
            print(f"  grown from round 2 to round 20, each run: {', '.join(f'{g:.2f}' for g in grown)} MB (most {max(grown):.2f})")
    if title in ("idle host", "idle game"):
        for n in names:
            cpu = per_run(n, "cpu_ms_per_frame")
            loop = per_run(n, "loop_cpu_ms_per_frame")
            if cpu:
                print(f"  {n.split('/iterations')[0]}: process CPU a frame, each run: {', '.join(f'{c:.3f}' for c in cpu)} ms (worst {max(cpu):.3f}); "
                      f"loop: {', '.join(f'{c:.3f}' for c in loop)} ms")
others = [n for n in medians if n not in shown]
if others:
    print("other benchmarks:")
    for n in others: print(line(n))
PY
}

# The instructions of one iteration of a benchmark: a run of 4 repetitions less a run of 1, over 3, so
# that the generated reply's making and the first run's warming are left out.
instructions_of() {
    local name=$1 counts=()
    for repetitions in 1 4; do
        local log
        log=$(mktemp)
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$binary" --benchmark_filter="^$name\$" \
            --benchmark_min_time=0.000001 --benchmark_repetitions=$repetitions >/dev/null 2>"$log"
        counts+=("$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$log")")
        rm -f "$log"
    done
    echo $(((counts[1] - counts[0]) / 3))
}

count_instructions() {
    command -v valgrind >/dev/null || { echo "instructions: valgrind is not installed"; return; }
    local whole dom
    whole=$(instructions_of BM_InitialInfoReplyWhole)
    dom=$(instructions_of BM_InitialInfoSimdjsonDomBaseline)
    awk -v w="$whole" -v d="$dom" 'BEGIN { printf "initial-info reply in instructions: %.1f M against the DOM parse'"'"'s %.1f M: %.2f x\n", w / 1e6, d / 1e6, w / d }'
}

if [ "${BENCH_SUMMARY_ONLY:-0}" = 1 ]; then
    summarise "$out"
    exit 0
fi

if [ "${BENCH_NO_BUILD:-0}" != 1 ] && [ -z "${BENCH_BINARY:-}" ]; then
    cmake --preset bench >/dev/null
    cmake --build --preset bench -j3
fi
mkdir -p "$(dirname "$out")"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg); cores $cores, $repetitions repetitions interleaved"
taskset -c "$cores" "$binary" --benchmark_filter="$filter" \
    --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_out="$out" --benchmark_out_format=json >/dev/null 2>"${out%.json}.log"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "figures in $out"
summarise "$out"
if [ "${BENCH_NO_AVX512_PASS:-1}" = 1 ] && grep -qw avx512f /proc/cpuinfo && [[ BM_InitialInfoReplyWhole =~ $filter ]]; then
    plain=${out%.json}-no-avx512.json
    echo "the initial-info reply as on a machine without AVX-512 (simdjson's AVX2 kernel, glibc without AVX-512):"
    SIMDJSON_FORCE_IMPLEMENTATION=haswell \
        GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX512F,-AVX512VL,-AVX512BW,-AVX512DQ,-AVX512CD \
        taskset -c "$cores" "$binary" --benchmark_filter='^BM_InitialInfo(ReplyWhole|SimdjsonDomBaseline|ReplyToDomRatio)$' \
        --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
        --benchmark_out="$plain" --benchmark_out_format=json >/dev/null 2>"${plain%.json}.log"
    summarise "$plain"
fi
if [ "${BENCH_INSTRUCTIONS:-0}" = 1 ]; then count_instructions; fi
