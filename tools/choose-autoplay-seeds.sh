#!/bin/bash
# Chooses the seeds of the headless trip check again, after a change to the content or the
# game moved what each seed plays (the check's coverage test then says "choose them again").
# Plays FIRST..LAST, TRIPS trips each, through the trip check's own script (so only runs whose
# every trip ends in the chart count), then looks for the fewest runs that the coverage check
# accepts, and prints the line for tests/CMakeLists.txt.
# Usage: tools/choose-autoplay-seeds.sh MINIMART [TRIPS=2] [FIRST=1] [LAST=24] [JOBS=4]
set -u
program=${1:?usage: $0 MINIMART [TRIPS] [FIRST] [LAST] [JOBS]}
trips=${2:-2}
first=${3:-1}
last=${4:-24}
jobs=${5:-4}
here=$(cd "$(dirname "$0")/.." && pwd)
trip_check=$here/tests/app/autoplay_trip_test.sh
coverage_check=$here/tests/app/autoplay_coverage_test.sh
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

echo "playing seeds $first to $last, $trips trips each ($jobs at a time)"
seq "$first" "$last" |
  xargs -P "$jobs" -I{} bash "$trip_check" "$program" {} "$trips" "$logs/seed_{}.log" >/dev/null
played=()
for seed in $(seq "$first" "$last"); do
  if [ -s "$logs/seed_$seed.log" ]; then played+=("$seed"); else echo "seed $seed: a trip failed"; fi
done

covers() {
  local files=()
  for seed in "$@"; do files+=("$logs/seed_$seed.log"); done
  bash "$coverage_check" "${files[@]}" >/dev/null
}
found() {
  printf 'set(autoplay_runs'
  for seed in "$@"; do printf ' %s:%s' "$seed" "$trips"; done
  printf ')\n'
  exit 0
}
n=${#played[@]}
for ((a = 0; a < n; a++)); do
  covers "${played[a]}" && found "${played[a]}"
done
for ((a = 0; a < n; a++)); do
  for ((b = a + 1; b < n; b++)); do
    covers "${played[a]}" "${played[b]}" && found "${played[a]}" "${played[b]}"
  done
done
for ((a = 0; a < n; a++)); do
  for ((b = a + 1; b < n; b++)); do
    for ((c = b + 1; c < n; c++)); do
      covers "${played[a]}" "${played[b]}" "${played[c]}" &&
        found "${played[a]}" "${played[b]}" "${played[c]}"
    done
  done
done
echo "no three runs cover the game; try more trips or more seeds"
exit 1
