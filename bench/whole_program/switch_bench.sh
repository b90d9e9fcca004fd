#!/bin/sh
# Scene switches and taps, measured on the release build under a virtual display at 1024x768:
#   - door to department and back (door_and_back.script on the store floor, seed 7): for each
#     switch the wall time from the tap to the new scene's first frame, the part of it beyond
#     the 60 Hz frames the walk, party and loader animate in, and the longest frame on the way;
#   - from a click (the time just before xdotool sends it) to the end of the first frame
#     that handled a press, in a still scene (test_screen) and a busy
#     one (bench_screen), with real clicks from xdotool.
# Usage: bench/whole_program/switch_bench.sh [build folder, default build/release]
# BENCH_RUNS (default 3) runs of each; figures are medians over all of them.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/release}
program=$build/app/minimart
runs=${BENCH_RUNS:-3}
cores=${BENCH_CORES:-0,1}

for tool in Xvfb xdotool taskset python3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "switch_bench: needs $tool" >&2; exit 1; }
done
[ -x "$program" ] || { echo "switch_bench: no $program (cmake --preset release && cmake --build --preset release)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
echo "machine: $(nproc) cores, running on cores $cores; load average $(cut -d' ' -f1-3 /proc/loadavg)"

# on_display NAME COMMAND...: runs the command on a virtual display of its own; a run that had
# no display is left out (the figures come from the others), any other failure ends the bench.
on_display() {
    name=$1
    shift
    status=0
    taskset -c "$cores" "$root/tools/virtual-display.sh" "$@" 2>"$work/$name.display" || status=$?
    [ "$status" -eq 0 ] && return 0
    cat "$work/$name.display" >&2
    [ "$status" -eq 125 ] || exit "$status"
    echo "switch_bench: run $name left out, no virtual display" >&2
}

run=1
while [ "$run" -le "$runs" ]; do
    on_display "switch$run" sh -c '"$@" >"$0.out" 2>"$0.log"' "$work/switch$run" \
        "$program" --scene "Cart_Selection+MainLevel" --seed 7 --window 1024x768 --frames 3200 \
        --data-dir "$work/switch$run.data" --script "$here/door_and_back.script" --stats=frames
    # Clicks twice a second at the middle of the window, after the scene has started.
    for scene in test_screen bench_screen; do
        on_display "$scene$run" sh -c '
            "$1" --scene "$2" --frames 900 --window 1024x768 --data-dir "$3.data" --stats=frames >"$3.out" 2>"$3.log" &
            sleep 4
            i=0; while [ $i -lt 16 ]; do
                date +%s%N >>"$3.clicks"; xdotool mousemove 512 384 click 1; sleep 0.47; i=$((i + 1))
            done
            wait' sh "$program" "$scene" "$work/$scene$run"
    done
    run=$((run + 1))
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 "$here/switch_bench.py" switch "$work"/switch*.out
python3 "$here/switch_bench.py" taps "still scene (test_screen)" "$work"/test_screen?.out
python3 "$here/switch_bench.py" taps "busy scene (bench_screen)" "$work"/bench_screen?.out
