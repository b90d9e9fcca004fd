"""Writes the dress-up scene (content/scenes/Level_Dress.json), the make-up scene
(content/scenes/Cosmetics_.json) and their animator controllers (content/anim/dress_*.json,
content/anim/makeup_*.json). The department list and the exit loader follow the toys scene's
frame. Edit here and run again."""
import json, os
from scene_objects import CONFETTI_COLOURS, sr, obj, call, key, department_camera, write_content
from scene_objects import guidance

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
# The dress package is drawn this many times larger so that the cart, which shows it at 0.13,
# has a good to tap (tools/art/dress_makeup.py); the department's "pack" object undoes it.
PACK_ART = 12.5


def load_json(rel):
    with open(os.path.join(ROOT, rel)) as fh:
        return json.load(fh)


def audio(name, clip, **kw):
    return obj(name, comps=[dict({"type": "AudioSource", "clip": clip}, **kw)])


def tap(*bindings):
    return [{"type": "BoxCollider2D"}, {"type": "TapTrigger", "on_tap": list(bindings)}]


def track(prop, keys, target=None):
    t = {"property": prop, "keys": keys}
    if target is not None:
        t["target"] = target
    return t


# The frame every department scene shares comes from the department parts in
# content/templates/department: the camera, the list board and the exit loader.
def department_list(own_rows):
    return obj("list_board", template=f"templates/department/list_board_{own_rows}.json")


# The list's own row shows the department's good; its tick waits for the end.
LIST_TICK = "/list_board/list_view/Content/row_0/tick_0"


def own_task_list(good_sprite):
    board = load_json("templates/department/list_board_1.json")
    content = board["children"][1]["children"][1]
    row = next(c for c in content["children"] if c["name"] == "row_0")
    row["children"][0]["components"][0]["sprite"] = good_sprite
    return board


def exit_loader():
    return obj("loader_screen", template="templates/department/exit_loader.json")


def camera(x, background):
    return department_camera(background, [x, 0, -10])


def confetti(name, x, direction, spread=40, colours=None):
    extra = {"colors": colours} if colours else {}
    return obj(name, [x, -5.2], comps=[{
        "type": "ParticleSystem", "sprite": "art/fx/confetti.svg", **extra, "count": 60, "lifetime": 2.2,
        "speed": 9, "spread": spread, "direction": direction, "gravity": 6, "size": 1.2,
        "sorting_order": 20}])


def flying_picture():
    return obj("img", comment="The flying picture of the tapped garment.", comps=[
        sr(None, "Effects", 10),
        {"type": "ParticleSystem", "sprite": "art/fx/sparkle.svg", "color": "#fff6b0", "count": 16,
         "lifetime": 1.2, "speed": 3.5, "size": 0.5, "sorting_order": 10}])


def cross():
    return obj("wrong", [-50, 0, 0], scale=0.7, comps=[
        sr("art/ui/cross.svg", "Effects", 5), {"type": "AudioSource", "clip": "audio/shelf/wrong.ogg"}])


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
    write_content("anim/dress_player.json", {"parameters": params, "default_state": "idle",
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

    objects.append(department_list(1))
    objects.append(obj("pack", [-2.15, -4.1], scale=round(0.55 / PACK_ART, 4), comment="The package that goes into the cart.",
                       comps=[sr("art/dress/pack.svg", "Goods", 4)]))
    objects.append(flying_picture())
    objects.append(cross())
    objects += [audio("tick", "audio/shelf/tick.ogg"),
                audio("aud_party", "audio/shelf/party.ogg"),
                audio("aud_yippie", "audio/dress/yippie.ogg"),
                audio("aud_blink", "audio/shelf/blink.ogg"),
                audio("aud_find", "audio/dress/find.ogg", play_on_awake=True),
                audio("dragSound", "audio/shelf/whoosh.ogg"),
                confetti("party", 0, 90, 70)]
    objects.append(obj("dress_ctrl", comps=[
        {"type": "scr_dress_ctrl", "loader": "/loader_screen", "dragSound": "/dragSound", "LevelName": "cabin"}]))
    objects.append(exit_loader())
    objects.append(guidance(["/aud_find"], quiet=["/loader_screen"]))
    write_content("scenes/Level_Dress.json", {"objects": objects})


# ================================================================ make-up
CX = -15.05  # the list of this scene stands at x -22.4: everything is built around the camera here
LIPS = "doli makeup_face_lips00"
LASH_L = "DoliLeftEyelash_face_lash00"
LASH_R = "DoliRightEyelash_face_lash00"
DOLL = "/Dolly_Character"
COLOURS = {  # button 1 to 4 on each area, as the make-up handlers colour it
    "lips": ["#fb3333", "#b834f3", "#fdaaf9", "#ff00a4"],
    "cheeks": ["#fb3333", "#f18e61", "#ea656a", "#b898f9"],
    "lashes": ["#fdaaf9", "#fb3333", "#f18e61", "#b898f9"],
}
SHAPES = ["swatch_heart", "swatch_star", "swatch_drop", "swatch_flower"]
LEFT_OPS = ["ChangeColor", "ChangeColor_2", "ChangeColor_3", "ChangeColor_4"]
RIGHT_OPS = ["color_ChangeRight", "color_ChangeRight2right", "color_ChangeRight3right",
             "color_ChangeRight4right"]
AREAS = [  # palette, tool, choice handler, voice, done mark handler
    ("lips", "tool_lipstick", "Touch_Exp", "lipstick", "Hair1_ok"),
    ("cheeks", "tool_blush", "TouchCheek_Exp", "each_cheek", "Hair2_ok"),
    ("lashes", "tool_mascara", "TouchEyelash_Exp", "each_eye", "Hair3_ok"),
]
NEXT_VOICE = {"lips": "next_lipstick", "cheeks": "next_blush", "lashes": "next_mascara"}
# The pointer stands left of its make-up, clear of it: the mascara lies long.
POINTER_X = {"lips": -1.35, "cheeks": -1.35, "lashes": -1.8}
MAKEUP = "/makeup_ctrl"


def two_state(name, param, idle_tracks, on_tracks, loop_idle=True, idle_len=3.0, on_len=0.5):
    write_content(f"anim/{name}.json", {
        "parameters": {param: False}, "default_state": "idle",
        "states": [{"name": "idle", "duration": idle_len, "loop": loop_idle, "tracks": idle_tracks},
                   {"name": "on", "duration": on_len, "tracks": on_tracks}],
        "transitions": [{"from": "idle", "to": "on", "when": {param: True}},
                        {"from": "on", "to": "idle", "when": {param: False}}]})


def makeup_anims():
    # The doll leans in for her make-up and sways gently otherwise.
    two_state("makeup_doll", "put",
              [track("rotation", [key(0, 0), key(1.5, 1.5), key(3, 0)])],
              [track("rotation", [key(0, 0)]), track("scale", [key(0, [0.78, 0.78]), key(0.5, [0.84, 0.84])])])
    # Lips pout and lashes flutter while they are made up.
    two_state("makeup_part", "put", [track("scale", [key(0, [1, 1])])],
              [track("scale", [key(0, [1, 1]), key(0.25, [1.12, 0.9]), key(0.5, [1.05, 1.0])])], loop_idle=False, idle_len=0.1)
    # The lipstick twists open the first time it is picked.
    two_state("makeup_lipstick", "Clickok", [track("rotation", [key(0, 0)])],
              [track("rotation", [key(0, 0), key(0.15, -12), key(0.3, 12), key(0.45, 0)])], loop_idle=False, idle_len=0.1)
    # The tick's sparkle at the end.
    two_state("makeup_fx", "Fxok", [track("scale", [key(0, 0)])],
              [track("scale", [key(0, 0), key(0.3, 1.4), key(0.6, 1.0)]), track("rotation", [key(0, 0), key(0.6, 180)])],
              loop_idle=False, idle_len=0.1, on_len=0.6)
    # The wrong-choice doll: shakes her head, says why, and gives the doll back.
    write_content("anim/makeup_wrong.json", {
        "parameters": {"Wtrue": False}, "default_state": "idle",
        "states": [{"name": "idle", "duration": 0.1, "tracks": [track("rotation", [key(0, 0)])]},
                   {"name": "shake", "duration": 3.2,
                    "tracks": [track("rotation", [key(0, 0), key(0.2, -6), key(0.4, 6), key(0.6, -6), key(0.8, 6),
                                                  key(1.0, 0), key(2.2, 0), key(2.4, -4), key(2.6, 4), key(2.8, 0)])],
                    "events": [{"time": 0, "operation": "Char_Disabling"},
                               {"time": 0.05, "operation": "wrong1"},
                               {"time": 0.7, "operation": "wrong2"},
                               {"time": 2.3, "operation": "TryAgain"},
                               {"time": 3.2, "operation": "wrongF"}]}],
        "transitions": [{"from": "idle", "to": "shake", "when": {"Wtrue": True}}]})
    # The palettes: one at a time, for the area chosen last.
    states = [{"name": "hidden", "duration": 0.1, "tracks": [
        track("active", [key(0, False)], target=f"pal_{a}") for a, *_ in AREAS]}]
    for a, *_ in AREAS:
        states.append({"name": a, "duration": 0.3, "tracks": [
            track("active", [key(0, b == a)], target=f"pal_{b}") for b, *_ in AREAS]})
    write_content("anim/makeup_palette.json", {"default_state": "hidden", "states": states})
    # The green tick of a palette breathes, so that it is seen as the next thing to tap.
    write_content("anim/makeup_ok.json", {"default_state": "pulse", "states": [
        {"name": "pulse", "duration": 1.2, "loop": True,
         "tracks": [track("scale", [key(0, [0.8, 0.8]), key(0.6, [0.95, 0.95]), key(1.2, [0.8, 0.8])])]}]})
    # The pointer at the next make-up: it names it once the praise of the last step is over,
    # then nudges towards it.
    # (The nudge is a scale pulse, so one controller serves pointers at any distance.)
    nudge = [track("scale", [key(0, [1, 1]), key(0.4, [1.2, 1.2]), key(0.8, [1, 1])])]
    write_content("anim/makeup_pointer.json", {"default_state": "appear", "states": [
        {"name": "appear", "duration": 0.8, "tracks": nudge,
         "events": [{"time": 0, "operation": "PlayAudioDelayed", "argument": 0.9}]},
        {"name": "nudge", "duration": 0.8, "loop": True, "tracks": nudge}],
        "transitions": [{"from": "appear", "to": "nudge"}]})
    # A thing that does not go on a face shakes while the doll says so and is put away.
    write_content("anim/makeup_put_away.json", {"default_state": "idle", "states": [
        {"name": "idle", "duration": 0.1},
        {"name": "away", "duration": 3.2,
         "tracks": [track("rotation", [key(0, 0), key(0.2, -15), key(0.4, 15), key(0.6, -15), key(0.8, 0)]),
                    track("scale", [key(0, [0.8, 0.8]), key(2.6, [0.8, 0.8]), key(3.2, [0, 0])]),
                    {"component": "BoxCollider2D", "property": "enabled", "keys": [key(0, False)]}]}]})
    # The closing: the make-up bag pops up with a party and the list row is ticked; the
    # finish's LeaveForFloor then shows the exit loader with the department's own picture.
    write_content("anim/makeup_finish.json", {
        "default_state": "show",
        "states": [{"name": "show", "duration": 4.6,
                    "tracks": [track("scale", [key(0, [0, 0]), key(0.4, [1.2, 1.2]), key(0.6, [1, 1])], target="bag"),
                               track("active", [key(0, False), key(0.3, True)], target="Tic")],
                    "events": [{"time": 0, "operation": "partyFx"},
                               {"time": 0.3, "operation": "TicMark"},
                               {"time": 0.8, "operation": "YeaSound"}]}]})


def swatch(area, k, side):
    ops = LEFT_OPS if side == "L" else RIGHT_OPS
    return obj(f"col_{area}_{side}{k + 1}", scale=0.62,
               comps=[sr(f"art/makeup/{SHAPES[k]}.svg", "Front", 2, color=COLOURS[area][k])]
               + tap(call(MAKEUP, "Touchup_Mode", ops[k]),
                     call(MAKEUP, "ObjectSwitch", "activate", f"/palette/pal_{area}/ok_{area}"),
                     call("/aud_colour", "AudioSource", "play")))


# The side each row of a paired area colours: its picture stands above the row, and the left
# row lies left of the doll's middle, the right one right of it (clear of the list board).
SIDE_PICTURES = {"cheeks": ("art/makeup/doll_cheek.svg", "art/makeup/doll_cheek.svg"),
                 "lashes": ("art/makeup/doll_lash_left.svg", "art/makeup/doll_lash_right.svg")}
LIPS_ROW = [-0.85, 0.1, 1.05, 2.0]
# The rows' height: on a 21:9 phone the view's bottom edge is at -4.29, and the swatches stay a
# little above it.
ROW_Y = -3.7
LEFT_ROW = [-2.35, -1.4, -0.45, 0.5]
RIGHT_ROW = [1.75, 2.7, 3.65, 4.6]


def palette(area, done_mark):
    kids = []
    rows = [("L", LIPS_ROW)] if area == "lips" else [("L", LEFT_ROW), ("R", RIGHT_ROW)]
    for side, xs in rows:
        for k, x in enumerate(xs):
            s = swatch(area, k, side)
            s["position"] = [CX + x, ROW_Y]
            kids.append(s)
        if area != "lips":
            picture = SIDE_PICTURES[area][0 if side == "L" else 1]
            colour = "#5a3a2a" if area == "lashes" else "#f46f8c"
            kids.append(obj(f"side_{side}", [CX + sum(xs) / 4, ROW_Y + 0.8], scale=0.7,
                            comps=[sr(picture, "Front", 2, material_color=colour)]))
    if area == "lips":
        kids.append(obj("col_default", [CX + 3.3, ROW_Y], scale=0.62,
                        comps=[sr("art/makeup/swatch_default.svg", "Front", 2)]
                        + tap(call(MAKEUP, "Touchup_Mode", "Dflt_Color"),
                              call("/aud_colour", "AudioSource", "play"))))
    ok = f"/palette/pal_{area}/ok_{area}"
    kids.append(obj(f"ok_{area}", [CX + 5.6, -1.95], scale=0.8, active=False,
                    comps=[sr("art/makeup/btn_ok.svg", "Front", 3),
                           {"type": "Animator", "controller": "anim/makeup_ok.json"},
                           {"type": "AudioSource", "clip": "audio/makeup/tap_tick.ogg"},
                           {"type": "PlaySoundOnActive", "As": ok}]
                    + tap(call(MAKEUP, "Touchup_Mode", "fn"),
                          call(MAKEUP, "Touchup_Mode", done_mark),
                          call(MAKEUP, "Touchup_Mode", "GreatSound"),
                          call("/palette", "Animator", "play", "hidden"))))
    return obj(f"pal_{area}", active=False, children=kids)


def makeup_scene():
    objects = [camera(CX, "/wall_plain")]
    walls = [obj("wall_plain", [CX, 0], comps=[sr("art/makeup/wall_plain.svg", "Background", 0)])]
    for k in range(1, 5):
        walls.append(obj(f"wall_{k}", [CX, 0], active=False,
                         comps=[sr(f"art/makeup/wall_{k}.svg", "Background", 1)]))
        walls.append(obj(f"mirror_{k}", [CX + 0.3, 0.7], scale=0.78, active=False,
                         comps=[sr(f"art/makeup/mirror_{k}.svg", "Background", 2)]))
    objects += walls

    lash_colour = "#5a3a2a"
    face = [
        obj(LIPS, [0, -1.38], comps=[sr("art/makeup/doll_lips.svg", "Goods", 3),
                                     {"type": "Animator", "controller": "anim/makeup_part.json"}]),
        obj("Cheek_L", [-1.45, -0.65], comps=[sr("art/makeup/doll_cheek.svg", "Goods", 2)]),
        obj("Cheek_R", [1.45, -0.65], comps=[sr("art/makeup/doll_cheek.svg", "Goods", 2)]),
        obj(LASH_L, [-0.8, 0.62], comps=[sr("art/makeup/doll_lash_left.svg", "Goods", 3, material_color=lash_colour),
                                        {"type": "Animator", "controller": "anim/makeup_part.json"}]),
        obj(LASH_R, [0.8, 0.62], comps=[sr("art/makeup/doll_lash_right.svg", "Goods", 3, material_color=lash_colour),
                                       {"type": "Animator", "controller": "anim/makeup_part.json"}]),
    ]
    objects.append(obj("Dolly_Character", [CX + 0.3, 0.75], scale=0.78, comment="The doll to make up.",
                       comps=[sr("art/makeup/doll_face.svg", "Goods", 1),
                              {"type": "Animator", "controller": "anim/makeup_doll.json"}], children=face))
    objects.append(obj("WrongDollyyy", [CX + 0.3, 0.75], scale=0.78, active=False,
                       comment="The wrong-choice doll, shown while she says why.",
                       comps=[sr("art/makeup/doll_wrong.svg", "Goods", 1),
                              {"type": "Animator", "controller": "anim/makeup_wrong.json"},
                              {"type": "Btnwrong_Script", "Dolly_wrong": "/WrongDollyyy",
                               "Dolly_Idel": DOLL, "lip_": f"{DOLL}/{LIPS}",
                               "eyeL": f"{DOLL}/{LASH_L}", "eyeR": f"{DOLL}/{LASH_R}"}]))

    tools = []
    spots = [[CX + 3.95, 2.9], [CX + 3.95, 0.95], [CX + 3.95, -1.0]]
    for (area, tool, choose, voice, _), at in zip(AREAS, spots):
        binds = [call(MAKEUP, "Touchup_Mode", choose), call("/palette", "Animator", "play", area),
                 call(f"/tools/{tool}", "AudioSource", "play")]
        comps = [sr(f"art/makeup/{tool}.svg", "Goods", 5),
                 {"type": "AudioSource", "clip": f"audio/makeup/{voice}.ogg"}]
        if area == "lips":
            binds.append(call(MAKEUP, "Touchup_Mode", "BtnClickOne"))
            comps.append({"type": "Animator", "controller": "anim/makeup_lipstick.json"})
        pointer = f"/tools/{tool}/next_{area}"
        tools.append(obj(tool, at, scale=0.8, comps=comps + tap(*binds), children=[
            obj(f"done_{area}", [0.6, -0.55], scale=0.7, active=False,
                comps=[sr("art/ui/check_mark.svg", "Goods", 6)]),
            # A plain arrow, turned to point right: the round walk button's arrow looked
            # like a button to press.
            obj(f"next_{area}", [POINTER_X[area], 0], active=False, rotation=90,
                comment="Points at this make-up from the start, or once another step is done, while it is still to do.",
                comps=[sr("art/candy/arrow_down.svg", "Effects", 3),
                       {"type": "Animator", "controller": "anim/makeup_pointer.json"},
                       {"type": "AudioSource"},
                       {"type": "AudioPlayDelayed", "audioSource": pointer,
                        "audioClip": f"audio/makeup/{NEXT_VOICE[area]}.ogg"}])]))
    # Tapped, a thing that does not belong on a face makes the doll say so, then is put away:
    # it does not stay there to be tapped again and again.
    for tool, at in [("tool_roller", [CX + 5.6, 2.0]), ("tool_glue", [CX + 5.6, 0.05])]:
        tools.append(obj(tool, at, scale=0.8, comps=[
            sr(f"art/makeup/{tool}.svg", "Goods", 5),
            {"type": "Animator", "controller": "anim/makeup_put_away.json"}] + tap(
            call("/WrongDollyyy", "Btnwrong_Script", "wrong"), call("/palette", "Animator", "play", "hidden"),
            call(f"/tools/{tool}", "Animator", "play", "away"))))
    objects.append(obj("tools", comment="Three make-ups and two things that do not belong on a face.",
                       children=tools))
    objects.append(obj("palette", comps=[{"type": "Animator", "controller": "anim/makeup_palette.json"}],
                       children=[palette(a, done) for a, _, _, _, done in AREAS]))

    objects.append(own_task_list("art/makeup/makeup_bag.svg"))
    objects.append(obj("list_ctrl", comps=[{"type": "PopUpPanelAddTheList", "LevelName": "COSMETICS_cabin-01"},
                                           {"type": "SetObjOFF_Awake", "obj": [LIST_TICK]}]))

    objects += [audio("FxSound", "audio/shelf/star_fx.ogg"),
                audio("Wow2", "audio/makeup/lovely.ogg"),
                audio("Great", "audio/makeup/great.ogg"),
                audio("PartyFxSnd", "audio/shelf/party.ogg"),
                audio("Wow", "audio/makeup/oh_no.ogg"),
                audio("WeDont", "audio/makeup/we_dont.ogg"),
                audio("Tryagin", "audio/makeup/try_again.ogg"),
                audio("aud_colour", "audio/shelf/blink.ogg"),
                audio("aud_pack", "audio/makeup/wow.ogg"),
                audio("aud_intro", "audio/makeup/intro.ogg", play_on_awake=True)]
    fx = confetti("PartyFx", CX, 90, 70, CONFETTI_COLOURS)
    tick_path = LIST_TICK
    finish = obj("finish", active=False, comment="Shown by the counter at its limit: the closing and the way back.",
                 comps=[{"type": "Animator", "controller": "anim/makeup_finish.json"},
                        {"type": "LeaveForFloor", "LevelName": "COSMETICS_cabin-01",
                         "loaderObject": "/finish/loader_screen", "wait": 4.5},
                        {"type": "Touchup_Mode", "Tic": tick_path}],
                 children=[obj("dim", [CX, 0], scale=[60, 40], comps=[
                               sr("art/shelf/bg_black.svg", "Front", 10, color=[0, 0, 0, 0.35]),
                               {"type": "BoxCollider2D"}]),
                           obj("bag", [CX + 0.3, 0.2], scale=2.0, comps=[sr("art/makeup/makeup_bag.svg", "Effects", 1)]),
                           obj("Fx", [CX + 0.3, 0.2], scale=0, comps=[
                               sr("art/fx/star.svg", "Effects", 0, color="#fff3a0"),
                               {"type": "Animator", "controller": "anim/makeup_fx.json"}]),
                           obj("Tic", [CX + 1.5, -0.8], scale=1.2, active=False,
                               comps=[sr("art/ui/tick.svg", "Effects", 2)]),
                           fx,
                           exit_loader()])
    objects.append(finish)
    objects.append(obj("makeup_ctrl", comps=[
        {"type": "Touchup_Mode", "LipTrans1": "/tools/tool_lipstick", "scw": "/makeup_ctrl",
         "Hairok1": "/tools/tool_lipstick/done_lips", "Hairok2": "/tools/tool_blush/done_cheeks",
         "Hairok3": "/tools/tool_mascara/done_lashes", "Tic": tick_path,
         "pointers": [f"/tools/{tool}/next_{area}" for area, tool, *_ in AREAS]},
        {"type": "SceneChangeWait", "limit": 3, "obj": "/finish", "LevelName": "COSMETICS_cabin-01",
         "sprBevco": "art/makeup/makeup_bag_cart.svg", "aud": "/aud_pack"},
        {"type": "ObjectSwitch"}, {"type": "Game_CTRL"},
        {"type": "GameCtrlCos",
         "Bevco_1": ["/wall_1", "/wall_plain", "/mirror_1"], "Bevco_2": ["/wall_2", "/wall_plain", "/mirror_2"],
         "Bevco_3": ["/wall_3", "/wall_plain", "/mirror_3"], "Bevco_4": ["/wall_4", "/wall_plain", "/mirror_4"]}]))
    objects.append(guidance(["/aud_intro"] + [f"/tools/tool_{t}" for t in ("lipstick", "blush", "mascara")],
                            quiet=["/finish/loader_screen"], praise="/Great",
                            pool=["audio/makeup/great.ogg", "audio/praise/super.ogg", "audio/praise/great_job.ogg"]))
    write_content("scenes/Cosmetics_.json", {"objects": objects})


if __name__ == "__main__":
    dress_player_anim()
    dress_scene()
    makeup_anims()
    makeup_scene()
