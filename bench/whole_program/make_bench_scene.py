#!/usr/bin/env python3
"""Writes content/scenes/bench_screen.json: 300 turning and swelling SVG sprites over a
background, and 100 boxes raining into a walled floor. Run again after changing it."""
import json
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
SCENE = os.path.join(HERE, "..", "..", "content", "scenes", "bench_screen.json")

ART = [
    "art/toys/Toys Sprite_10.svg", "art/toys/Toys Sprite_12.svg", "art/toys/Toys Sprite_14.svg",
    "art/toys/Toys Sprite_16.svg", "art/toys/Toys Sprite_18.svg", "art/toys/Toys Sprite_20.svg",
    "art/daily/dp_milk.svg", "art/daily/dp_bread.svg", "art/daily/dp_cheese.svg", "art/daily/dp_banana.svg",
    "art/fx/star.svg", "art/fx/heart.svg", "art/ui/button_round.svg", "art/floor/trolley.svg",
]
BOX_ART = ["art/daily/dp_cereal.svg", "art/daily/dp_soap.svg", "art/daily/dp_tissues.svg", "art/daily/dp_eggs.svg"]

rng = random.Random(17)
objects = [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "background": "#203050"},
                    {"type": "CameraScript_ScreenRatio_Height", "BG_as_Camera_Refrence": "/bg"}]},
    {"name": "bg", "components": [{"type": "SpriteRenderer", "sprite": "art/toys/toys_bg.svg",
                                   "sorting_layer": "Background"}]},
]
spinners = []
for i in range(300):
    spinners.append({
        "name": "spinner_%03d" % i,
        "position": [round(rng.uniform(-9.5, 9.5), 2), round(rng.uniform(-4.5, 4.5), 2)],
        "components": [
            {"type": "SpriteRenderer", "sprite": ART[i % len(ART)], "order": i},
            {"type": "BenchSpinner", "degrees_per_second": round(rng.uniform(-180, 180), 1),
             "base_scale": round(rng.uniform(0.4, 0.9), 2), "pulse_amount": round(rng.uniform(0.1, 0.4), 2),
             "pulses_per_second": round(rng.uniform(0.2, 1.0), 2), "phase": round(rng.random(), 3)},
        ],
    })
objects.append({"name": "spinners", "children": spinners})

walls = [
    {"name": "floor", "position": [0, -4.8], "components": [{"type": "BoxCollider2D", "size": [20, 0.4]}]},
    {"name": "wall_left", "position": [-9.8, 10], "components": [{"type": "BoxCollider2D", "size": [0.4, 30]}]},
    {"name": "wall_right", "position": [9.8, 10], "components": [{"type": "BoxCollider2D", "size": [0.4, 30]}]},
]
boxes = []
for i in range(100):
    boxes.append({
        "name": "box_%03d" % i,
        "position": [round(-8.5 + (i % 10) * 1.9 + rng.uniform(-0.3, 0.3), 2), round(6 + (i // 10) * 2.5, 2)],
        "rotation": round(rng.uniform(0, 90), 1),
        "scale": 0.6,
        "components": [
            {"type": "SpriteRenderer", "sprite": BOX_ART[i % len(BOX_ART)], "sorting_layer": "Goods"},
            {"type": "BoxCollider2D", "size": [1.5, 1.5]},
            {"type": "Rigidbody2D", "velocity": [round(rng.uniform(-3, 3), 2), 0]},
        ],
    })
objects.append({"name": "physics", "children": walls + boxes})

def dump(node, indent=""):
    """One object a line, so the file stays short and diffs stay readable."""
    children = node.get("children")
    if not children:
        return indent + json.dumps(node)
    head = {k: v for k, v in node.items() if k != "children"}
    text = json.dumps(head)[:-1] + ', "children": [\n'
    text = indent + text + ",\n".join(dump(c, indent + "  ") for c in children) + "\n" + indent + "]}"
    return text


with open(SCENE, "w") as f:
    f.write('{"comment": "Whole-program benchmark scene, written by bench/whole_program/make_bench_scene.py.",\n')
    f.write(' "objects": [\n' + ",\n".join(dump(o, "  ") for o in objects) + "\n ]}\n")
print("wrote", os.path.normpath(SCENE))
