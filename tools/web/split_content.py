#!/usr/bin/env python3
"""Splits the content for the page into what it needs before the title and what can follow.

The page shows its first frame once the first package is in memory; the second package is
fetched after that. The first holds everything the intro, the title and the store floor use
(with the object templates they name), all pictures, fonts and tables; the second holds the
scene files of every other scene, the sounds that only those scenes name, and all the music
(a minute for each area, so most of the sound; the game starts a piece once it has arrived). A department
entered before the second package has arrived does not find its scene file, so its loader gives
up and hands the floor back (the door can be tapped again): no scene is ever built with a
picture or a sound missing.

Prints the content paths of the second package, one a line, sorted.

    tools/web/split_content.py CONTENT_DIR
"""
import json
import os
import re
import sys

# The scenes a child sees before any loader: the intro, the title and the store floor.
FIRST_SCENES = ["0_IntroScene", "0_PlayGameScene", "Cart_Selection+MainLevel"]
SOUND_SUFFIXES = (".ogg", ".wav")
# Sounds the program plays whatever the scene: the turn picture's spoken hint.
PROGRAM_SOUNDS = {"audio/screen/turn_me.ogg"}
# Content paths as scenes, templates and animator controllers write them.
REFERENCE = re.compile(r'"((?:audio|art|templates|anim)/[^"]+)"')


def referenced(content, start):
    """Every content path that the given files name, following templates and controllers."""
    seen = set()
    waiting = list(start)
    while waiting:
        path = waiting.pop()
        if path in seen:
            continue
        seen.add(path)
        if not path.endswith(".json"):
            continue
        try:
            with open(os.path.join(content, path), encoding="utf-8") as f:
                text = f.read()
        except OSError as error:
            sys.exit(f"split_content: {path}: {error.strerror}")
        waiting.extend(REFERENCE.findall(text))
    return seen


def music(content):
    """The clips that audio/categories.txt calls music."""
    try:
        with open(os.path.join(content, "audio", "categories.txt"), encoding="utf-8") as f:
            rows = [line.rstrip("\n").split("\t") for line in f]
    except FileNotFoundError:
        return set()
    return {row[1] for row in rows if len(row) == 2 and row[0] == "music"}


def later_paths(content):
    with open(os.path.join(content, "scenes", "build_list.json"), encoding="utf-8") as f:
        scenes = json.load(f)["scenes"]
    missing = [name for name in FIRST_SCENES if name not in scenes]
    if missing:
        sys.exit("split_content: the build list has no " + ", ".join(missing))
    first = referenced(content, [f"scenes/{name}.json" for name in FIRST_SCENES]) | PROGRAM_SOUNDS
    first -= music(content)
    later = [f"scenes/{name}.json" for name in scenes if name not in FIRST_SCENES]
    for folder, _, files in os.walk(os.path.join(content, "audio")):
        for name in files:
            path = os.path.relpath(os.path.join(folder, name), content).replace(os.sep, "/")
            if path.endswith(SOUND_SUFFIXES) and path not in first:
                later.append(path)
    return sorted(later)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    for path in later_paths(sys.argv[1]):
        print(path)


if __name__ == "__main__":
    main()
