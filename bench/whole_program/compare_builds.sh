#!/bin/sh
# Two builds (and, if given, a peer engine drawing the same scene) measured side by side:
# the same scene, window, driver and cores, runs interleaved A, B[, peer], A, B[, peer] ...
# so that the load of a shared machine falls on each alike. Prints one line per run and, per
# build, the median and the range of each figure over the runs.
# Usage: bench/whole_program/compare_builds.sh BUILD_A BUILD_B [PAIRS]
#   BENCH_SCENE (default bench_screen), BENCH_FRAMES (600), BENCH_CORES (0,1), BENCH_KEEP_DATA,
#   PEER_RUN: a command that runs the peer's bench and prints its one-line report
#   (first_frame_ms=..., PROCESS_CPU_PCT ..., rss_kb=...).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
a=$1
b=$2
pairs=${3:-5}
scene=${BENCH_SCENE:-bench_screen}
frames=${BENCH_FRAMES:-600}
cores=${BENCH_CORES:-0,1}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
# Everything started from here, the virtual display and the peer too, runs on these cores.
taskset -cp "$cores" $$ >/dev/null

# One virtual display for every run: the same screen for each, and no race for a free display
# number with other runs on the machine (the server picks one itself and reports it).
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT INT TERM
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "compare_builds: no virtual display" >&2; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY

# measure LABEL BUILD: one run, one line: label, first frame (ms), main-thread CPU per frame
# (median and p99, ms), process CPU after the first frame (% of one core, and ms per frame:
# the share alone hides a frame rate that fell short of 60 Hz), peak RSS (MB).
measure() {
    # A fresh data folder each run starts cold; BENCH_KEEP_DATA=1 keeps one per build, so that
    # every run after its first reads the rasters the first kept (a second start).
    [ -n "${BENCH_KEEP_DATA:-}" ] || rm -rf "$work/data-$1"
    mkdir -p "$work/data-$1"
    if ! /usr/bin/time -v -o "$work/time" \
        "$2/app/minimart" --scene "$scene" --frames "$frames" --window 1024x768 \
        --data-dir "$work/data-$1" --stats >"$work/out" 2>"$work/log"; then
        echo "$1 failed: $(tail -n 1 "$work/log")"
        return
    fi
    awk -v label="$1" '
        /^frames [0-9]/ { frames = $2 + 0
                    for (i = 1; i <= NF; i++) { if ($i == "median") med = $(i + 1); if ($i == "p99") p99 = $(i + 1)
                    if ($i == "after" && $(i + 1) ~ /^[0-9]/) first = $(i + 1) } }
        /^after the first frame/ { secs = $5 + 0; for (i = 1; i <= NF; i++) if ($i == "cpu") cpu = $(i + 1) }
        FILENAME ~ /time$/ && /Maximum resident/ { split($0, f, ": "); rss = f[2] / 1024 }
        END { gsub("%", "", cpu); per_frame = frames > 0 ? cpu / 100 * secs * 1000 / frames : 0
              printf "%s first_ms %s median_ms %s p99_ms %s process_cpu_pct %s process_ms_per_frame %.2f peak_mb %.1f\n", label, first, med, p99, cpu, per_frame, rss }
    ' "$work/out" "$work/time"
}

peer() {
    CORES=$cores FRAMES=$frames sh -c "$PEER_RUN" | awk '
        { for (i = 1; i <= NF; i++) { split($i, kv, "="); if (kv[1] == "first_frame_ms") first = kv[2]
              if (kv[1] == "rss_kb") rss = kv[2] / 1024; if ($i == "PROCESS_CPU_PCT") cpu = $(i + 1)
              if ($i == "FRAMES") frames = $(i + 1); if ($i == "SECS") secs = $(i + 1) } }
        END { per_frame = frames > 0 ? cpu / 100 * secs * 1000 / frames : 0
              printf "peer first_ms %s median_ms - p99_ms - process_cpu_pct %.1f process_ms_per_frame %.2f peak_mb %.1f\n", first, cpu, per_frame, rss }'
}

echo "scene $scene, $frames frames, cores $cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "A = $a"
echo "B = $b"
i=1
while [ "$i" -le "$pairs" ]; do
    measure A "$a" | tee -a "$work/all"
    measure B "$b" | tee -a "$work/all"
    [ -n "${PEER_RUN:-}" ] && peer | tee -a "$work/all"
    i=$((i + 1))
done

echo "== median [lowest - highest] over $pairs runs each"
for label in A B peer; do
    grep "^$label " "$work/all" >/dev/null 2>&1 || continue
    line="$label"
    for field in first_ms median_ms p99_ms process_cpu_pct process_ms_per_frame peak_mb; do
        line="$line $field $(grep "^$label " "$work/all" | awk -v f="$field" \
            '{ for (i = 1; i < NF; i++) if ($i == f && $(i + 1) != "-") print $(i + 1) }' | sort -g |
            awk '{ v[NR] = $1 } END { if (NR == 0) { print "-"; exit }
                   m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                   printf "%g [%g-%g]", m, v[1], v[NR] }')"
    done
    echo "$line"
done
