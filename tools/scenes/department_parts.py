"""Writes the parts that department scenes are made from (content/templates/department/):
the camera, the department list boards, the picking pieces, the party and the exit loader.
A department scene names them with "template" and adds only what is its own; see
content/README.md, "Department scenes". Edit the parts here and run it again."""
import json, os
from scene_objects import obj, sr, music, guidance, CONFETTI_COLOURS
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
OUT = os.path.join(ROOT, "templates", "department")


def sound(name, clip, **kw):
    return obj(name, comps=[{"type": "AudioSource", "clip": clip, **kw}])


def write(name, tree):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, f"{name}.json"), "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


write("camera", obj("Main Camera", [0, 0, -10], tag="MainCamera",
                    comment="Set BG_as_Camera_Refrence to the scene's backdrop: the view fits its height. Every department plays the departments' quiet music loop under its own sounds.",
                    comps=[{"type": "Camera", "orthographic_size": 5, "background": "#2b1d3a"},
                           {"type": "PhysicsRaycaster2D"},
                           {"type": "CameraScript_ScreenRatio_Height", "BG_as_Camera_Refrence": None}],
                    children=[music("audio/music/department.ogg", "The departments' quiet music loop.")]))

# --- the department list ----------------------------------------------------------------
# The own rows come first ("item" slot and "tick_<row>"), then one row per other department
# (an empty "slot" followed by its check mark, inside a "panel_<n>"): the order the list
# fill and the shelf games read them in. A trip has five other departments at most.
OTHER_ROWS = 5
# Other rows stand close enough that a list of two own rows and five others ends above the
# scroll button: a row behind the button hides its tick.
OWN_TOP, OWN_STEP, OTHER_STEP = 3.75, 1.3, 1.0
# The centre of the list slot's box (art/ui/list_slot.svg: x 210 to 278 of 300) from its middle.
BOX_X = 0.94
inside = {"mask_interaction": "inside"}


def own_row(i):
    return obj(f"row_{i}", [0, round(OWN_TOP - OWN_STEP * i, 3)], scale=0.75,
               comps=[sr("art/ui/list_slot.svg", "Cart", 1, **inside)], children=[
        obj("item", [-0.42, 0], scale=0.7, comps=[sr(None, "Cart", 2, **inside)]),
        obj(f"tick_{i}", [BOX_X, 0], scale=0.6, comps=[
            sr("art/ui/tick.svg", "Cart", 3, **inside),
            {"type": "AudioSource", "clip": "audio/shelf/tick.ogg"},
            {"type": "ParticleSystem", "sprite": "art/fx/star.svg", "color": "#ffd84a", "count": 14,
             "lifetime": 0.8, "speed": 2.5, "size": 0.6, "sorting_order": 5}])])


def other_row(n, y):
    return obj(f"panel_{n}", [0, round(y, 3)], scale=0.6,
               comps=[sr("art/ui/list_slot.svg", "Cart", 1, **inside)], children=[
        obj("slot", [-0.45, 0], scale=0.7, comps=[sr(None, "Cart", 2, **inside)]),
        obj(f"check_{n}", [BOX_X, 0], scale=0.8, comps=[sr("art/ui/check_mark.svg", "Cart", 3, **inside)])])


def list_board(own):
    first_other = OWN_TOP - OWN_STEP * own - 0.05
    rows = [own_row(i) for i in range(own)] + \
           [other_row(own + k, first_other - OTHER_STEP * k) for k in range(OTHER_ROWS)]
    return obj("list_board", comment="The list's panel, kept at the left of the view on every screen.", comps=[
        {"type": "KeepInView", "outline": "/list_board/list_frame"}], children=[
        obj("list_frame", [2.5, 0], scale=0.85, comps=[sr("art/ui/list_panel.svg", "Cart", 0)]),
        obj("list_view", [2.5, 0], children=[
            obj("list_mask", [0, 0.1], scale=[0.8, 0.78], comps=[{"type": "SpriteMask", "sprite": "art/ui/list_panel.svg"}]),
            obj("Content", comps=[{"type": "scr_scrollMenu"}], children=rows)]),
        obj("scroll_up", [2.5, -4.25], scale=1.0, comps=[
            sr("art/ui/scroll_up.svg", "Cart", 4),
            {"type": "BoxCollider2D"},
            {"type": "TapTrigger", "on_tap": [{"target": "/list_board/list_view/Content", "component": "scr_scrollMenu",
                                               "operation": "btn_scrollUp"}]}])])


for own in (0, 1, 2):
    write(f"list_board_{own}", list_board(own))

# --- picking a good: the flying picture over a darkened shop, the crosses, the sounds -----
cross = lambda name: obj(name, [-50, 0, 0], scale=0.7, comps=[
    sr("art/ui/cross.svg", "Effects", 5), {"type": "AudioSource", "clip": "audio/shelf/wrong.ogg"}])
write("picking", obj("picking", comment="What a department that asks for goods on its list picks them with.", children=[
    obj("bg_black", comment="Darkens the shop while a picked good shows in the middle.", scale=[60, 40],
        comps=[sr("art/shelf/bg_black.svg", "Front", 0, color=[0, 0, 0, 0])]),
    obj("img", comment="The flying picture of a picked good.", comps=[
        sr(None, "Effects", 10),
        {"type": "ParticleSystem", "sprite": "art/fx/sparkle.svg", "color": "#fff6b0", "count": 16, "lifetime": 1.2,
         "speed": 3.5, "size": 0.5, "sorting_order": 10}]),
    cross("wrong"),
    cross("wrong1"),
    sound("alreadyBot", "audio/shelf/already.ogg"),
    sound("tick", "audio/shelf/tick.ogg"),
    sound("aud_blink", "audio/shelf/blink.ogg"),
    obj("aud_find", comment="Tells the child what to do as the department opens.",
        comps=[{"type": "AudioSource", "clip": "audio/shelf/find.ogg", "play_on_awake": True}]),
    guidance(["/picking/aud_find"]),
]))

# --- the party ----------------------------------------------------------------------------
confetti = lambda name, x, direction: obj(name, [x, -5.2], comps=[
    {"type": "ParticleSystem", "sprite": "art/fx/confetti.svg", "colors": CONFETTI_COLOURS, "count": 60, "lifetime": 2.2, "speed": 9,
     "spread": 40, "direction": direction, "gravity": 6, "size": 1.2, "sorting_order": 20}])
write("party", obj("party", comment="The party when the department's goods are in the cart (department::celebrate).", children=[
    sound("aud_party", "audio/shelf/party.ogg"),
    sound("aud_wellDone", "audio/shelf/well_done.ogg"),
    sound("aud_chear", "audio/shelf/cheer.ogg"),
    confetti("partyR", 5.5, 110),
    confetti("partyL", -5.5, 70),
    guidance(praise="/party/aud_wellDone"),
]))

# --- the way back ---------------------------------------------------------------------------
write("exit_loader", {
    "name": "loader_screen", "template": "templates/loader_screen.json",
    "comment": "The way back to the floor: shown at the end (department::leave_for_floor, which gives it the department's loader picture), it starts loading the floor at once.",
    "set": {"LoadingScriptController": {"flag": 0, "chl": 2}}})
print("ok")
