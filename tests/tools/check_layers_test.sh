#!/usr/bin/env bash
# The layer check on a small tree: every kind of breach is reported at its line, the allowed
# places and an include cycle pass, and the repaired tree is clean.
# Usage: check_layers_test.sh path/to/check-layers.sh
set -euo pipefail
checker=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
put() {
    mkdir -p "$tree/$(dirname "$1")"
    printf '%b' "$2" > "$tree/$1"
}
put engine/core/a.h '#pragma once\n#include "engine/core/b.h"\n'
put engine/core/b.h '#pragma once\n#include "engine/core/a.h"\n#include <vector>\n'
put engine/physics/body.h '#pragma once\n#include <box2d/box2d.h>\n'
put engine/backend/sdl/window.cpp '#include <SDL2/SDL.h>\n'
put engine/core/uses_game.cpp '#include "engine/core/a.h"\n#include "game/floor/door.h"\n'
put engine/render/paint.cpp '// draws\n  #  include <SDL.h>\n'
put engine/core/world.cpp '#include <box2d/box2d.h>\n'
put game/floor/door.h '#pragma once\n#include "engine/core/a.h"\n#include "engine/physics/body.h"\n'
put game/floor/door.cpp '#include "game/floor/door.h"\n#include <SDL_mixer.h>\n#include "app/options.h"\n'
put game/floor/clean.cpp '#include "engine/core/a.h"\n'

fail() {
    echo "FAILED: $1"
    printf '%s\n' "$out"
    exit 1
}
status=0
out=$("$checker" "$tree" 2>&1) || status=$?
[[ $status -eq 1 ]] || fail "a tree with breaches gave status $status"
expected=(
    "engine/core/uses_game.cpp:2: the engine includes the game (game/floor/door.h)"
    "engine/render/paint.cpp:2: SDL outside engine/backend/sdl (SDL.h)"
    "engine/core/world.cpp:1: Box2D outside engine/physics (box2d/box2d.h)"
    "game/floor/door.h:3: the game includes engine/physics/body.h, which brings in <box2d/box2d.h>"
    "game/floor/door.cpp:1: the game includes game/floor/door.h, which brings in engine/physics/body.h, which brings in <box2d/box2d.h>"
    "game/floor/door.cpp:2: the game includes <SDL_mixer.h>"
    "game/floor/door.cpp:3: the game includes the program (app/options.h)"
)
for line in "${expected[@]}"; do
    grep -qxF "$line" <<< "$out" || fail "missing: $line"
done
reported=$(grep -c '^[a-z].*:[0-9]*: ' <<< "$out" || true)
[[ $reported -eq ${#expected[@]} ]] || fail "$reported breaches reported, ${#expected[@]} expected"

rm "$tree/engine/core/uses_game.cpp" "$tree/engine/render/paint.cpp" "$tree/engine/core/world.cpp" \
    "$tree/game/floor/door.cpp"
put game/floor/door.h '#pragma once\n#include "engine/core/a.h"\n'
status=0
out=$("$checker" "$tree" 2>&1) || status=$?
[[ $status -eq 0 ]] || fail "the repaired tree gave status $status"
echo "ok"
