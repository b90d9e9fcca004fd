#!/bin/sh
# Every behaviour registered under game/ has its line in game/README.md, and every line there
# names a registered behaviour, so the map of behaviours by purpose stays whole as helpers add
# and rename them. Usage: tools/docs/check-behaviour-map.sh [source-root]
set -eu
root=${1:-$(dirname "$0")/../..}
map="$root/game/README.md"
registered=$(mktemp)
listed=$(mktemp)
trap 'rm -f "$registered" "$listed"' EXIT

find "$root/game" -name '*.cpp' -exec sed -n 's/^ENGINE_REGISTER(\([A-Za-z0-9_]*\)).*/\1/p' {} + |
    sort -u >"$registered"
sed -n 's/^- `\([A-Za-z0-9_]*\)` — .*/\1/p' "$map" | sort >"$listed"

status=0
missing=$(comm -23 "$registered" "$listed")
if [ -n "$missing" ]; then
    echo "game/README.md lacks a line for these behaviours (- \`Name\` — what it does for the child):"
    echo "$missing" | sed 's/^/  /'
    status=1
fi
stale=$(comm -13 "$registered" "$listed")
if [ -n "$stale" ]; then
    echo "game/README.md lists behaviours that nothing registers (renamed or removed?):"
    echo "$stale" | sed 's/^/  /'
    status=1
fi
twice=$(uniq -d "$listed")
if [ -n "$twice" ]; then
    echo "game/README.md lists these behaviours more than once:"
    echo "$twice" | sed 's/^/  /'
    status=1
fi
[ "$status" -eq 0 ] && echo "game/README.md names all $(wc -l <"$registered") registered behaviours"
exit "$status"
