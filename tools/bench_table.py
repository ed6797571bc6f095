#!/usr/bin/env python3
"""Runs every benchmark program of a bench build and prints the rows that carry a goal as
one table: the figure, the floor measured in the same run (the same work done the plainest
way) where the row has one and the ratio to it, the goal, and whether it is met (lower is
better for every row). A row that refused to measure (a window row on SDL's dummy video
driver) says why instead of a figure. The machine's load is printed first: figures taken on
a busy machine are slower than the code.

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


def load():
    one, five, fifteen = os.getloadavg()
    return "load average %.1f %.1f %.1f on %d cores" % (one, five, fifteen, os.cpu_count())


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    started = load()
    rows = []
    for program in sorted(glob.glob(os.path.join(sys.argv[1], "bench_*"))):
        if not os.access(program, os.X_OK):
            continue
        for b in run(program, sys.argv[2:]):
            label = b.get("label", b["name"])
            if b.get("error_occurred") and b.get("label"):
                rows.append((label, None, None, None, b.get("error_message", "refused")))
            elif "goal" in b and "figure" in b and not b.get("error_occurred"):
                rows.append((label, b["figure"], b.get("floor"), b["goal"], None))
    width = max([len(r[0]) for r in rows] + [6])
    print()
    print("machine: %s at the start, %s at the end" % (started, load()))
    print("%-*s  %10s  %10s  %6s  %10s  %s" % (width, "Figure", "Now", "Floor", "Ratio", "Goal", "Met"))
    for label, figure, floor, goal, refused in rows:
        if refused:
            print("%-*s  refused: %s" % (width, label, refused))
            continue
        floor_text = "%10.3g" % floor if floor is not None else "%10s" % "-"
        ratio_text = "%6.2f" % (figure / floor) if floor else "%6s" % "-"
        print("%-*s  %10.3g  %s  %s  %10.3g  %s" % (width, label, figure, floor_text, ratio_text, goal,
                                                   "yes" if figure <= goal else "NO"))


if __name__ == "__main__":
    main()
