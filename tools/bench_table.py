#!/usr/bin/env python3
"""Runs every benchmark program of a bench build and prints the rows that carry a goal as
one table (the figure, its goal, and whether it is met; lower is better for every row).

    bench_table.py build/bench [BENCHMARK ARGUMENTS...]
"""
import glob
import json
import os
import subprocess
import sys
import tempfile


def run(program, extra):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        done = subprocess.run([program, "--benchmark_out=" + out.name, "--benchmark_out_format=json"] + extra)
        if done.returncode != 0:
            print("bench: %s failed (exit %d)" % (program, done.returncode), file=sys.stderr)
            return []
        try:
            return json.load(open(out.name)).get("benchmarks", [])
        except json.JSONDecodeError:
            return []


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    rows = []
    for program in sorted(glob.glob(os.path.join(sys.argv[1], "bench_*"))):
        if not os.access(program, os.X_OK):
            continue
        for b in run(program, sys.argv[2:]):
            if "goal" in b and "figure" in b and not b.get("error_occurred"):
                rows.append((b.get("label", b["name"]), b["figure"], b["goal"]))
    width = max([len(r[0]) for r in rows] + [6])
    print()
    print("%-*s  %10s  %10s  %s" % (width, "Figure", "Now", "Goal", "Met"))
    for label, figure, goal in rows:
        print("%-*s  %10.3g  %10.3g  %s" % (width, label, figure, goal, "yes" if figure <= goal else "NO"))


if __name__ == "__main__":
    main()
