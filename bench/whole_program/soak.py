#!/usr/bin/env python3
"""Soak run: the game plays K whole trips by itself, headless, in one process.

Usage: bench/whole_program/soak.py [--trips K] [--seed N] [--build FOLDER]

Runs the release build (cmake --preset release && cmake --build --preset release) with
--headless --autoplay, flat out, pinned to the cores in BENCH_CORES (default 0,1). At each
trip's summary line it reads the process's resident memory (VmRSS) and its peak so far
(VmHWM; the kernel updates it lazily, so it can read below an earlier value) from /proc.
At the end it prints the memory after trip 10 and after trip K, the frame time median and
p99 and the scene switch time median and p95 (the player's own counts, printed as the run
ends), the wall time, and whether memory stayed flat.
Exit status 1 when a trip failed or memory grew.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SUMMARY = re.compile(r"^autoplay: trip (\d+) (done|stopped) in \"[^\"]*\": departments (\d+) of (\d+), "
                     r"goods (\d+), paid (\d+), toy ([^,]+), frames (\d+)")
RUN = re.compile(r"^autoplay: run of (\d+) trips: (\d+) frames, cpu per frame median ([\d.]+) ms, "
                 r"p99 ([\d.]+) ms, max ([\d.]+) ms; (\d+) scene switches, median ([\d.]+) ms, "
                 r"p95 ([\d.]+) ms, max ([\d.]+) ms")
# Growth allowed between trip 10 and trip K before the run counts as growing: the
# allocator's slack and what is first loaded in a later trip (a dish, a toy), not anything
# kept from each trip. (A log kept 20,000 lines once: 0.9 MB more after 1,000 trips.)
FLAT_MB = 0.5


def memory_mb(pid):
    values = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(rest.split()[0]) / 1024.0
    return values.get("VmRSS", 0.0), values.get("VmHWM", 0.0)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser(description="K self-played trips in one process")
    parser.add_argument("--trips", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--build", default=os.path.join(root, "build", "release"))
    parser.add_argument("--progress", type=int, default=100, help="print every N trips")
    args = parser.parse_args()

    program = os.path.join(args.build, "app", "minimart")
    if not os.access(program, os.X_OK):
        sys.exit(f"soak: no {program} (cmake --preset release && cmake --build --preset release)")
    command = [program, "--headless", "--autoplay", "--seed", str(args.seed),
               "--trips", str(args.trips)]
    cores = os.environ.get("BENCH_CORES", "0,1")
    if shutil.which("taskset"):
        command = ["taskset", "-c", cores] + command

    data = tempfile.mkdtemp(prefix="minimart-soak.")
    memory = {}  # trip -> (rss, hwm)
    failed = []
    run = None
    goods = paid = 0
    started = time.monotonic()
    print(f"soak: {args.trips} trips, seed {args.seed}, cores {cores}, "
          f"load average {open('/proc/loadavg').read().split()[0]}")
    with subprocess.Popen(command + ["--data-dir", data], stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, text=True) as game:
        for line in game.stdout:
            m = SUMMARY.match(line)
            if m:
                trip = int(m.group(1))
                memory[trip] = memory_mb(game.pid)
                goods += int(m.group(5))
                paid += int(m.group(6))
                if m.group(2) != "done" or m.group(3) != m.group(4):
                    failed.append(line.strip())
                if trip % args.progress == 0 or trip == 10:
                    rss, hwm = memory[trip]
                    print(f"  trip {trip}: {time.monotonic() - started:.0f} s, "
                          f"RSS {rss:.1f} MB, peak {hwm:.1f} MB", flush=True)
                continue
            m = RUN.match(line)
            if m:
                run = m
            elif line.startswith("autoplay: ") and ("stalled" in line or "error" in line
                                                      or "cannot" in line or "took" in line):
                failed.append(line.strip())
        status = game.wait()
    wall = time.monotonic() - started
    shutil.rmtree(data, ignore_errors=True)

    trips = len(memory)
    print(f"soak: {trips} trips in {wall:.0f} s of wall time ({wall / max(trips, 1):.2f} s a "
          f"trip), {goods} goods, {paid} paid in all; exit status {status}")
    if run:
        print(f"frame time (main thread CPU): median {run.group(3)} ms, p99 {run.group(4)} ms, "
              f"max {run.group(5)} ms over {run.group(2)} frames")
        print(f"scene switch (the swapping frame and the new scene's first): median "
              f"{run.group(7)} ms, p95 {run.group(8)} ms, max {run.group(9)} ms over "
              f"{run.group(6)} switches")
    grew = False
    if 10 in memory and trips:
        last = max(memory)
        (rss10, hwm10), (rss_k, hwm_k) = memory[10], memory[last]
        grew = rss_k - rss10 > FLAT_MB or hwm_k - hwm10 > FLAT_MB
        print(f"memory after trip 10: RSS {rss10:.1f} MB, peak {hwm10:.1f} MB; after trip "
              f"{last}: RSS {rss_k:.1f} MB, peak {hwm_k:.1f} MB: "
              f"{'GROWS' if grew else 'flat'} (limit +{FLAT_MB} MB)")
    for line in failed[:10]:
        print(f"soak: {line}")
    sys.exit(1 if failed or grew or status != 0 or trips < args.trips else 0)


if __name__ == "__main__":
    main()
