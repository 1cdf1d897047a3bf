#!/usr/bin/env python3
"""Reads the JUnit file of a CTest run (ctest --output-junit FILE) and prints, per test binary, its entries,
their summed time and its slowest test, as a Markdown table; with --suites SECONDS, the suites whose tests
took longer than SECONDS in all ("binary Suite" lines, as tests/split-suites.txt takes them).

An entry that runs a group of GoogleTest tests names its tests' own times in its output ("[       OK ]
Suite.Test (N ms)"), which the run keeps when CTest was told to keep the passed tests' output whole
(scripts/test-times.sh does); an entry without them is its own slowest test."""
import argparse
import collections
import re
import xml.etree.ElementTree as ET

parser = argparse.ArgumentParser()
parser.add_argument("junit")
parser.add_argument("--suites", type=float)
args = parser.parse_args()

GTEST_TIME = re.compile(r"^\[ +(?:OK|FAILED|SKIPPED) +\] ([^ ]+) \((\d+) ms\)$", re.M)

cases = []
for case in ET.parse(args.junit).getroot().iter("testcase"):
    status = case.get("status", "run")
    failed = case.find("failure") is not None or case.find("error") is not None
    output = case.findtext("system-out") or ""
    tests = [(int(ms) / 1000.0, name) for name, ms in GTEST_TIME.findall(output)]
    cases.append((case.get("name"), float(case.get("time", "0")), "failed" if failed else status, tests))

if args.suites is not None:
    totals = collections.defaultdict(float)
    for name, seconds, _, _ in cases:
        parts = name.split(".")
        if len(parts) >= 3:
            totals[(parts[0], parts[1])] += seconds
    for (binary, suite), seconds in sorted(totals.items()):
        if seconds > args.suites:
            print(f"{binary} {suite}  # {seconds:.0f} s")
    raise SystemExit(0)


def slowest_test(runs):
    """The slowest single test of the entries: (seconds, name), the name without the binary."""
    best = (0.0, "")
    for name, seconds, _, tests in runs:
        binary = name.split(".")[0]
        inner = max(tests) if tests else None
        # A lone test's entry counts its process's start too: the entry's time is what ctest -j1 waits.
        if inner is None or len(tests) == 1:
            candidate = (seconds, name[len(binary) + 1:])
        else:
            candidate = inner
        best = max(best, candidate)
    return best


binaries = collections.defaultdict(list)
for case in cases:
    binaries[case[0].split(".")[0]].append(case)
print("| binary | entries | time (summed) | slowest test |")
print("|---|---|---|---|")
for binary, runs in sorted(binaries.items(), key=lambda item: -sum(r[1] for r in item[1])):
    seconds, name = slowest_test(runs)
    failed = sum(1 for r in runs if r[2] == "failed")
    note = f" ({failed} failed)" if failed else ""
    print(f"| {binary} | {len(runs)}{note} | {sum(r[1] for r in runs):.0f} s | {seconds:.1f} s `{name}` |")
total = sum(r[1] for r in cases)
overall = max(((*slowest_test([r]), r[0].split(".")[0]) for r in cases), default=(0.0, "", ""))
print(f"| all | {len(cases)} | {total:.0f} s | {overall[0]:.1f} s `{overall[2]}.{overall[1]}` |")
