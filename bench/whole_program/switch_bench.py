#!/usr/bin/env python3
"""Reads the --stats output of minimart runs and prints the scene-switch and tap figures.

Usage: switch_bench.py switch OUT... (runs of door_and_back.script)
       switch_bench.py taps NAME OUT... (runs with real clicks; NAME labels the scene)
"""
import re
import statistics
import sys

# The frames of door_and_back.script that start each switch: the door's tap, and on the way
# back the last tap on the shelf before the floor returns (both goods are picked by then, and
# the party and the exit loader take the child back).
SWITCH_TAPS = {"Level_Toys": [520], "Cart_Selection+MainLevel": [900 + 50 * i for i in range(22)]}


def parse(path):
    try:
        text = open(path).read()
    except FileNotFoundError:
        text = ""
    if not re.search(r"^frame ends \(ms\):", text, re.M):
        # A run left out for want of a virtual display, or one that ended early: skip it.
        print(f"switch_bench: no frame trace in {path}, run left out", file=sys.stderr)
        return [], [], []
    ends = [float(v) for v in re.search(r"^frame ends \(ms\):(.*)$", text, re.M).group(1).split()]
    changes = [(int(f), name) for f, name in re.findall(r"^scene from frame (\d+): (.*)$", text, re.M)]
    presses = re.search(r"^frames that handled a press end at \(ms since the epoch\):(.*)$", text, re.M)
    return ends, changes, [float(v) for v in presses.group(1).split()]


def pct(values, q):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(q * (len(ordered) - 1) + 0.5))]


def switch(paths):
    figures = {}
    for path in paths:
        ends, changes, _ = parse(path)
        for first_frame, name in changes[1:]:
            taps_before = [t for t in SWITCH_TAPS.get(name, []) if t < first_frame]
            if not taps_before:
                continue
            tap = max(taps_before)
            frames = [ends[i] - ends[i - 1] for i in range(tap + 1, first_frame + 1)]
            row = figures.setdefault(name, {"tap": [], "excess": [], "longest": [], "first": [], "after": []})
            row["tap"].append(ends[first_frame] - ends[tap - 1])
            # The walk, the party and the loader's own animation run in 60 Hz frames of game
            # time; what the switch costs is the wall time beyond them.
            row["excess"].append(row["tap"][-1] - (first_frame - tap + 1) * 1000.0 / 60.0)
            row["longest"].append(max(frames))
            row["first"].append(frames[-1])
            row["after"].append(max(ends[i] - ends[i - 1] for i in range(first_frame + 1, min(len(ends), first_frame + 120))))
    for name, row in figures.items():
        print(f"to {name} ({len(row['tap'])} runs): tap to first frame median {statistics.median(row['tap']):.0f} ms "
              f"(p95 {pct(row['tap'], 0.95):.0f}), of it beyond 60 Hz pacing median {statistics.median(row['excess']):.0f} ms (p95 {pct(row['excess'], 0.95):.0f}); longest frame from tap to first frame median "
              f"{statistics.median(row['longest']):.0f} ms (max {max(row['longest']):.0f}); the new scene's "
              f"first frame median {statistics.median(row['first']):.0f} ms; longest of its next 2 s "
              f"median {statistics.median(row['after']):.0f} ms")


def taps(name, paths):
    # Each click (its time in nanoseconds, in OUT's .clicks file beside it) to the end of the
    # first frame after it that handled a press.
    values = []
    for path in paths:
        handled = parse(path)[2]
        if not handled:
            continue
        for line in open(path[: -len(".out")] + ".clicks"):
            clicked = int(line) / 1e6
            later = [t for t in handled if t >= clicked]
            if later:
                values.append(later[0] - clicked)
    if not values:
        print(f"{name}: no presses reached the program")
        return
    print(f"{name}: click to the end of the frame that handled it, {len(values)} clicks: median "
          f"{statistics.median(values):.0f} ms, p95 {pct(values, 0.95):.0f} ms, max {max(values):.0f} ms")


if __name__ == "__main__":
    if sys.argv[1] == "switch":
        switch(sys.argv[2:])
    else:
        taps(sys.argv[2], sys.argv[3:])
