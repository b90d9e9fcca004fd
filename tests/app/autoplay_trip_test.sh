#!/bin/bash
# The game plays TRIPS whole trips by itself, headless, in one process: each trip must end
# back on the floor with all six listed departments done, and the toy chart's file, as the
# game reads it, must count one more win after each trip. On success the run's output is
# kept in LOG, where the coverage check reads what the trips played.
# Usage: autoplay_trip_test.sh MINIMART SEED TRIPS LOG
set -u
program=$1
seed=$2
trips=$3
log=$4
mkdir -p "$(dirname "$log")"
rm -f "$log"
data=$(mktemp -d)
output=$(mktemp)
trap 'rm -rf "$data" "$output"' EXIT
"$program" --headless --autoplay --seed "$seed" --trips "$trips" --data-dir "$data" >"$output" 2>&1
status=$?
grep '^autoplay: trip [0-9]*\( \(done\|stopped\) in\|: \)' "$output"
fail() {
  echo "FAIL (seed $seed): $1"
  grep '^autoplay: .*(scene "' "$output"
  exit 1
}
[ "$status" -eq 0 ] || fail "the player stopped with exit $status"
for trip in $(seq 1 "$trips"); do
  grep -q "^autoplay: trip $trip done in \"Reward_Collection\": departments 6 of 6, " "$output" ||
    fail "trip $trip did not end in the chart with all six departments done"
  grep -qx "autoplay: trip $trip: toys won in all $trip" "$output" ||
    fail "after trip $trip the chart's file does not count $trip wins"
done
ended=$(grep -c '^autoplay: trip [0-9]* \(done\|stopped\) in' "$output")
[ "$ended" -eq "$trips" ] || fail "$ended trips ended, not $trips"
[ -s "$data/children/1/Player.dat" ] || fail "no Player.dat in the first child's folder"
cp "$output" "$log"
