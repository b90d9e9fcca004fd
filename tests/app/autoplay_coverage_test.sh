#!/bin/bash
# What the self-played trips covered, from the player's own lines in the kept logs of the
# trip runs: every department's scene, both carts, every dish of the kitchen and every
# sector of the wheel, each at least once. A seed that no longer plays what it was chosen
# for fails here instead of passing quietly.
# Usage: autoplay_coverage_test.sh LOG...
set -u
missing=0
for log in "$@"; do
  [ -s "$log" ] || { echo "FAIL: no log $log (its trip run failed or did not run)"; exit 1; }
done
# Prints where a line matching the pattern was first played, or fails the check.
played() {
  local what=$1 pattern=$2 where
  where=$(grep -H -m1 -- "$pattern" "${logs[@]}" | head -1)
  if [ -z "$where" ]; then
    echo "not played: $what"
    missing=1
  else
    echo "played: $what ($(basename "${where%%:*}"): ${where#*autoplay: })"
  fi
}
logs=("$@")
for scene in Level_Toys Level_DailyProducts Level_Dress Cosmetics_ Level_Food Level_Veg \
  Level_IceCream Level_Cake Level_Candy Level_Beverages; do
  played "$scene" "^autoplay: trip [0-9]*, frame [0-9]*: $scene\$"
done
for cart in Cart_1 Cart_2; do played "$cart" "^autoplay: trip [0-9]*: cart $cart\$"; done
for dish in sandwich hotdog pizza; do played "the $dish" "^autoplay: trip [0-9]*: dish $dish\$"; done
for sector in 1 2 3 4 5 6; do
  played "wheel sector $sector" "^autoplay: trip [0-9]*: wheel sector $sector\$"
done
[ "$missing" -eq 0 ] || { echo "FAIL: the seeds no longer cover the game; choose them again"; exit 1; }
