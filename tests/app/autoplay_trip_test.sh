#!/bin/bash
# The game plays a trip by itself, headless: it must play every scene it has moves for and
# stop, if at all, only where its move table ends, never on a stall or an error elsewhere.
# Usage: autoplay_trip_test.sh MINIMART SEED
set -u
program=$1
seed=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
output=$("$program" --headless --autoplay --seed "$seed" --trips 1 --data-dir "$data" 2>&1)
status=$?
echo "$output" | grep '^autoplay:'
fail() { echo "FAIL: $1"; exit 1; }
for scene in 0_PlayGameScene Level_Toys Level_DailyProducts Level_Dress; do
  echo "$output" | grep -q "^autoplay: trip 1, frame [0-9]*: $scene\$" || fail "never reached $scene"
done
floors=$(echo "$output" | grep -c '^autoplay: trip 1, frame [0-9]*: Cart_Selection+MainLevel$')
[ "$floors" -ge 4 ] || fail "came back to the floor $floors times, not after each department"
summary=$(echo "$output" | grep '^autoplay: trip 1 \(done\|stopped\)')
[ -n "$summary" ] || fail "no summary line for the trip"
echo "how far: $summary"
if [ "$status" -ne 0 ]; then
  echo "$output" | grep -q '^autoplay: cannot play this scene' ||
    fail "stopped for another reason than a scene without moves (exit $status)"
  echo "$summary" | grep -q 'departments [3-6] of 6' || fail "fewer than three departments done"
fi
exit 0
