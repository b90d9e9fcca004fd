#!/bin/sh
# Two builds (and, if given, a peer engine drawing the same scene) measured side by side:
# the same scene, window, driver and cores, runs interleaved A, B[, peer], A, B[, peer] ...
# so that the load of a shared machine falls on each alike. Prints one line per run and, per
# build, the median and the range of each figure over the runs.
# Usage: bench/whole_program/compare_builds.sh BUILD_A BUILD_B [PAIRS]
#   BENCH_SCENE (default bench_screen), BENCH_FRAMES (600), BENCH_CORES (0,1), BENCH_KEEP_DATA,
#   BENCH_STILL=1: the still scene (test_screen, 600 frames) against the peer's still mode,
#   BENCH_SAMPLER_CORES: where the sampler runs (default: with the programs); a core of its
#   own keeps its 60 wake-ups a second out of the caches of the programs it measures,
#   PEER_RUN: a command that runs the peer and prints its one-line report (first_frame_ms=...,
#   PROCESS_CPU_PCT ..., rss_kb=...); it runs with PEER_MODE (bench or still) and PID_FILE in
#   its environment, e.g. PEER_RUN='cd PEER_DIR && CONTENT=... ./run.sh $PEER_MODE'.
# Every program's main thread is sampled from outside by sample_main_thread.py, the same way
# for each, in 1/60 s windows from its first frame on: main_win_median_ms and main_win_p90_ms
# per window, main_core_pct (its share of one core) and main_ms_per_frame; sampled_proc_pct is
# all its threads' share, counted the same way. median_ms and p99_ms stay the game's own
# --stats figure (the CPU of one call of its frame function, which the peer cannot print).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
a=$1
b=$2
pairs=${3:-5}
if [ -n "${BENCH_STILL:-}" ]; then
    scene=test_screen
    PEER_MODE=still
else
    scene=${BENCH_SCENE:-bench_screen}
    PEER_MODE=bench
fi
export PEER_MODE
frames=${BENCH_FRAMES:-600}
cores=${BENCH_CORES:-0,1}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
sampler="/usr/bin/python3 $here/sample_main_thread.py"
[ -z "${BENCH_SAMPLER_CORES:-}" ] || sampler="taskset -c $BENCH_SAMPLER_CORES $sampler"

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

# start_sampling: the sampler waits for the PID that the next run writes to $work/pid.
start_sampling() {
    rm -f "$work/pid" "$work/samples"
    $sampler record "$work/pid" "$work/samples" &
    sampling=$!
}
# with_sampled: the run's line ($work/line) and the sampler's figures after its first frame,
# with the main thread's CPU per frame from its share and the program's own frame count and
# span after the first frame ($work/span: first frame ms, frames, seconds).
with_sampled() {
    wait "$sampling" || true
    read -r first count secs <"$work/span"
    figures=$($sampler report "$work/samples" --after-ms "$first" \
        --until-ms "$(echo "$first $secs" | awk '{ print $1 + $2 * 1000 }')" |
        awk -v frames="$count" -v secs="$secs" '
        { for (i = 1; i < NF; i++) v[$i] = $(i + 1)
          per_frame = frames > 0 ? v["main_core_pct"] / 100 * secs * 1000 / frames : 0
          printf "main_win_median_ms %s main_win_p90_ms %s main_core_pct %s main_ms_per_frame %.3f sampled_proc_pct %s\n",
                 v["main_median_ms"], v["main_p90_ms"], v["main_core_pct"], per_frame, v["process_core_pct"] }')
    echo "$(cat "$work/line") ${figures:-(not sampled)}"
}

# measure LABEL BUILD: one run, one line: label, first frame (ms), main-thread CPU per frame
# (median and p99, ms), process CPU after the first frame (% of one core, and ms per frame:
# the share alone hides a frame rate that fell short of 60 Hz), peak RSS (MB), then the
# sampler's figures.
measure() {
    # A fresh data folder each run starts cold; BENCH_KEEP_DATA=1 keeps one per build, so that
    # every run after its first reads the rasters the first kept (a second start).
    [ -n "${BENCH_KEEP_DATA:-}" ] || rm -rf "$work/data-$1"
    mkdir -p "$work/data-$1"
    start_sampling
    # The shell writes its PID and then becomes the game, so the sampler reads the game's.
    if ! /usr/bin/time -v -o "$work/time" sh -c 'echo $$ >"$0"; exec "$@"' "$work/pid" \
        "$2/app/minimart" --scene "$scene" --frames "$frames" --window 1024x768 \
        --data-dir "$work/data-$1" --stats >"$work/out" 2>"$work/log"; then
        wait "$sampling" || true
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
              printf "%s first_ms %s median_ms %s p99_ms %s process_cpu_pct %s process_ms_per_frame %.2f peak_mb %.1f\n", label, first, med, p99, cpu, per_frame, rss
              printf "%s %d %s\n", first, frames, secs > span }
    ' span="$work/span" "$work/out" "$work/time" >"$work/line"
    with_sampled
}

peer() {
    start_sampling
    CORES=$cores FRAMES=$frames PID_FILE=$work/pid sh -c "$PEER_RUN" >"$work/peer" || true
    awk -v mode="$PEER_MODE" '
        { for (i = 1; i <= NF; i++) { split($i, kv, "="); if (kv[1] == "first_frame_ms") first = kv[2]
              if (kv[1] == "mode") ran = kv[2]
              if (kv[1] == "rss_kb") rss = kv[2] / 1024; if ($i == "PROCESS_CPU_PCT") cpu = $(i + 1)
              if ($i == "FRAMES") frames = $(i + 1); if ($i == "SECS") secs = $(i + 1) } }
        END { if (ran != mode) { printf "peer failed: ran mode \"%s\", not %s\n", ran, mode; exit }
              per_frame = frames > 0 ? cpu / 100 * secs * 1000 / frames : 0
              printf "peer first_ms %s median_ms - p99_ms - process_cpu_pct %.1f process_ms_per_frame %.2f peak_mb %.1f\n", first, cpu, per_frame, rss
              printf "%s %d %s\n", first, frames, secs > span }' span="$work/span" "$work/peer" >"$work/line"
    case $(cat "$work/line") in
        *failed*) wait "$sampling" || true; cat "$work/line"; return ;;
    esac
    with_sampled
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
    for field in first_ms median_ms p99_ms process_cpu_pct process_ms_per_frame peak_mb \
        main_win_median_ms main_win_p90_ms main_core_pct main_ms_per_frame sampled_proc_pct; do
        line="$line $field $(grep "^$label " "$work/all" | awk -v f="$field" \
            '{ for (i = 1; i < NF; i++) if ($i == f && $(i + 1) != "-") print $(i + 1) }' | sort -g |
            awk '{ v[NR] = $1 } END { if (NR == 0) { print "-"; exit }
                   m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                   printf "%g [%g-%g]", m, v[1], v[NR] }')"
    done
    echo "$line"
done
