#!/bin/sh
# Plays one script twice side by side, once through the GPU renderer and once through the
# software one, whose pictures take different times to make: the frames the scenes change on,
# and the game's log, must be the same.
# Usage: run_script_twice.sh VIRTUAL_DISPLAY MINIMART SCRIPT FRAMES WORK_DIR
set -u
virtual_display=$1 minimart=$2 script=$3 frames=$4 work=$5
rm -rf "$work"
mkdir -p "$work"
play() {
    run=$1
    shift
    sh "$virtual_display" "$minimart" --scene "Cart_Selection+MainLevel" --seed 7 --window 1024x768 \
        --frames "$frames" --script "$script" --stats=frames --data-dir "$work/$run.data" "$@" \
        >"$work/$run.out" 2>"$work/$run.log"
}
# The GL driver keeps allocations in modules it unloads, which no suppression can name; the
# software run still looks for leaks.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 play gpu &
gpu=$!
play software --software &
software=$!
failed=0
wait "$gpu" || failed=1
wait "$software" || failed=1
if [ "$failed" -ne 0 ]; then
    echo "a run failed:" >&2
    tail -n 5 "$work"/*.log >&2
    exit 1
fi
# The frame log: which scene ran from which frame; and what the game logged, without the
# renderer's own line.
for run in gpu software; do
    grep '^scene from frame' "$work/$run.out" >"$work/$run.scenes"
    grep -v -e '^render:' -e '^ALSA' -e '^audio:' -e '^error: XDG' "$work/$run.log" >"$work/$run.lines"
done
if [ "$(wc -l <"$work/gpu.scenes")" -lt 2 ]; then
    echo "the script never left the first scene:" >&2
    cat "$work/gpu.scenes" >&2
    exit 1
fi
diff "$work/gpu.scenes" "$work/software.scenes" >&2 || { echo "the scenes changed on other frames" >&2; exit 1; }
diff "$work/gpu.lines" "$work/software.lines" >&2 || { echo "the game logged otherwise" >&2; exit 1; }
echo "both runs changed scenes on the same frames:"
cat "$work/gpu.scenes"
