#!/usr/bin/env python3
"""Reads the JUnit file of a CTest run (ctest --output-junit FILE) and prints, per test binary, its entries,
their summed time and its slowest entry, as a Markdown table; with --suites SECONDS, the suites whose tests
took longer than SECONDS in all ("binary Suite" lines, as tests/split-suites.txt takes them)."""
import argparse
import collections
import xml.etree.ElementTree as ET

parser = argparse.ArgumentParser()
parser.add_argument("junit")
parser.add_argument("--suites", type=float)
args = parser.parse_args()

cases = []
for case in ET.parse(args.junit).getroot().iter("testcase"):
    status = case.get("status", "run")
    failed = case.find("failure") is not None or case.find("error") is not None
    cases.append((case.get("name"), float(case.get("time", "0")), "failed" if failed else status))

if args.suites is not None:
    totals = collections.defaultdict(float)
    for name, seconds, _ in cases:
        parts = name.split(".")
        if len(parts) >= 3:
            totals[(parts[0], parts[1])] += seconds
    for (binary, suite), seconds in sorted(totals.items()):
        if seconds > args.suites:
            print(f"{binary} {suite}  # {seconds:.0f} s")
    raise SystemExit(0)

binaries = collections.defaultdict(list)
for name, seconds, status in cases:
    binaries[name.split(".")[0]].append((seconds, name, status))
print("| binary | entries | time (summed) | slowest entry |")
print("|---|---|---|---|")
for binary, runs in sorted(binaries.items(), key=lambda item: -sum(s for s, _, _ in item[1])):
    slowest = max(runs)
    failed = sum(1 for _, _, status in runs if status == "failed")
    note = f" ({failed} failed)" if failed else ""
    print(f"| {binary} | {len(runs)}{note} | {sum(s for s, _, _ in runs):.0f} s | {slowest[0]:.1f} s `{slowest[1][len(binary) + 1:]}` |")
total = sum(seconds for _, seconds, _ in cases)
slowest = max(cases, key=lambda c: c[1])
print(f"| all | {len(cases)} | {total:.0f} s | {slowest[1]:.1f} s `{slowest[0]}` |")
