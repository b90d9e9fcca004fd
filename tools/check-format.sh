#!/usr/bin/env bash
# Checks that every C++ file of the repository is laid out as .clang-format says; lists the
# files that are not. Fix them with: clang-format -i FILE...
# Usage: tools/check-format.sh [repository root]
set -euo pipefail
cd "${1:-"$(dirname "$0")/.."}"
clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null; then
    echo "format: $clang_format not found (tools/install-deps.sh installs it)" >&2
    exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc' '*.inl')
else
    mapfile -d '' files < <(find . -path ./build -prune -o -type f \
        \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' -o -name '*.inl' \) -print0)
fi
unformatted=()
for f in "${files[@]}"; do
    "$clang_format" --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if ((${#unformatted[@]} > 0)); then
    echo "format: ${#unformatted[@]} file(s) differ from .clang-format ($("$clang_format" --version)):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "format: ${#files[@]} C++ files as .clang-format says"
