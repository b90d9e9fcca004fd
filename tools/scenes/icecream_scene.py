"""Writes the ice-cream parlour (content/scenes/Level_IceCream.json) and its animator
controllers. The child picks a cone, a flavour, a syrup and a topping from rows of option
buttons; each tap sets the controller's choices and sprite folder, shows the step's picture
and brings the next row. After the topping the ice cream is packed, the party plays and the
exit loader takes the child back to the floor. Edit here and run it again."""
import os
from scene_objects import obj, sr, call, write_json, anchored as rect, key as k
from scene_objects import guidance
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

# The department list sits at a fixed place for this scene (scr_scrollMenu): the parlour is
# built around it, 11.5 units to the left of the usual centre.
X0 = -11.51
CTRL = "/IceCream_ctrl"
CANVAS = "/options"
FOLDER = "art/icecream/{}/"
# The pack pictures are drawn this many times larger than the step pictures so that the cart,
# which shows them at 0.2, has a good to tap (tools/art/icecream.py); the pack object undoes it.
PACK_ART = 5


ctrl = lambda op, arg=None: call(CTRL, "SetAndReturnItem", op, arg)
show = lambda path: call(CANVAS, "ObjectSwitch", "activate", path)
hide = lambda path: call(CANVAS, "ObjectSwitch", "deactivate", path)


# Three options in 470 layout units at the right edge: on a 4:3 screen that is the room
# between the ice cream and the edge, so no option covers the ice cream or is cut off.
ROW_AT, ROW_SIZE, OPTION_SIZE, OPTION_STEP = (-12, -60), (470, 240), (145, 215), 155
# A row slides in from the right edge and takes taps only once it has arrived: the finger of
# a double tap, still coming down on the row just left, chooses nothing in the new one.
ROW_ARRIVES, ROW_TAKES_TAPS = 0.35, 0.5


def row(name, voice, buttons, active=False, next_sprites=False, frame=((0, 0), (1, 1))):
    """A row of three option buttons at the right of the screen, spoken as it shows. `frame`
    places the option's picture on its plate (anchors), so that the part of the shared canvas
    that a syrup or a topping takes up fills the plate."""
    kids = []
    for k, (picture, on_click) in enumerate(buttons):
        pic = [rect(frame[0], frame[1], size=(-24, -24)),
               {"type": "Image", "sprite": picture, "raycast_target": False}]
        if next_sprites:
            pic.append({"type": "SetNextSpriteBT", "_sVal": k, "FuncToSpawnTheItem": CTRL})
        kids.append(obj(f"option_{k}", comps=[
            rect((0, 0.5), (0, 0.5), pos=(OPTION_SIZE[0] / 2 + 6 + OPTION_STEP * k, 0), size=OPTION_SIZE),
            {"type": "Image", "sprite": "art/icecream/option_plate.svg", "raycast_target": True},
            {"type": "Button", "on_click": [call(f"{CANVAS}/{name}", "AudioSource", "stop"),
                                            call("/aud_tap", "AudioSource", "play")] + on_click},
            {"type": "RectTransAfterSomeSec", "audioSource": "/aud_hint", "audioClip": ["audio/shelf/blink.ogg"]},
        ], children=[obj("pic", comps=pic)]))
    return obj(name, active=active, comps=[
        rect((1, 0.5), (1, 0.5), pos=ROW_AT, size=ROW_SIZE, pivot=(1, 0.5)),
        {"type": "Animator", "controller": "anim/icecream_row.json"},
        {"type": "TurnOffRectCore_IceCream"},
        {"type": "AudioSource", "clip": f"audio/icecream/{voice}.ogg", "play_on_awake": True},
    ], children=kids)


def step_then_next(value_op, value, folder, picture, this_row, next_folder, next_row, extra=()):
    return [ctrl(value_op, value), ctrl("SetSpritePath", FOLDER.format(folder)),
            show(f"{CTRL}/{picture}"), *extra, ctrl("PlayStar"),
            call(f"{CANVAS}/{this_row}", "TurnOffRectCore_IceCream", "TurnOffTheCoreControl"),
            ctrl("SetSpritePath", FOLDER.format(next_folder)),
            hide(f"{CANVAS}/{this_row}"), show(next_row)]


base_row = row("base_row", "pick_cone", [
    (f"art/icecream/base/base_{b:02d}.svg",
     step_then_next("SetValue", b, "base", "base", "base_row", "flavour_options", f"{CANVAS}/flavour_row"))
    for b in range(3)], active=True)
flavour_row = row("flavour_row", "pick_flavour", [
    (None, step_then_next("SetValueOthers", 6 + f, "flavour", "flavour", "flavour_row", "syrup",
                          f"{CANVAS}/syrup_row", extra=[ctrl("PlayAudio__Expression")]))
    for f in range(3)], next_sprites=True)
syrup_row = row("syrup_row", "pick_syrup", [
    (None, step_then_next("SetValueOthers", y, "syrup", "syrup", "syrup_row", "topping", f"{CANVAS}/topping_row"))
    for y in range(3)], next_sprites=True, frame=((-0.095, -0.19), (1.095, 0.94)))
topping_row = row("topping_row", "pick_topping", [
    (None, step_then_next("SetValueOthers", t, "topping", "topping", "topping_row", "pack", f"{CTRL}/finale",
                          extra=[show(f"{CTRL}/wafer"), ctrl("PlayAudio__Expression")]))
    for t in range(3)], next_sprites=True, frame=((-0.3, -0.61), (1.3, 0.91)))

# The step pictures, hidden one by one (OnAndOffEvent) as the pack covers them.
STEP_PICTURES = ("base", "flavour", "syrup", "topping", "wafer", "holder")
PACK_AT, PACK_SET_DOWN = [0, -0.6], [0, -2.0]

layer = lambda name, behaviour, order, **fields: obj(name, active=False, comps=[
    sr(None, "Goods", order), {"type": behaviour, **fields}])

objects = [
    {"name": "Main Camera", "template": "templates/department/camera.json", "position": [X0, 0, -10],
     "set": {"CameraScript_ScreenRatio_Height": {"BG_as_Camera_Refrence": "/parlour_bg"}}},
    obj("parlour_bg", [X0, 0], comps=[sr("art/icecream/parlour_bg.svg", "Background", 0)]),
    # Half a unit right of the ice cream it holds: on a 4:3 screen its left rim stays clear of
    # the list board.
    obj("counter", [X0 - 0.15, -3.65], comps=[sr("art/icecream/counter.svg", "Shelf", 0)]),
    obj("BasePos", [X0 - 0.6, -0.35], comment="Where the ice cream stands; MovingItem brings it here."),
    obj("list_board", template="templates/department/list_board_0.json"),
    obj("star", [X0 - 0.6, 2.1], comps=[sr("art/fx/star.svg", "Effects", 5, color="#ffd84a"),
                                        {"type": "Animator", "controller": "anim/icecream_star.json"}]),
    obj("IceCream_ctrl", [X0 - 0.6, -0.35], comment="The controller; its pictures stack on one canvas at its place.", comps=[
        {"type": "SetAndReturnItem", "SpritePath": FOLDER.format("base"), "LevelName": "ice cream cabinet",
         "checkMark": f"{CTRL}/check", "animeStar": "/star", "partyPop": "/party_pop",
         "audioClipForStarFx": ["audio/icecream/star_1.ogg", "audio/icecream/star_2.ogg",
                                "audio/icecream/star_3.ogg", "audio/icecream/star_4.ogg"],
         "audioClipForExpression": ["audio/icecream/yum.ogg", "audio/icecream/mmm.ogg", "audio/icecream/lovely.ogg"],
         "gogogo": "/loader_screen", "nogo": [CANVAS, f"{CTRL}/holder"]},
        {"type": "AudioSource"},
        {"type": "Animator", "controller": "anim/icecream_ctrl.json"},
        {"type": "MovingItem", "speed": 7},
        {"type": "OnAndOffEvent", "OBJ": [f"{CTRL}/{n}" for n in STEP_PICTURES]},
    ], children=[
        obj("holder", [0, -1.85], comps=[sr("art/icecream/holder.svg", "Goods", 0)]),
        layer("base", "IceBase", 1),
        layer("flavour", "IceFlav", 2, yesOrno=0),
        layer("syrup", "IceSyrupe", 3),
        layer("topping", "IceTop", 4),
        layer("wafer", "IceCream_Topping_Choco", 5),
        obj("pack", PACK_AT, active=False, scale=round(1.2 / PACK_ART, 4),
            comment="The packed ice cream: the picture that goes into the cart. A second after it shows it is "
                    "set down on the counter in front of the child.",
            comps=[sr(None, "Goods", 6), {"type": "IceBase"},
                   {"type": "Animator", "controller": "anim/icecream_pack.json"},
                   {"type": "IceCream_EndingAnSeq", "anime": f"{CTRL}/pack"}]),
        obj("check", [1.6, 1.6], active=False, scale=0.9, comps=[sr("art/ui/tick.svg", "Effects", 6)]),
        obj("finale", active=False, comment="Shown after the topping: plays the pack on the controller.",
            comps=[{"type": "PlayAnimIceCream", "anime": CTRL, "whichToPlay": "pack"}]),
    ]),
    obj("party_pop", [X0 - 0.6, 0.5], active=False, comps=[
        {"type": "ParticleSystem", "sprite": "art/fx/sparkle.svg", "color": "#fff6b0", "count": 30, "lifetime": 1.4,
         "speed": 4, "size": 0.7, "sorting_order": 12, "play_on_awake": True}]),
    obj("options", comps=[{"type": "Canvas", "reference_resolution": [1024, 768], "match": 1, "sorting_order": 5},
                          {"type": "ObjectSwitch"}],
        children=[base_row, flavour_row, syrup_row, topping_row]),
    obj("aud_tap", comps=[{"type": "AudioSource", "clip": "audio/shelf/tick.ogg"}]),
    obj("aud_hint", comps=[{"type": "AudioSource"}]),
    obj("aud_pack", comps=[{"type": "AudioSource", "clip": "audio/icecream/ice_cream.ogg"}]),
    obj("party", [X0, 0], template="templates/department/party.json"),
    obj("loader_screen", template="templates/department/exit_loader.json"),
]

objects.append(guidance([f"/options/{r}_row" for r in ("base", "flavour", "syrup", "topping")], quiet=["/loader_screen"]))
write_json(os.path.join(ROOT, "scenes", "Level_IceCream.json"), {"objects": objects})

hide_layers = [{"time": 1.4, "operation": "setObjAcive", "argument": i} for i in range(len(STEP_PICTURES))]
anim = {
    "default_state": "idle",
    "states": [
        {"name": "idle", "duration": 0.1},
        {"name": "pack", "duration": 6,
         "tracks": [
             {"target": "pack", "property": "active", "keys": [k(0, False), k(1.4, True)]},
             {"target": "pack", "property": "scale",
              "keys": [k(t, round(s / PACK_ART, 4)) for t, s in ((1.4, 0.2), (1.7, 1.4), (1.9, 1.2))]}],
         "events": hide_layers + [{"time": 1.5, "operation": "_PartyPop"},
                    {"time": 1.6, "operation": "setActiveWhenDone"},
                    {"time": 5.5, "operation": "SetThisStuffActiveToGoBack"}]},
    ],
}
write_json(os.path.join(ROOT, "anim", "icecream_ctrl.json"), anim)
write_json(os.path.join(ROOT, "anim", "icecream_pack.json"), {
    "comment": "The packed ice cream is set down on the counter, with a little bounce.",
    "default_state": "idle",
    "states": [{"name": "idle", "duration": 0.1},
               {"name": "MoveToThtPlace", "duration": 0.6,
                "tracks": [{"property": "position", "keys": [k(0, PACK_AT), k(0.4, PACK_SET_DOWN),
                                                             k(0.5, [PACK_SET_DOWN[0], PACK_SET_DOWN[1] + 0.15]),
                                                             k(0.6, PACK_SET_DOWN)]}]}]})
write_json(os.path.join(ROOT, "anim", "icecream_row.json"), {
    "comment": "A row of options comes in from the right; its buttons take taps once it is in place.",
    "default_state": "come_in",
    "states": [{"name": "come_in", "duration": ROW_TAKES_TAPS,
                "tracks": [{"component": "UiRect", "property": "anchored_position",
                            "keys": [k(0, [ROW_AT[0] + 600, ROW_AT[1]]), k(ROW_ARRIVES, list(ROW_AT))]}] +
                          [{"target": f"option_{i}", "component": "Button", "property": "enabled",
                            "keys": [k(0, False), k(ROW_TAKES_TAPS, True)]} for i in range(3)]},
               {"name": "in_place", "duration": 0.1}],
    "transitions": [{"from": "come_in", "to": "in_place"}]})
print("ok")
