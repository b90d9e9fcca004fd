#!/usr/bin/env bash
# Checks the include rules of the three layers (app -> game -> engine):
#   - engine/ includes nothing of game/ or app/;
#   - game/ includes nothing of app/, and no SDL or Box2D header, not even through one of the
#     project's own headers;
#   - inside engine/, SDL headers only in engine/backend/sdl/, Box2D headers only in
#     engine/physics/.
# Project includes are written from the repository root ("engine/core/world.h").
# Usage: tools/check-layers.sh [repository root]; prints one line per breach, exits 1 on any.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

sdl_pattern='^(SDL[^/]*\.h|SDL2/)'
box2d_pattern='^box2d/'
breaches=0
foreign=""

breach() {
    echo "$1: $2"
    breaches=$((breaches + 1))
}

# Prints "line<TAB>target" for each #include of a file, quotes and brackets dropped.
includes_of() {
    grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$1" |
        sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1\t\2/'
}

# Sets `foreign` to the first SDL or Box2D header that a project header brings in, directly
# or through other project headers; empty when none. Memoised, and safe against include cycles.
declare -A foreign_of=()
foreign_through() {
    local header=$1 line target found=""
    if [[ -n ${foreign_of[$header]+set} ]]; then
        foreign=${foreign_of[$header]}
        return 0
    fi
    foreign_of[$header]=""
    while IFS=$'\t' read -r line target; do
        if [[ $target =~ $sdl_pattern || $target =~ $box2d_pattern ]]; then
            found="<$target>"
        elif [[ -f $target ]]; then
            foreign_through "$target"
            if [[ -n $foreign ]]; then found="$target, which brings in $foreign"; fi
        fi
        if [[ -n $found ]]; then break; fi
    done < <(includes_of "$header")
    foreign_of[$header]=$found
    foreign=$found
}

while IFS= read -r -d '' file; do
    while IFS=$'\t' read -r line target; do
        where="$file:$line"
        case $file in
            engine/*)
                if [[ $target == game/* ]]; then
                    breach "$where" "the engine includes the game ($target)"
                fi
                if [[ $target == app/* ]]; then
                    breach "$where" "the engine includes the program ($target)"
                fi
                if [[ $target =~ $sdl_pattern && $file != engine/backend/sdl/* ]]; then
                    breach "$where" "SDL outside engine/backend/sdl ($target)"
                fi
                if [[ $target =~ $box2d_pattern && $file != engine/physics/* ]]; then
                    breach "$where" "Box2D outside engine/physics ($target)"
                fi
                ;;
            game/*)
                if [[ $target == app/* ]]; then
                    breach "$where" "the game includes the program ($target)"
                fi
                if [[ $target =~ $sdl_pattern || $target =~ $box2d_pattern ]]; then
                    breach "$where" "the game includes <$target>"
                elif [[ -f $target ]]; then
                    foreign_through "$target"
                    if [[ -n $foreign ]]; then
                        breach "$where" "the game includes $target, which brings in $foreign"
                    fi
                fi
                ;;
        esac
    done < <(includes_of "$file")
done < <(find engine game -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if ((breaches > 0)); then
    echo "layers: $breaches include(s) break the rules above" >&2
    exit 1
fi
echo "layers: app -> game -> engine holds"
