"""Writes the candy shop (content/scenes/Level_Candy.json) and the beverage aisle
(content/scenes/Level_Beverages.json), their animator controllers (content/anim/candy_*.json,
content/anim/drinks_*.json) and the drinks' sparkle template. Edit the layouts here and run it
again."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_objects import sr, obj, call, key  # noqa: E402
from scene_objects import sound as aud, controller as anim, department_camera as camera  # noqa: E402
from scene_objects import write_content as write  # noqa: E402
from scene_objects import guidance  # noqa: E402

CA, DA = "art/candy/", "art/drinks/"
CS, DS = "audio/candy/", "audio/drinks/"

CANDY_SETS = [("lollipops", "gumdrops"), ("mints", "cherries"), ("lemons", "grapes"), ("toffees", "stars")]
DRINKS = ["water", "orange", "cola", "apple", "milk", "lemonade", "berry", "cocoa"]


def ev(t, op):
    return {"time": t, "operation": op}


def confetti(name, pos, direction):
    return obj(name, pos, comps=[{"type": "ParticleSystem", "sprite": "art/fx/confetti.svg", "count": 50, "lifetime": 2.0,
                                  "speed": 8, "spread": 40, "direction": direction, "gravity": 6, "size": 0.5,
                                  "sorting_order": 20}])


def closing(level, bag_sprite, voice, extra_comps, animation):
    """The closing a counter switches on: the good shown big, the spoken praise, the list rolled
    down to the other departments, and a moment later the way back to the floor."""
    return obj("finish", active=False, comps=[
        anim(animation), aud(voice), {"type": "PlaySoundOnActive", "As": "/finish"},
        {"type": "ScrollThePopUpWhenEnding"},
        {"type": "LeaveForFloor", "LevelName": level, "loaderObject": "/loader_screen", "wait": 4}] + extra_comps,
        children=[obj("good", [1.6, 0.4], scale=0, comps=[sr(bag_sprite, "Effects", 2)]),
                  obj("glow", [1.6, 0.4], scale=0, comps=[sr("art/kitchen/light.svg", "Effects", 1)])])


def closing_anim(name, good_scale, events):
    write("anim/%s.json" % name, {
        "comment": "The closing: the good pops up big in a glow, the list rolls down to the other departments.",
        "states": [{"name": "show", "duration": 1.0,
                    "tracks": [{"target": "good", "property": "scale", "keys": [key(0, 0), key(0.4, good_scale * 1.15), key(0.6, good_scale)]},
                               {"target": "glow", "property": "scale", "keys": [key(0, 0), key(0.5, 1.4)]}],
                    "events": events}]})


# ================================================================ the candy shop
PACKS = [(0.9, -2.55), (3.5, -2.55)]  # above the floor a 21:9 phone crops
COMPARTMENTS = [(-1.5, 2.85), (1.4, 2.85), (-1.5, 0.5), (1.4, 0.5)]

write("anim/candy_pack.json", {
    "comment": "A candy pack: it waits for its jar (or itself) to be tapped; then the sweets pour, the pack fills, its check mark "
               "sparkles, the bow pops up and the pack reports to the shop's counter.",
    "parameters": {"fill": False}, "default_state": "idle",
    "states": [
        {"name": "idle", "duration": 1.2, "loop": True},
        {"name": "pour", "duration": 0.4,
         "tracks": [{"target": "pour", "property": "active", "keys": [key(0, True)]},
                    {"component": "BoxCollider2D", "property": "enabled", "keys": [key(0, False)]}],
         "events": [ev(0, "BTN_Blink"), ev(0, "FallingSound"), ev(0.1, "Effect_Start")]},
        {"name": "filling", "duration": 3.6,
         "tracks": [{"property": "scale", "keys": [key(0, 0.9), key(1.5, 0.95), key(3.0, 0.9), key(3.3, 1.0), key(3.6, 0.9)]}],
         "events": [ev(0, "Filling_Candy"), ev(0.3, "ParticleSound"), ev(3.1, "CheckMark1"), ev(3.15, "CheckMark1_Effect"),
                    ev(3.2, "GreatSound"), ev(3.4, "popupItem"), ev(3.5, "Selectiondisable")]},
        {"name": "done", "duration": 1.2,
         "events": [ev(0.6, "CheckMark1_FXstop"), ev(0.7, "Effect_Stop"), ev(1.1, "ScenExitCandy____")]}],
    "transitions": [{"from": "idle", "to": "pour", "when": {"fill": True}},
                    {"from": "pour", "to": "filling"}, {"from": "filling", "to": "done"}]})

write("anim/candy_check.json", {
    "comment": "A pack's check mark: a sparkle while Effect1 is set.",
    "parameters": {"Effect1": False}, "default_state": "still",
    "states": [{"name": "still", "duration": 0.1, "tracks": [{"property": "scale", "keys": [key(0, 0.9)]}]},
               {"name": "sparkle", "duration": 0.6, "loop": True,
                "tracks": [{"property": "scale", "keys": [key(0, 0.9), key(0.3, 1.25), key(0.6, 0.9)]},
                           {"property": "rotation", "keys": [key(0, 0), key(0.3, 10), key(0.6, 0)]}]}],
    "transitions": [{"from": "still", "to": "sparkle", "when": {"Effect1": True}},
                    {"from": "sparkle", "to": "still", "when": {"Effect1": False}}]})

write("anim/candy_keeper.json", {
    "comment": "The shopkeeper says hello as the shop opens (the spoken help), and hops with a heart while Effect_Start is set.",
    "parameters": {"Effect_Start": False}, "default_state": "hello",
    "states": [{"name": "hello", "duration": 1.0,
                "tracks": [{"property": "rotation", "keys": [key(0, 0), key(0.25, 6), key(0.5, -6), key(0.75, 4), key(1.0, 0)]}],
                "events": [ev(0.3, "play_sound")]},
               {"name": "idle", "duration": 2.0, "loop": True,
                "tracks": [{"property": "scale", "keys": [key(0, 0.85), key(1.0, 0.87), key(2.0, 0.85)]},
                           {"target": "heart", "property": "active", "keys": [key(0, False)]}]},
               {"name": "happy", "duration": 0.5, "loop": True,
                "tracks": [{"property": "position", "keys": [key(0, [5.3, -0.4]), key(0.25, [5.3, -0.1]), key(0.5, [5.3, -0.4])]},
                           {"target": "heart", "property": "active", "keys": [key(0, True)]}]}],
    "transitions": [{"from": "hello", "to": "idle"},
                    {"from": "any", "to": "happy", "when": {"Effect_Start": True}},
                    {"from": "happy", "to": "idle", "when": {"Effect_Start": False}}]})

write("anim/candy_hint.json", {
    "comment": "The arrow over an open jar: it bobs, to say tap me.",
    "default_state": "bob",
    "states": [{"name": "bob", "duration": 1.2, "loop": True,
                "tracks": [{"property": "position", "keys": [key(0, [0, 1.45]), key(0.6, [0, 1.75]), key(1.2, [0, 1.45])]}]}]})

closing_anim("candy_finish", 0.55, [ev(0.1, "partyFX"), ev(0.3, "ScrollThePopUp")])


def jar_path(n, candy):
    return "/shelf/set_%d/jar_%s" % (n + 1, candy)


def candy_pack(i, x, y):
    """Pack 1 takes the sweets of the left jar of the open set, pack 2 those of the right one."""
    path = "/packs/pack_%d" % (i + 1)
    side = [pair[i] for pair in CANDY_SETS]
    return obj("pack_%d" % (i + 1), [x, y], scale=0.9, comps=[
        sr(CA + "pack_empty.svg", "Goods", 1), {"type": "BoxCollider2D", "size": [2.6, 3.6]},
        {"type": "AnimatorSeqBoolController", "PathToActivate": "fill", "animator": path},
        {"type": "CandyPackFill", "jars": [jar_path(n, c) for n, c in enumerate(side)],
         "fullPictures": [CA + "pack_full_%s.svg" % c for c in side], "sweets": [CA + "bit_%s.svg" % c for c in side],
         "full": path + "/full", "pour": path + "/pour", "fill": path, "nextVoice": "/sounds/aud_other_jar",
         "goodPictures": [CA + "candy_bag_%d.svg" % (n + 1) for n in range(len(CANDY_SETS))],
         "cartPictures": [CA + "candy_bag_cart_%d.svg" % (n + 1) for n in range(len(CANDY_SETS))],
         "good": "/finish/good", "counter": "/candy_ctrl"},
        {"type": "TapTrigger", "on_tap": [call(path, "CandyPackFill", "Pour")]},
        anim("candy_pack"), aud(CS + "tap_jar.ogg"),
        {"type": "Candy_", "Filled_Pack1": path + "/full", "Panel": path + "/label", "particle1": path + "/pour",
         "Char": "/shopkeeper", "panel": "/shopkeeper/heart"},
        {"type": "Candy_P1_Animation", "Char": "/shopkeeper", "panel": "/shopkeeper/heart", "panel2": path + "/ring",
         "Check_Mark1": path + "/check", "Selected_Item": path + "/bow", "Selected_Mark3": path + "/ring",
         "Selected_Mark4": path + "/ring", "Check_Mark1_Effect": path + "/check", "scw2": "/candy_ctrl"},
        {"type": "IntroSound", "Falling1": "/sounds/aud_pour", "Effect": "/sounds/aud_sparkle",
         "particle": "/sounds/aud_sparkle", "DragSound2": "/sounds/aud_pour", "GreatSnd": "/sounds/aud_great"}],
        children=[obj("ring", [0, 0], scale=1.1, comps=[sr("art/kitchen/light.svg", "Shelf", 0, color=[1, 1, 0.7, 0.8])]),
                  obj("full", active=False, comps=[sr(CA + "pack_full.svg", "Goods", 2)]),
                  obj("label", [0, 1.35], active=False, scale=0.9, comps=[sr(CA + "bow.svg", "Goods", 3, color=[1, 0.85, 0.3, 1])]),
                  obj("pour", [0, 2.2], active=False, comps=[
                      {"type": "ParticleSystem", "sprite": CA + "candy_bit.svg", "count": 30, "lifetime": 0.9, "speed": 3,
                       "spread": 25, "direction": 270, "gravity": 4, "size": 0.5, "loop": True, "play_on_awake": True,
                       "sorting_order": 4}]),
                  obj("check", [0.9, -1.2], active=False, scale=0.9, comps=[sr("art/ui/tick.svg", "Effects", 2), anim("candy_check")]),
                  obj("bow", [0, 1.6], active=False, scale=1.1, comps=[sr(CA + "bow.svg", "Effects", 3)])])


def jar(candy, x, pack):
    """An open jar pours into its pack when tapped; its arrow says so until then."""
    return obj("jar_" + candy, [x, 0.05], active=False, scale=1.1, comps=[
        sr(CA + "jar_%s.svg" % candy, "Shelf", 1), {"type": "BoxCollider2D"},
        {"type": "TapTrigger", "on_tap": [call(pack, "CandyPackFill", "Pour")]}],
        children=[obj("hint", [0, 1.45], scale=0.55, comps=[sr(CA + "arrow_down.svg", "Effects", 1), anim("candy_hint")])])


def candy_scene():
    objects = [camera("/candy_bg"), obj("candy_bg", comps=[sr(CA + "candy_bg.svg", "Background", 0)])]
    shelf, sets = [], []
    for n, ((x, y), (left, right)) in enumerate(zip(COMPARTMENTS, CANDY_SETS)):
        base = "/shelf/set_%d" % (n + 1)
        sets.append([base + "/jar_" + left, base + "/shutter", base + "/jar_" + right])
        shelf.append(obj("set_%d" % (n + 1), [x, y], scale=0.6, children=[
            obj("frame", comps=[sr(CA + "compartment.svg", "Shelf", 0)]),
            jar(left, -0.85, "/packs/pack_1"),
            obj("shutter", [0, 0.05], comps=[sr(CA + "shutter.svg", "Shelf", 3)]),
            jar(right, 0.85, "/packs/pack_2")]))
    objects.append(obj("shelf", comment="Four candy sets; the draw opens one: its jars show and its shutter rolls away.",
                       children=shelf))
    objects.append(obj("shopkeeper", [5.3, -0.4], scale=0.85, comps=[
        sr(CA + "shopkeeper.svg", "Shelf", 2), anim("candy_keeper"), aud(CS + "tap_jar.ogg"),
        {"type": "IntroSound"}],
        children=[obj("heart", [1.3, 2.2], active=False, scale=0.9, comps=[sr(CA + "heart_bubble.svg", "Effects", 0)])]))
    objects.append(obj("packs", children=[candy_pack(i, x, y) for i, (x, y) in enumerate(PACKS)]))
    objects.append(obj("sounds", children=[
        obj("aud_pour", comps=[aud(CS + "pour.ogg")]), obj("aud_sparkle", comps=[aud(CS + "sparkle.ogg")]),
        obj("aud_great", comps=[aud(CS + "great.ogg")]), obj("Blink_Sound", comps=[aud("audio/floor/btn_press.ogg")]),
        obj("aud_pack", comps=[aud(CS + "pour.ogg")]), obj("aud_other_jar", comps=[aud(CS + "other_jar.ogg")]), obj("Confittysnd", comps=[aud("audio/shelf/party.ogg")]),
        obj("Clapsnd", comps=[aud("audio/checkout/claps.ogg")]), obj("WinWin", comps=[aud("audio/shelf/cheer.ogg")])]))
    objects.append(confetti("Particle System_2", [1.6, -5.2], 90))
    objects.append(obj("list_board", template="templates/department/list_board_0.json"))
    objects.append(obj("candy_ctrl", comps=[
        {"type": "CandySelection_1", "LevelName": "Candy cabin",
         **{"Candys_%d" % (n + 1): s for n, s in enumerate(sets)}},
        {"type": "SCW_Candy", "limit": 2, "obj": "/finish", "LevelName": "Candy cabin", "sprCandy": CA + "candy_bag_cart.svg"}]))
    objects.append(closing("Candy cabin", CA + "candy_bag.svg", CS + "done.ogg",
                           [{"type": "Candy_P1_Animation"}], "candy_finish"))
    objects.append(obj("loader_screen", template="templates/department/exit_loader.json"))
    objects.append(guidance(["/shopkeeper"], quiet=["/finish", "/loader_screen"]))
    write("scenes/Level_Candy.json", {"objects": objects})


# ================================================================ the beverage aisle
MACHINE = (0.6, 0.3)
COLUMNS = [-1.875, -0.705, 0.465, 1.635]
ROWS = [2.38, -0.32]
DISPENSER = (-0.12, -2.55)
TRAY = [(4.75, -2.55), (5.95, -2.55)]
DRINK_SCALE = 0.675


def slot(n):
    return COLUMNS[n % 4], ROWS[n // 4]


def tray_spot(n):
    # the lower-numbered drink of its pair rests on the left of the tray
    return TRAY[0] if n < 4 else TRAY[1]


for n in range(8):
    sx, sy = slot(n)
    tx, ty = tray_spot(n)
    s = DRINK_SCALE
    write("anim/drinks_drink_%d.json" % (n + 1), {
        "comment": "Drink %d: tapped, it wiggles loose in its slot while the machine hums, falls to the dispenser when "
                   "Trans_Start is set, the door opens with a star, it comes out to the tray with its check mark, counts, "
                   "and reports to the counter." % (n + 1),
        "parameters": {"vend": False, "Trans_Start": False}, "default_state": "waiting",
        "states": [
            {"name": "waiting", "duration": 1.0, "loop": True,
             "tracks": [{"property": "scale", "keys": [key(0, s), key(0.5, s * 1.06), key(1.0, s)]}]},
            {"name": "loosening", "duration": 2.0,
             "tracks": [{"component": "BoxCollider2D", "property": "enabled", "keys": [key(0, False)]},
                        {"property": "rotation", "keys": [key(t, a) for t, a in
                                                          ((0, 0), (0.25, 7), (0.5, -7), (0.75, 6), (1.0, -6), (1.25, 5),
                                                           (1.5, -5), (1.75, 3), (2.0, 0))]},
                        {"property": "scale", "keys": [key(0, s), key(0.3, s * 1.12), key(2.0, s * 1.12)]}],
             "events": [ev(0, "btnBlink"), ev(0, "Vend_mec"), ev(0.1, "SeObjDeActive")]},
            {"name": "vend", "duration": 0.8,
             "tracks": [{"property": "position", "keys": [key(0, [sx, sy]), key(0.12, [sx, sy + 0.2]), key(0.8, list(DISPENSER))]},
                        {"property": "scale", "keys": [key(0, s * 1.12), key(0.8, s * 0.8)]}],
             "events": [ev(0, "Spaw_Obj"), ev(0.1, "Trans_Sound")]},
            {"name": "out", "duration": 1.2,
             "tracks": [{"property": "position", "keys": [key(0, list(DISPENSER)), key(0.3, list(DISPENSER)), key(1.0, [tx, ty])]},
                        {"property": "scale", "keys": [key(0, s * 0.8), key(0.6, s * 1.2), key(1.0, s)]}],
             "events": [ev(0, "doorOpen"), ev(0.2, "StarFx"), ev(0.8, "checkmark"), ev(1.0, "StarFx_Stop"), ev(1.1, "doorReOpen")]},
            {"name": "done", "duration": 1.0,
             "events": [ev(0.1, "Great_snd"), ev(0.3, "particleFx"), ev(0.9, "SceneExit____")]}],
        "transitions": [{"from": "waiting", "to": "loosening", "when": {"vend": True}},
                        {"from": "loosening", "to": "vend", "when": {"Trans_Start": True}},
                        {"from": "vend", "to": "out"}, {"from": "out", "to": "done"}]})

write("anim/drinks_door.json", {
    "comment": "The dispenser's flap: it swings up while openDoor is set, with its sound.",
    "parameters": {"openDoor": False}, "default_state": "closed",
    "states": [{"name": "closed", "duration": 0.1, "tracks": [{"property": "scale", "keys": [key(0, [0.9, 0.9])]}]},
               {"name": "opening", "duration": 0.3, "tracks": [{"property": "scale", "keys": [key(0, [0.9, 0.9]), key(0.3, [0.9, 0.15])]}],
                "events": [ev(0, "DoorSound")]},
               {"name": "open", "duration": 0.1, "tracks": [{"property": "scale", "keys": [key(0, [0.9, 0.15])]}]},
               {"name": "closing", "duration": 0.3, "tracks": [{"property": "scale", "keys": [key(0, [0.9, 0.15]), key(0.3, [0.9, 0.9])]}],
                "events": [ev(0.25, "Fx_Sound")]}],
    "transitions": [{"from": "closed", "to": "opening", "when": {"openDoor": True}}, {"from": "opening", "to": "open"},
                    {"from": "open", "to": "closing", "when": {"openDoor": False}}, {"from": "closing", "to": "closed"}]})

write("anim/drinks_star.json", {
    "comment": "The star that pops at the dispenser while FxPop_BEV is set.",
    "parameters": {"FxPop_BEV": False}, "default_state": "hidden",
    "states": [{"name": "hidden", "duration": 0.1, "tracks": [{"property": "scale", "keys": [key(0, 0)]}]},
               {"name": "pop", "duration": 0.8, "loop": True,
                "tracks": [{"property": "scale", "keys": [key(0, 0.4), key(0.4, 1.6), key(0.8, 1.2)]},
                           {"property": "rotation", "keys": [key(0, 0), key(0.8, 90)]}]}],
    "transitions": [{"from": "hidden", "to": "pop", "when": {"FxPop_BEV": True}},
                    {"from": "pop", "to": "hidden", "when": {"FxPop_BEV": False}}]})

closing_anim("drinks_finish", 0.0, [ev(0.3, "ScrollThePopUp")])

write("templates/drinks/sparkle.json", {
    "name": "sparkle", "comment": "Sparkles over a drink that has reached the tray; they go by themselves.",
    "components": [{"type": "ParticleSystem", "sprite": "art/fx/sparkle.svg", "count": 14, "lifetime": 0.9, "speed": 2.5,
                    "spread": 180, "direction": 90, "gravity": 0, "size": 0.5, "play_on_awake": True, "sorting_order": 12},
                   {"type": "TurnThisObjectOnOffTimed", "timer": 1.5}]})


def drinks_scene():
    objects = [camera("/drinks_bg"), obj("drinks_bg", comps=[sr(DA + "drinks_bg.svg", "Background", 0)])]
    objects.append(obj("machine", list(MACHINE), scale=0.9, comps=[sr(DA + "machine.svg", "Shelf", 0)]))
    objects.append(obj("door", list(DISPENSER), scale=0.9, comps=[
        sr(DA + "machine_door.svg", "Front", 0), anim("drinks_door"),
        {"type": "Sound_System", "DoorOpen": "/sounds/aud_door", "Efx_Sound": "/sounds/aud_door", "Test01": "/sounds/aud_vend"}]))
    objects.append(obj("star", [DISPENSER[0], DISPENSER[1] + 0.3],
                       comps=[sr("art/fx/star.svg", "Effects", 5, color="#ffd23f"), anim("drinks_star")]))
    objects.append(obj("tray", [5.35, -3.35], scale=[0.45, 0.6], comps=[sr(DA + "drinks_tray.svg", "Goods", 0)]))
    objects.append(obj("celebrate_panel", [5.35, -2.2], active=False, scale=[1.2, 1.0],
                       comps=[sr("art/kitchen/light.svg", "Goods", -1, color=[1, 1, 0.8, 0.9])]))
    drinks, sets = [], []
    for n, name in enumerate(DRINKS):
        x, y = slot(n)
        path = "/drinks/drink_%d" % (n + 1)
        # The draw lights up one pair (drink, its check mark hidden until it comes out, its glow);
        # every drink can be taken.
        sets.append([path, path + "/check", path + "/glow"])
        drinks.append(obj("drink_%d" % (n + 1), [x, y], scale=DRINK_SCALE, comps=[
            sr(DA + "drink_%s.svg" % name, "Goods", 3), {"type": "BoxCollider2D", "size": [1.7, 3.0]},
            {"type": "AnimatorSeqBoolController", "PathToActivate": "vend", "animator": path},
            {"type": "TapTrigger", "on_tap": [call(path, "coolDrinks", "Picked"),
                                              call(path, "AnimatorSeqBoolController", "SetOnlyOnePathActive", True),
                                              call(path, "FallingObject", "Bottile_Click")]},
            anim("drinks_drink_%d" % (n + 1)),
            {"type": "FallingObject", "BlueBerry": path},
            {"type": "coolDrinks", "Door": "/door", "Star_Fx": "/star", "checkMark": path + "/check",
             "Transition_Sound": "/sounds/aud_vend", "Vending_Mec_Sound": "/sounds/aud_door", "Great_Sound": "/sounds/aud_great",
             "aud_pack": "/sounds/aud_pack", "scw": "/drinks_ctrl", "LevelName": "Beverages_Lvl"},
            {"type": "Btn_Blin_Sound", "Blr_panel": "/celebrate_panel",
             "Ac": ["audio/checkout/claps.ogg", "audio/checkout/claps.ogg"]},
            {"type": "SetObjDeActive", "obj": path + "/glow"},
            {"type": "Spawn_Obj", "PreFab": "templates/drinks/sparkle.json", "parent": "/tray",
             "NewPos": [tray_spot(n)[0], tray_spot(n)[1] + 0.6, 0]}],
            children=[obj("glow", active=False, comps=[sr(DA + "glow.svg", "Shelf", 1)]),
                      obj("check", [0, 2.0], active=False, scale=1.2, comps=[sr("art/ui/tick.svg", "Effects", 4)])]))
    objects.append(obj("drinks", comment="Eight drinks, each one for taking; the draw makes one pair glow.", children=drinks))
    objects.append(obj("sounds", children=[
        obj("aud_vend", comps=[aud(DS + "vend.ogg")]), obj("aud_door", comps=[aud(DS + "door.ogg")]),
        obj("aud_great", comps=[aud("audio/shelf/well_done.ogg")]), obj("aud_pack", comps=[aud(DS + "vend.ogg")]),
        obj("aud_help", comps=[aud(DS + "pick_two.ogg"), {"type": "PlaySoundOnActive", "As": "/sounds/aud_help"}]),
        obj("Butn_ClickSound", comps=[aud("audio/floor/btn_press.ogg")]), obj("Clapsnd", comps=[aud("audio/checkout/claps.ogg")]),
        obj("Confittysnd", comps=[aud("audio/shelf/party.ogg")]), obj("WinWin", comps=[aud("audio/shelf/cheer.ogg")])]))
    objects.append(confetti("Particle System", [7.5, -5.2], 110))
    objects.append(confetti("Particle System_Left", [3.2, -5.2], 70))
    objects.append(obj("ParticleFX", [DISPENSER[0], DISPENSER[1]], comps=[
        {"type": "ParticleSystem", "sprite": "art/fx/star.svg", "count": 12, "lifetime": 0.8, "speed": 3, "spread": 180,
         "direction": 90, "gravity": 0, "size": 0.4, "sorting_order": 12}]))
    objects.append(obj("list_board", template="templates/department/list_board_0.json"))
    objects.append(obj("drinks_ctrl", comps=[
        {"type": "Game_Ctrl", **{"Bevco_%d" % (n + 1): s for n, s in enumerate(sets)}},
        {"type": "SCW_Beverage", "limit": 2, "obj": "/finish"},
        {"type": "PopUpPanelAddTheList", "LevelName": "Beverages_Lvl"}]))
    objects.append(closing("Beverages_Lvl", DA + "drink_water.svg", DS + "done.ogg", [], "drinks_finish"))
    objects.append(obj("loader_screen", template="templates/department/exit_loader.json"))
    objects.append(guidance(["/sounds/aud_help"], quiet=["/finish", "/loader_screen"], praise="/sounds/aud_great"))
    write("scenes/Level_Beverages.json", {"objects": objects})


candy_scene()
drinks_scene()
print("candy_drinks: wrote scenes/Level_Candy.json, scenes/Level_Beverages.json and their controllers")
