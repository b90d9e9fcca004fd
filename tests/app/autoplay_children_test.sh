#!/bin/bash
# The game plays TRIPS trips by itself, headless, in one process, as children 1 to CHILDREN,
# switching child between trips. Afterwards each child's toy chart file is read by its byte
# layout alone (not by the game's reader): it must be a whole file of the fixed layout and
# count exactly the trips that child played.
# Usage: autoplay_children_test.sh MINIMART SEED TRIPS CHILDREN
set -u
program=$1
seed=$2
trips=$3
children=$4
data=$(mktemp -d)
output=$(mktemp)
trap 'rm -rf "$data" "$output"' EXIT
"$program" --headless --autoplay --seed "$seed" --trips "$trips" --children "$children" \
  --data-dir "$data" >"$output" 2>&1
status=$?
grep '^autoplay: trip [0-9]*: \(child\|toys\)' "$output"
picked=$(grep -c '^autoplay: trip [0-9]*: child [0-9] picks their picture' "$output")
# The wins a chart file counts, read by its fixed layout alone: 141 + 4N bytes, the header,
# library, class and member records at their offsets, N at 135, the N int32 counts from 140
# (little-endian), the end record last. Fails unless the layout holds and they sum to WANT.
count_wins() {
  local file=$1 want=$2
  local -a b
  read -r -a b <<<"$(od -An -v -tu1 "$file" | tr -s ' \n' ' ')"
  int32() {
    local v=$((b[$1] + 256 * b[$1 + 1] + 65536 * b[$1 + 2] + 16777216 * b[$1 + 3]))
    echo $((v >= 2147483648 ? v - 4294967296 : v))
  }
  local n; n=$(int32 135)
  local library="ShopGameScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
  local text; text=$(for c in "${b[@]:23:70}"; do printf "\\$(printf '%03o' "$c")"; done)
  [ "${#b[@]}" -eq $((141 + 4 * n)) ] && [ "${b[0]}" -eq 0 ] && [ "${b[17]}" -eq 12 ] &&
    [ "${b[22]}" -eq 70 ] && [ "$text" = "$library" ] && [ "${b[93]}" -eq 5 ] &&
    [ "${b[98]}" -eq 10 ] && [ "${b[113]}" -eq 5 ] && [ "${b[119]}" -eq 7 ] &&
    [ "${b[120]}" -eq 8 ] && [ "${b[130]}" -eq 15 ] && [ "${b[139]}" -eq 8 ] &&
    [ "${b[140 + 4 * n]}" -eq 11 ] || { echo "$file: not the chart's layout"; return 1; }
  local sum=0 k
  for ((k = 0; k < n; k++)); do sum=$((sum + $(int32 $((140 + 4 * k))))); done
  echo "${file#"$data"/}: $n entries, $sum wins"
  [ "$sum" -eq "$want" ]
}
fail() {
  echo "FAIL (seed $seed): $1"
  grep '^autoplay: .*(scene "' "$output"
  exit 1
}
[ "$status" -eq 0 ] || fail "the player stopped with exit $status"
played=$(grep -c '^autoplay: trip [0-9]*: child [0-9] (' "$output")
[ "$played" -eq "$trips" ] || fail "$played trips named their child, not $trips"
switches=$(grep -o '^autoplay: trip [0-9]*: child [0-9] (' "$output" | awk '{print $5}' | uniq | wc -l)
[ "$switches" -eq "$trips" ] || fail "the child did not change between every two trips"
[ "$picked" -ge 1 ] || fail "no child picked their picture on the title"
for child in $(seq 1 "$children"); do
  wins=$(grep -c "^autoplay: trip [0-9]*: child $child (" "$output")
  file="$data/children/$child/Player.dat"
  [ "$wins" -eq 0 ] && [ ! -e "$file" ] && continue
  count_wins "$file" "$wins" || fail "child $child's chart does not count $wins wins"
done
[ ! -e "$data/Player.dat" ] || fail "a chart outside the children's folders"
