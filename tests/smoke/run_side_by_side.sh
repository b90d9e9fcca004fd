#!/bin/sh
# Starts the game on several virtual displays at once, as parallel test runs do: every run
# must get a display of its own and play.
# Usage: run_side_by_side.sh VIRTUAL_DISPLAY MINIMART WORK_DIR [RUNS]
set -u
virtual_display=$1 minimart=$2 work=$3 runs=${4:-6}
rm -rf "$work"
mkdir -p "$work"
i=1
while [ "$i" -le "$runs" ]; do
    sh "$virtual_display" sh -c 'echo "$DISPLAY" >"$1.display"; shift; exec "$@"' sh "$work/$i" \
        "$minimart" --scene test_screen --frames 3 --software --window 320x240 \
        --data-dir "$work/$i.data" >"$work/$i.log" 2>&1 &
    pids="${pids:-} $!"
    i=$((i + 1))
done
failed=0
for pid in $pids; do wait "$pid" || failed=$((failed + 1)); done
if [ "$failed" -gt 0 ]; then
    echo "$failed of $runs runs side by side failed:" >&2
    grep -h -i "display" "$work"/*.log >&2
    exit 1
fi
displays=$(cat "$work"/*.display | sort -u | wc -l)
if [ "$displays" -ne "$runs" ]; then
    echo "$runs runs side by side shared displays: $(cat "$work"/*.display | tr '\n' ' ')" >&2
    exit 1
fi
echo "$runs runs side by side, each on a display of its own"
