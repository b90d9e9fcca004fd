#!/bin/sh
# Runs every scene generator here, the department parts first (the department scenes are made
# from them), then lists what the run changed under content/: nothing, after a change that
# only tidies a generator.
set -eu
cd "$(dirname "$0")"
python3 department_parts.py >/dev/null
for generator in *.py; do
    case "$generator" in
    department_parts.py | scene_objects.py) ;;
    *) python3 "$generator" >/dev/null ;;
    esac
done
git status --short -- ../../content
