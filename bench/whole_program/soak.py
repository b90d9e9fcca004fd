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

--on-screen plays the trips in a window on a virtual display (tools/virtual-display.sh) at
game speed, as a child would see them, and reads the resident memory every --sample seconds
(default 5): it prints the median and the highest sample, the peak, and the sprite textures'
figures from --stats. Those runs take about 3.5 minutes a trip.
"""
import argparse
import os
import re
import shutil
import subprocess
import statistics
import sys
import tempfile
import threading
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


def game_pid(pid):
    """The game's own process: `pid` itself, or the one below it that runs the program (the
    display script starts the game as its child)."""
    try:
        if os.path.basename(os.readlink(f"/proc/{pid}/exe")) == "minimart":
            return pid
        children = open(f"/proc/{pid}/task/{pid}/children").read().split()
    except OSError:
        return None
    for child in children:
        found = game_pid(int(child))
        if found:
            return found
    return None


def sample_memory(launcher, every, samples):
    """Appends the game's resident and peak MB to `samples` every `every` seconds until it ends."""
    while launcher.poll() is None:
        time.sleep(every)
        pid = game_pid(launcher.pid)
        rss, hwm = memory_mb(pid) if pid else (0.0, 0.0)
        if rss > 0:
            samples.append((rss, hwm))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser(description="K self-played trips in one process")
    parser.add_argument("--trips", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--build", default=os.path.join(root, "build", "release"))
    parser.add_argument("--progress", type=int, default=100, help="print every N trips")
    parser.add_argument("--on-screen", action="store_true",
                        help="play in a window on a virtual display, at game speed")
    parser.add_argument("--sample", type=float, default=5.0,
                        help="with --on-screen: seconds between memory samples")
    parser.add_argument("--window", default="1280x720", help="with --on-screen: window size")
    args = parser.parse_args()

    program = os.path.join(args.build, "app", "minimart")
    if not os.access(program, os.X_OK):
        sys.exit(f"soak: no {program} (cmake --preset release && cmake --build --preset release)")
    command = [program, "--autoplay", "--seed", str(args.seed), "--trips", str(args.trips)]
    if args.on_screen:
        command = [os.path.join(root, "tools", "virtual-display.sh"), "-s",
                   f"-screen 0 {args.window}x24"] + command + ["--window", args.window, "--stats"]
    else:
        command.insert(1, "--headless")
    if args.on_screen:
        os.environ.setdefault("SDL_AUDIODRIVER", "dummy")  # the same mix work on any machine
    cores = os.environ.get("BENCH_CORES", "0,1")
    if shutil.which("taskset"):
        command = ["taskset", "-c", cores] + command

    data = tempfile.mkdtemp(prefix="minimart-soak.")
    memory = {}  # trip -> (rss, hwm)
    failed = []
    run = None
    samples = []  # resident MB, every --sample seconds (--on-screen)
    texture_line = None
    goods = paid = 0
    started = time.monotonic()
    print(f"soak: {args.trips} trips, seed {args.seed}, cores {cores}, "
          f"load average {open('/proc/loadavg').read().split()[0]}")
    with subprocess.Popen(command + ["--data-dir", data], stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, text=True) as game:
        if args.on_screen:
            threading.Thread(target=sample_memory, args=(game, args.sample, samples),
                             daemon=True).start()
        for line in game.stdout:
            if line.startswith("after the first frame"):
                texture_line = line.strip()
            m = SUMMARY.match(line)
            if m:
                trip = int(m.group(1))
                memory[trip] = memory_mb(game_pid(game.pid) or game.pid)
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
    if samples:
        resident = sorted(rss for rss, _ in samples)
        print(f"on screen: resident memory over {len(samples)} samples every {args.sample:g} s: "
              f"median {statistics.median(resident):.1f} MB, lowest {resident[0]:.1f} MB, "
              f"highest {resident[-1]:.1f} MB; peak {max(hwm for _, hwm in samples):.1f} MB")
    if texture_line:
        print(texture_line)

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
