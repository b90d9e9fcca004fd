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
  python3 - "$file" "$wins" <<'PY' || fail "child $child's chart does not count $wins wins"
import struct, sys
data = open(sys.argv[1], "rb").read()
wins = int(sys.argv[2])
library = b"ShopGameScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
n = struct.unpack_from("<i", data, 135)[0]
ok = (len(data) == 141 + 4 * n and data[0] == 0 and data[17] == 12 and data[22] == 70
      and data[23:93] == library and data[93] == 5 and data[98] == 10 and data[99:109] == b"PlayerStat"
      and data[113] == 5 and data[114:119] == b"count" and data[119] == 7 and data[120] == 8
      and data[130] == 15 and data[139] == 8 and data[140 + 4 * n] == 11)
counts = struct.unpack_from("<%di" % n, data, 140) if ok else ()
print("%s: %d entries, %d wins" % (sys.argv[1].split("/children/")[1], n, sum(counts)))
sys.exit(0 if ok and sum(counts) == wins else 1)
PY
done
[ ! -e "$data/Player.dat" ] || fail "a chart outside the children's folders"
