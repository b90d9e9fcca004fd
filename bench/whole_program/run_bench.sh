#!/bin/sh
# Whole-program measurements of the release build under a virtual display at 1024x768 with
# SDL's default renderer, on two cores:
#   - CPU per frame (median, p99) and the time to the first frame, printed by the program
#     itself (--stats), in the benchmark scene of 300 turning SVG sprites and 100 bodies;
#   - peak memory of that run (/usr/bin/time -v);
#   - start to the first frame of the game's own start (the intro scene);
#   - the CPU share of a still scene over 10 s;
#   - the size of the stripped program.
# Usage: bench/whole_program/run_bench.sh [build folder, default build/release]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/release}
program=$build/app/minimart
cores=${BENCH_CORES:-0,1}
frames=${BENCH_FRAMES:-600}

for tool in Xvfb taskset strip /usr/bin/time; do
    command -v "$tool" >/dev/null 2>&1 || { echo "run_bench: needs $tool" >&2; exit 1; }
done
[ -x "$program" ] || { echo "run_bench: no $program (cmake --preset release && cmake --build --preset release)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# run NAME SCENE FRAMES: the program's --stats lines go to $work/NAME.out, /usr/bin/time's
# report to $work/NAME.time, the game's log to $work/NAME.log. False, saying so, when the run
# had no virtual display: the bench reports the other runs.
run() {
    mkdir -p "$work/$1.data"
    status=0
    taskset -c "$cores" "$root/tools/virtual-display.sh" \
        /usr/bin/time -v -o "$work/$1.time" \
        "$program" --scene "$2" --frames "$3" --window 1024x768 --data-dir "$work/$1.data" --stats \
        >"$work/$1.out" 2>"$work/$1.log" || status=$?
    [ "$status" -eq 0 ] && return 0
    [ "$status" -eq 125 ] || { cat "$work/$1.log" >&2; exit "$status"; }
    echo "== $2: left out, no virtual display ($(tail -n 1 "$work/$1.log"))"
    return 1
}
peak_mb() { awk -F: '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$work/$1.time"; }
stats() { grep -E "^(frames|after)" "$work/$1.out"; }

echo "machine: $(nproc) cores available, running on cores $cores; $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"

if run bench bench_screen "$frames"; then
    echo "== bench_screen, $frames frames"
    grep -m1 '^render:' "$work/bench.log" || true
    stats bench
    echo "peak memory: $(peak_mb bench) MB"
fi

if run intro 0_IntroScene 1; then
    echo "== game start (0_IntroScene, first frame)"
    stats intro | head -1
    echo "peak memory: $(peak_mb intro) MB"
fi

if run idle test_screen 600; then
    echo "== still scene (test_screen), 600 frames"
    stats idle
    awk -F': ' '/User time/ { u = $2 } /System time/ { s = $2 } /Elapsed \(wall clock\)/ { n = split($2, p, ":"); w = 0; for (i = 1; i <= n; i++) w = w * 60 + p[i] }
        END { printf "whole run incl. start: user %.2f s + system %.2f s over %.2f s = %.1f%% of one core\n", u, s, w, 100 * (u + s) / w }' "$work/idle.time"
fi

cp "$program" "$work/minimart.stripped"
strip "$work/minimart.stripped"
echo "== program size"
echo "stripped: $(stat -c %s "$work/minimart.stripped") bytes ($(du -k "$work/minimart.stripped" | cut -f1) KiB)"
size "$work/minimart.stripped" 2>/dev/null | tail -1 | awk '{ printf "text %d, data %d, bss %d bytes\n", $1, $2, $3 }'
echo "shared libraries: $(ldd "$program" | awk '{ print $1 }' | sed 's/\.so.*//' | sort -u | tr '\n' ' ')"
