"""The table of departments (content/departments.json), for the scene and art generators."""
import json
import os

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def departments():
    """The rows in file order: key, level, scene, build_index, door, pictures, loader, colour."""
    with open(os.path.join(CONTENT, "departments.json")) as f:
        return json.load(f)["departments"]


def entry_name(level):
    """A department's entry under "lvl_sprites" on the floor: "img_" followed by its level name."""
    return "img_" + level
