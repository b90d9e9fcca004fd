#!/usr/bin/python3
"""Main-thread CPU of any process, sampled from outside in 1/60 s windows.

A program's own frame timer measures its own idea of a frame; to compare two programs the
same thing has to be measured in both, from outside. This reads the kernel's count of
nanoseconds on CPU of the process's main thread (/proc/PID/task/PID/schedstat, first field)
and of all its threads, every 1/60 s, from the moment the PID appears until the process ends.

    sample_main_thread.py record PID_FILE SAMPLES
        waits for PID_FILE to name a process, then writes one line per sample to SAMPLES:
        milliseconds since the process started, main-thread and all-threads CPU (ns).
    sample_main_thread.py report SAMPLES [--after-ms MS] [--skip-ms MS] [--until-ms MS]
        prints, over the windows that start MS after the process started (the program's
        first frame, as it reports it) plus a margin (--skip-ms, default 100: the process's
        start is known to 10 ms, and a program may count its start from after its libraries
        are loaded) and end by --until-ms (its last frame; default: when it ended), one line:
        windows N main_median_ms X main_p90_ms Y main_core_pct Z process_core_pct W seconds S
"""
import os
import statistics
import sys
import time

WINDOW_S = 1 / 60


def read_ns(path):
    try:
        with open(path) as f:
            return int(f.read().split()[0])
    except (OSError, ValueError, IndexError):
        return None


class ProcessClock:
    """All threads' CPU since sampling began; a thread that ends keeps what it was last seen
    with (at most one window of it is lost), one that starts counts from its start."""

    def __init__(self, pid):
        self.tasks = f"/proc/{pid}/task"
        self.base = {}
        self.last = {}
        self.started = False

    def read(self):
        try:
            tids = os.listdir(self.tasks)
        except OSError:
            return None
        for tid in tids:
            ns = read_ns(f"{self.tasks}/{tid}/schedstat")
            if ns is None:
                continue
            if tid not in self.base:
                self.base[tid] = ns if not self.started else 0
            self.last[tid] = ns
        self.started = True
        return sum(self.last[t] - self.base[t] for t in self.last)


def process_start_ms(pid):
    """When the process started, in CLOCK_BOOTTIME milliseconds (the kernel counts in ticks)."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[19]) * 1000 / os.sysconf("SC_CLK_TCK")


def record(pid_file, samples):
    deadline = time.monotonic() + 60
    pid = None
    while pid is None and time.monotonic() < deadline:
        try:
            with open(pid_file) as f:
                pid = int(f.read().strip())
        except (OSError, ValueError):
            time.sleep(0.002)
    if pid is None:
        sys.exit(f"sample_main_thread: no PID in {pid_file}")
    main = f"/proc/{pid}/task/{pid}/schedstat"
    try:
        start = process_start_ms(pid)
    except OSError:
        sys.exit(f"sample_main_thread: process {pid} ended before it was sampled")
    clock = ProcessClock(pid)
    with open(samples, "w") as out:
        next_at = time.monotonic()
        while True:
            ns = read_ns(main)
            everything = clock.read()
            if ns is None or everything is None:
                break
            since = time.clock_gettime(time.CLOCK_BOOTTIME) * 1000 - start
            out.write(f"{since:.3f} {ns} {everything}\n")
            # Absolute deadlines: a late wake-up makes one window longer, not every one after.
            next_at += WINDOW_S
            time.sleep(max(0.0, next_at - time.monotonic()))


def percentile(values, q):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(q * (len(ordered) - 1) + 0.5))]


def report(samples, after_ms, skip_ms, until_ms):
    rows = []
    with open(samples) as f:
        for line in f:
            t, main, everything = line.split()
            rows.append((float(t), int(main), int(everything)))
    rows = [r for r in rows if after_ms + skip_ms <= r[0] <= until_ms]
    if len(rows) < 2:
        sys.exit(f"sample_main_thread: fewer than two samples after {after_ms + skip_ms} ms")
    windows = [(b[1] - a[1]) / 1e6 for a, b in zip(rows, rows[1:])]
    wall_ms = rows[-1][0] - rows[0][0]
    main_ms = (rows[-1][1] - rows[0][1]) / 1e6
    process_ms = (rows[-1][2] - rows[0][2]) / 1e6
    print(f"windows {len(windows)} main_median_ms {statistics.median(windows):.3f} "
          f"main_p90_ms {percentile(windows, 0.9):.3f} "
          f"main_core_pct {100 * main_ms / wall_ms:.2f} "
          f"process_core_pct {100 * process_ms / wall_ms:.2f} seconds {wall_ms / 1000:.2f}")


def main(argv):
    if len(argv) == 4 and argv[1] == "record":
        record(argv[2], argv[3])
    elif len(argv) >= 3 and argv[1] == "report":
        options = dict(zip(argv[3::2], argv[4::2]))
        report(argv[2], float(options.get("--after-ms", 0)), float(options.get("--skip-ms", 100)),
               float(options.get("--until-ms", "inf")))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
