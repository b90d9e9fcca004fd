#!/usr/bin/env python3
"""Writes bounding-box gradient coordinates as percentages.

The SVG rasteriser the game uses reads plain numbers in objectBoundingBox gradients as
user-space pixels (so x2="1" means one pixel), while percentages work everywhere. Run it on
art folders after drawing: tools/art/fix_gradient_units.py content/art
"""
import re
import sys
from pathlib import Path

ATTRS = ("x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy")
TAG = re.compile(r"<(linearGradient|radialGradient)\b[^>]*>")


def fix_tag(match):
    tag = match.group(0)
    if 'gradientUnits="userSpaceOnUse"' in tag:
        return tag
    for attr in ATTRS:
        tag = re.sub(r'(\s%s=")(-?[0-9.]+)(")' % attr,
                     lambda m: m.group(1) + ("%g%%" % (float(m.group(2)) * 100)) + m.group(3), tag)
    return tag


def main(folders):
    changed = 0
    for folder in folders:
        for path in Path(folder).rglob("*.svg"):
            text = path.read_text()
            fixed = TAG.sub(fix_tag, text)
            if fixed != text:
                path.write_text(fixed)
                changed += 1
    print(f"{changed} files changed")


if __name__ == "__main__":
    main(sys.argv[1:] or ["content/art"])
