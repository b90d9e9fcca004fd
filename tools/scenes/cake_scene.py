"""Writes the cake shop (content/scenes/Level_Cake.json) and its animator controllers. The
shelf brings four choices at a time: the sponge, the cream, the topping (with its ring of
small ones) and the box. Each tap sets its step's SetCake, shows the layer and slides the
shelf out and back in with the next choices; the box packs the cake, which goes into the
cart, and after the party the exit loader takes the child back to the floor. Edit here and
run it again."""
import os
from scene_objects import obj, sr, call, write_json, key as k
from scene_objects import guidance
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

# The department list sits at a fixed place for this scene (scr_scrollMenu): the shop is
# built around it.
XC = -0.91
# The stand and the shelf's four choices fit beside the list board on a 4:3 tablet.
CAKE = [XC - 0.8, -0.8]
SHELF = [XC + 3.8, -2.2]
SHELF_SCALE = 0.75
# The packed-cake pictures are drawn this many times larger so that the cart, which shows them
# at 0.5, has a good to tap (tools/art/cake.py); the "box" object undoes it.
PACK_ART = 1.6


# A choice dropped here is put on the cake: from well left of the stand up to half a choice
# short of the shelf's first choice, so the zone never lies under a choice.
ZONE_LEFT = CAKE[0] - 2.5
ZONE_RIGHT = SHELF[0] + (-2.7 - 0.6) * SHELF_SCALE

switch = lambda op, path: call("/cake", "ObjectSwitch", op, path)


def group(name, voice, pictures, taps):
    """Four choices on the shelf, spoken as they show; each pulses now and then."""
    kids = []
    for i, (picture, on_tap) in enumerate(zip(pictures, taps)):
        x = -2.7 + 1.8 * i
        kids.append(obj(f"{name}_{i}", [round(x, 2), 0.95], scale=0.42, comps=[
            sr(picture, "Goods", 2), {"type": "BoxCollider2D"},
            {"type": "TapTrigger", "on_tap": [call("/aud_tap", "AudioSource", "play"),
                                              switch("deactivate", "/drag_hint"),
                                              call(f"/shelf/{name}", "AudioSource", "stop"),
                                              call(f"/shelf/{name}", "CakeScaleAfterSometimeCoreControl",
                                                   "TurnOffTheCoreControl")] + on_tap},
            {"type": "ScaleAfterSomeSec", "speed": 1.2, "audioSource": "/aud_hint",
             "audioClip": ["audio/shelf/blink.ogg"]},
            {"type": "CakeLayerDrag", "dropZone": "/drop_zone"}]))
    return obj(name, active=False, comps=[
        {"type": "CakeScaleAfterSometimeCoreControl"},
        {"type": "AudioSource", "clip": f"audio/cake/{voice}.ogg", "play_on_awake": True}], children=kids)


def layer_step(step, layers, value):
    return [call(f"/cake/{step}", "SetCake", "_SetComponentVal", value),
            *[switch("activate", f"/cake/{step}/{layer}") for layer in layers],
            call("/shelf", "ChangeItems", "_PlayAnimationForSet1")]


groups = [
    group("bases", "pick_cake", [f"art/cake/options/base_{i}.svg" for i in range(4)],
          [layer_step("base_step", ["layer"], i) for i in range(4)]),
    group("creams", "pick_cream", [f"art/cake/options/cream_{i}.svg" for i in range(4)],
          [layer_step("cream_step", ["layer"], i) for i in range(4)]),
    group("toppings", "pick_topping", [f"art/cake/options/topping_{i}.svg" for i in range(4)],
          [layer_step("topping_step", ["layer", "rounds"], i) + [call("/aud_yummy", "AudioPlayDelayed", "PlayAudioDelayed", 0.6)]
           for i in range(4)]),
    group("boxes", "pick_box", [f"art/cake/options/box_{i}.svg" for i in range(4)],
          [[call("/pack_step", "SetCake", "_SetComponentVal", i), switch("activate", "/pack_step/box")]
           for i in range(4)]),
]

step = lambda name, children: obj(name, comps=[{"type": "SetCake"}], children=children)
layer = lambda name, behaviour, order: obj(name, active=False, comps=[sr(None, "Goods", order), {"type": behaviour}])

objects = [
    {"name": "Main Camera", "template": "templates/department/camera.json", "position": [XC, 0, -10],
     "set": {"CameraScript_ScreenRatio_Height": {"BG_as_Camera_Refrence": "/cake_bg"}}},
    obj("cake_bg", [XC, 0], comps=[sr("art/cake/cake_bg.svg", "Background", 0)]),
    obj("list_board", template="templates/department/list_board_0.json"),
    obj("list_fill", comps=[{"type": "DepartmentListFill", "LevelName": "cake"}]),
    obj("cake", CAKE, scale=0.85, comment="The cake, layer by layer: each step's SetCake holds its choice.",
        comps=[{"type": "ObjectSwitch"}], children=[
            obj("stand", [0, -1.55], comps=[sr("art/cake/stand.svg", "Shelf", 1)]),
            step("base_step", [layer("layer", "SelectTheCakeBase", 1)]),
            step("cream_step", [layer("layer", "SelectTheCakeCream", 2)]),
            step("topping_step", [layer("layer", "SelectTheCakeTopping", 3),
                                  layer("rounds", "SelectTheCakeToppingRounds", 4)]),
        ]),
    obj("drop_zone", [round((ZONE_LEFT + ZONE_RIGHT) / 2, 3), -0.25],
        comment="Where a choice dragged from the shelf counts as put on the cake: the stand and well around it, short of the shelf.",
        comps=[{"type": "BoxCollider2D", "size": [round(ZONE_RIGHT - ZONE_LEFT, 3), 7.5], "is_trigger": True}]),
    obj("drag_hint", SHELF, active=False, scale=0.7, comment="A hand that shows, as each set of choices slides in, that a choice goes onto the stand.",
        comps=[sr("art/checkout/hand.svg", "Effects", 12), {"type": "Animator", "controller": "anim/cake_drag_hint.json"}]),
    obj("pack_step", CAKE, scale=0.85, comps=[{"type": "SetCake"}], children=[
        obj("box", active=False, scale=round(1 / PACK_ART, 4), comment="The packed cake: the picture that goes into the cart.", comps=[
            sr(None, "Goods", 10),
            {"type": "SelectTheCakePacking", "game": ["/cake", "/shelf"], "obj": "/pack_step/bow_sparkle",
             "LevelName": "cake", "loaderObject": "/loader_screen"},
            {"type": "CakePackingSetSomethingOnAT", "PartyEffObj": "/pack_step/party_fx"},
            # A tap on the packed cake takes it to the cart at once, for a child who will not wait
            # for the way back (the cake is in the cart from the moment it is packed).
            {"type": "BoxCollider2D"}, {"type": "CakeScene", "num": 2},
            {"type": "Animator", "controller": "anim/cake_pack.json"}]),
        obj("bow_sparkle", [0, 1.6], active=False, comps=[
            {"type": "ParticleSystem", "sprite": "art/fx/star.svg", "color": "#ffd84a", "count": 16, "lifetime": 1,
             "speed": 3, "size": 0.6, "sorting_order": 12, "play_on_awake": True}]),
        obj("party_fx", active=False, comps=[
            {"type": "ParticleSystem", "sprite": "art/fx/heart.svg", "color": "#ff7eb6", "count": 20, "lifetime": 1.6,
             "speed": 4, "size": 0.6, "sorting_order": 12, "play_on_awake": True}]),
    ]),
    obj("shelf", SHELF, scale=SHELF_SCALE, comment="The ingredient shelf: it slides out and back with the next choices.", comps=[
        {"type": "ChangeItems", "gameObj": ["/shelf/bases", "/shelf/creams", "/shelf/toppings", "/shelf/boxes"],
         "anim": "/shelf"},
        {"type": "Animator", "controller": "anim/cake_shelf.json"},
        {"type": "NewBehaviourScript", "obj1": "/drag_hint"},
    ], children=[obj("board", [0, 0], comps=[sr("art/cake/shelf.svg", "Shelf", 0)])] + groups),
    obj("sign", comps=[{"type": "Canvas", "reference_resolution": [1024, 768], "match": 1, "sorting_order": 4}],
        children=[obj("cake_sign", comps=[
            {"type": "UiRect", "anchor_min": [1, 1], "anchor_max": [1, 1], "anchored_position": [-90, -80],
             "size": [130, 130]},
            {"type": "Image", "sprite": "art/departments/lvl_cake_1.svg", "raycast_target": False},
            {"type": "scr_cakeAsign"}])]),
    obj("aud_tap", comps=[{"type": "AudioSource", "clip": "audio/shelf/tick.ogg"}]),
    obj("aud_hint", comps=[{"type": "AudioSource"}]),
    obj("aud_yummy", comps=[{"type": "AudioSource"},
                            {"type": "AudioPlayDelayed", "audioSource": "/aud_yummy", "audioClip": "audio/cake/yummy.ogg"}]),
    obj("aud_pack", comps=[{"type": "AudioSource", "clip": "audio/cake/cake.ogg"}]),
    obj("party", [XC, 0], template="templates/department/party.json"),
    obj("loader_screen", template="templates/department/exit_loader.json"),
]

objects.append(guidance(["/shelf/bases", "/shelf/creams", "/shelf/toppings", "/shelf/boxes"], quiet=["/loader_screen"]))
write_json(os.path.join(ROOT, "scenes", "Level_Cake.json"), {"objects": objects})

out_x, in_x = SHELF[0] + 9, SHELF[0]


def write(name, tree):
    write_json(os.path.join(ROOT, "anim", f"{name}.json"), tree)


write("cake_shelf", {
    "default_state": "idle",
    "states": [
        {"name": "idle", "duration": 0.1},
        {"name": "ShelfMove1", "duration": 0.6,
         "comment": "Slides in with the next choices (shown as it starts, the ones before put away).",
         "tracks": [{"property": "position", "keys": [k(0, [out_x, SHELF[1]]), k(0.6, SHELF)]}],
         "events": [{"time": 0, "operation": "SetGameObjActive"}, {"time": 0, "operation": "DisablePrev"},
                    {"time": 0.6, "operation": "SetTrue"}]},
        {"name": "ShelfMove2", "duration": 0.6,
         "tracks": [{"property": "position", "keys": [k(0, SHELF), k(0.6, [out_x, SHELF[1]])]}]},
    ],
    "transitions": [{"from": "ShelfMove2", "to": "ShelfMove1"}],
})
hand_from, hand_to = [SHELF[0] - 0.9 + 0.3, SHELF[1] + 0.4], [CAKE[0] + 0.3, CAKE[1] - 0.3]
write("cake_drag_hint", {
    "comment": "Shown as each set of choices slides in, until one is picked: the hand slides from the shelf to the stand.",
    "default_state": "show",
    "states": [{"name": "show", "duration": 1.8, "loop": True,
                "tracks": [{"property": "position", "keys": [k(0, hand_from), k(0.3, hand_from), k(1.3, hand_to), k(1.8, hand_to)]}]}],
})
write("cake_pack", {
    "default_state": "pop",
    "states": [{"name": "pop", "duration": 1.2,
                "tracks": [{"property": "scale", "keys": [k(t, round(s / PACK_ART, 4)) for t, s in ((0, 0.2), (0.35, 1.15), (0.55, 1))]}],
                "events": [{"time": 0.6, "operation": "SetEfActive"}, {"time": 0.8, "operation": "_PartyPropEff"}]}],
})
print("ok")
