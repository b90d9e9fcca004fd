"""Writes the dress-up scene (content/scenes/Level_Dress.json), the make-up scene
(content/scenes/Cosmetics_.json) and their animator controllers (content/anim/dress_*.json,
content/anim/makeup_*.json). The department list and the exit loader follow the toys scene's
frame. Edit here and run again."""
import copy, json, os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")


def load_json(rel):
    with open(os.path.join(ROOT, rel)) as fh:
        return json.load(fh)


def write_json(rel, data):
    with open(os.path.join(ROOT, rel), "w") as fh:
        json.dump(data, fh, indent=1)
        fh.write("\n")


def sr(sprite, layer="Default", order=0, **kw):
    c = {"type": "SpriteRenderer", "sorting_layer": layer, "order": order}
    if sprite:
        c["sprite"] = sprite
    c.update(kw)
    return c


def obj(name, pos=None, comps=None, children=None, **kw):
    o = {"name": name}
    if pos is not None:
        o["position"] = pos
    o.update(kw)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def audio(name, clip, **kw):
    return obj(name, comps=[dict({"type": "AudioSource", "clip": clip}, **kw)])


def call(target, component, operation, argument=None):
    b = {"target": target, "component": component, "operation": operation}
    if argument is not None:
        b["argument"] = argument
    return b


def tap(*bindings):
    return [{"type": "BoxCollider2D"}, {"type": "TapTrigger", "on_tap": list(bindings)}]


def key(t, v):
    return {"time": t, "value": v}


def track(prop, keys, target=None):
    t = {"property": prop, "keys": keys}
    if target is not None:
        t["target"] = target
    return t


# The frame every department scene shares, taken from the toys scene: the department list
# (own rows first, then one row per other department) and the exit loader.
TOYS = load_json("scenes/Level_Toys.json")


def frame_object(name):
    for o in TOYS["objects"]:
        if o["name"] == name:
            return copy.deepcopy(o)
    raise KeyError(name)


def walk(o):
    yield o
    for c in o.get("children", []):
        yield from walk(c)


def department_list(own_rows):
    """The list board with `own_rows` own rows ("row_0" ...) and the other departments'
    panels; with no own row of its own the first panel moves to the top."""
    board = frame_object("list_board")
    content = next(o for o in walk(board) if o["name"] == "Content")
    rows = [c for c in content["children"] if c["name"].startswith("row_")]
    panels = [c for c in content["children"] if c["name"].startswith("panel_")]
    content["children"] = rows[:own_rows] + panels
    return board, content


def exit_loader(background):
    loader = frame_object("loader_screen")
    for o in walk(loader):
        if o["name"] == "LoaderBg":
            for c in o["components"]:
                if c["type"] == "Image":
                    c["sprite"] = background
    return loader


def party(name, x, direction):
    p = frame_object("partyR")
    p["name"] = name
    p["position"] = [x, -5.2]
    p["components"][0]["direction"] = direction
    p["components"][0]["spread"] = 70
    return p


def camera(x, background):
    return obj("Main Camera", [x, 0, -10], tag="MainCamera", comps=[
        {"type": "Camera", "orthographic_size": 5, "background": "#2b1d3a"},
        {"type": "PhysicsRaycaster2D"},
        {"type": "CameraScript_ScreenRatio_Height", "BG_as_Camera_Refrence": background}])


# ================================================================ dress-up
GARMENTS = [  # name, rack position, voice
    ("dress_green", [1.3, 2.8]),
    ("dress_pink", [3.2, 2.8]),
    ("cap_red", [1.3, 0.65]),
    ("shu_sneakers", [2.25, -1.4]),
    ("dress_sun", [5.1, 2.8]),
    ("cap_blue", [3.2, 0.65]),
    ("shu_boots", [4.15, -1.4]),
    ("cap_straw", [5.1, 0.65]),
]
FIGURE = [-1.0, -1.1]


def worn(name):
    """Where a garment sits once the figure wears it (figure's local units)."""
    if "dress" in name:
        return [0, -0.55], 2.0, f"art/dress/worn_{name}.svg"
    if "cap" in name:
        return [0, 2.55], 1.3, f"art/dress/{name}.svg"
    return [0, -2.62], 1.0, f"art/dress/{name}.svg"


def dress_player_anim():
    params = {g: False for g, _ in GARMENTS}
    params["wrong"] = False
    states = [
        {"name": "idle", "duration": 2.4, "loop": True,
         "tracks": [track("scale", [key(0, [1, 1]), key(1.2, [1.015, 0.99]), key(2.4, [1, 1])])]},
        {"name": "no", "duration": 0.8, "loop": True,
         "tracks": [track("rotation", [key(0, 0), key(0.2, -5), key(0.4, 0), key(0.6, 5), key(0.8, 0)])]},
    ]
    transitions = [{"from": "idle", "to": "no", "when": {"wrong": True}},
                   {"from": "no", "to": "idle", "when": {"wrong": False}}]
    for g, _ in GARMENTS:
        states.append({"name": f"wear_{g}", "duration": 0.6, "tracks": [
            track("active", [key(0, True)], target=f"worn_{g}"),
            track("rotation", [key(0, 0)]),
            track("scale", [key(0, [1, 1]), key(0.2, [1.06, 0.94]), key(0.4, [0.97, 1.04]), key(0.6, [1, 1])])]})
        # Put on once, the garment stays on whatever the bool does afterwards.
        transitions.append({"from": "any", "to": f"wear_{g}", "when": {g: True}})
    write_json("anim/dress_player.json", {"parameters": params, "default_state": "idle",
                                          "states": states, "transitions": transitions})


def dress_scene():
    objects = [camera(0, "/dress_bg"),
               obj("dress_bg", comps=[sr("art/dress/dress_bg.svg", "Background", 0)])]
    rack = []
    for g, pos in GARMENTS:
        rack.append(obj(g, pos, comps=[
            sr(f"art/dress/{g}.svg", "Goods", 0),
            {"type": "AudioSource", "clip": f"audio/dress/{g}.ogg"}]
            + tap(call("/dress_ctrl", "scr_dress_ctrl", "click", f"/btn/{g}"))))
    objects.append(obj("btn", comment="The rack; its first garment is never on the list.", children=rack))

    figure_children = []
    for g, _ in GARMENTS:
        at, scale, sprite = worn(g)
        figure_children.append(obj(f"worn_{g}", at, scale=scale, active=False,
                                   comps=[sr(sprite, "Goods", 2 if "dress" in g else 3)]))
    objects.append(obj("player", FIGURE, comment="The figure who tries the clothes on.", comps=[
        sr("art/dress/figure.svg", "Goods", 1),
        {"type": "Animator", "controller": "anim/dress_player.json"},
        {"type": "ParticleSystem", "sprite": "art/fx/sparkle.svg", "color": "#fff6b0", "count": 24,
         "lifetime": 1.2, "speed": 3.5, "size": 0.6, "sorting_order": 10}], children=figure_children))

    board, content = department_list(1)
    objects.append(board)
    objects.append(obj("pack", [-2.15, -4.1], scale=0.55, comment="The package that goes into the cart.",
                       comps=[sr("art/dress/pack.svg", "Goods", 4)]))
    objects.append(frame_object("img"))
    wrong = frame_object("wrong")
    objects.append(wrong)
    objects += [audio("tick", "audio/shelf/tick.ogg"),
                audio("aud_party", "audio/shelf/party.ogg"),
                audio("aud_yippie", "audio/dress/yippie.ogg"),
                audio("aud_blink", "audio/shelf/blink.ogg"),
                audio("aud_find", "audio/dress/find.ogg", play_on_awake=True),
                audio("dragSound", "audio/shelf/whoosh.ogg"),
                party("party", 0, 90)]
    objects.append(obj("dress_ctrl", comps=[
        {"type": "scr_dress_ctrl", "loader": "/loader_screen", "dragSound": "/dragSound"}]))
    objects.append(exit_loader("art/loader/loader_bg_dress.svg"))
    write_json("scenes/Level_Dress.json", {"objects": objects})


if __name__ == "__main__":
    dress_player_anim()
    dress_scene()
