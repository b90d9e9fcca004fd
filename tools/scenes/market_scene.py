"""Writes the vegetable market scene (content/scenes/Level_Veg.json) and its animator
controllers (content/anim/market_*.json). Edit the layout here and run it again.

Stage one: eight stands (kinds 1 to 8, each a crate of three vegetables tagged with its
kind), the list card with two check boxes per listed kind, two baskets (kinds 1 to 4 and 5
to 8) and a display basket per kind. Stage two: the bill machine with its six slots and
eight buttons, the printer, the eight bill stickers, the hand hint, the bags and the cart."""
from scene_objects import obj, sr, call, controller
from scene_objects import sound as aud, write_content as write, alpha_key as alpha
from scene_objects import guidance

A = "art/market/"
S = "audio/market/"
# The bag pictures are drawn this many times larger so that the cart, which shows a bag at 0.5,
# has a good to tap (tools/art/market.py); the bags' scales and the sticker spot undo it.
BAG_ART = 2
KINDS = ["carrot", "tomato", "eggplant", "broccoli", "potato", "corn", "onion", "pepper"]
STAND_X = [-1.6, 0.4, 2.4, 4.4]
STAND_Y = [1.55, -1.05]
VEG_SPOTS = [(-0.55, 0.62), (0.0, 0.72), (0.55, 0.62)]
BASKETS = [(-0.2, -3.55), (3.5, -3.55)]
MACHINE = (2.2, -0.2)
SLOTS = [(-1.45, -0.35), (0.0, -0.35), (1.45, -0.35), (-1.45, -1.45), (0.0, -1.45), (1.45, -1.45)]
# A bag rises to the scale from below the screen: coming in from the side it would slide
# behind the list board.
BAG_AT = (-1.5, -0.9)
BAG_OFF = (BAG_AT[0], -7.6)
CART_PLACES = [(5.15, -2.4), (6.05, -2.4)]
PRINT_AT = (MACHINE[0], MACHINE[1] + 2.9)


def anim(name):
    return controller("market_" + name)


def colour_track(*keys, target=None):
    t = {"component": "SpriteRenderer", "property": "color", "keys": list(keys)}
    if target: t["target"] = target
    return t


def pos_track(*keys):
    return {"property": "position", "keys": [{"time": t, "value": list(v)} for t, v in keys]}


def scale_track(*keys):
    return {"property": "scale", "keys": [{"time": t, "value": v} for t, v in keys]}


# ---------------------------------------------------------------- animator controllers
write("anim/market_cross.json", {
    "comment": "A stand's or the machine's cross: it pops up over the wrong pick and fades.",
    "default_state": "idle",
    "states": [{"name": "idle", "duration": 0.1, "tracks": [colour_track(alpha(0, 0))]}] + [
        {"name": n, "duration": 1.0,
         "tracks": [colour_track(alpha(0, 1), alpha(0.7, 1), alpha(1.0, 0)),
                    scale_track((0, 0.4), (0.2, 1.2), (0.35, 1.0))]}
        for n in ("Sc", "WrongOneScaleingForSubLevel")],
    "transitions": [{"from": "Sc", "to": "idle"}, {"from": "WrongOneScaleingForSubLevel", "to": "idle"}]})

write("anim/market_button.json", {
    "comment": "A bill machine button: Selected true is off (small and pale), false is on.",
    "parameters": {"Selected": True}, "default_state": "off",
    "states": [{"name": "off", "duration": 0.2, "tracks": [colour_track(alpha(0, 0.45)), scale_track((0, 0.38))]},
               {"name": "on", "duration": 0.3, "tracks": [colour_track(alpha(0, 1)), scale_track((0, 0.3), (0.15, 0.56), (0.3, 0.5))]},
               {"name": "on_still", "duration": 0.1},
               ],
    "transitions": [{"from": "off", "to": "on", "when": {"Selected": False}},
                    {"from": "on", "to": "on_still"},
                    {"from": "on_still", "to": "off", "when": {"Selected": True}},
                    {"from": "on", "to": "off", "when": {"Selected": True}}]})

write("anim/market_printer.json", {
    "comment": "The bill prints: a paper rises from the slot and goes; its end shows the hand, then the kind's sticker.",
    "default_state": "idle",
    "states": [{"name": "idle", "duration": 0.1, "tracks": [colour_track(alpha(0, 0))]},
               {"name": "BillAnimeUpAndHide", "duration": 1.0,
                "tracks": [colour_track(alpha(0, 1), alpha(0.8, 1), alpha(1.0, 0)),
                           pos_track((0, (PRINT_AT[0], PRINT_AT[1] - 1.0)), (0.7, PRINT_AT))],
                "events": [{"time": 0.0, "operation": "SetReadyPress"},
                           {"time": 0.9, "operation": "SetHandActive"},
                           {"time": 0.95, "operation": "SetActiveThtObj"}]}],
    "transitions": [{"from": "BillAnimeUpAndHide", "to": "idle"}]})

HAND_FROM, HAND_TO = (PRINT_AT[0] + 0.3, PRINT_AT[1] - 0.4), (BAG_AT[0] + 0.3, BAG_AT[1] - 0.5)
write("anim/market_hand.json", {
    "comment": "The hand hint drags from the printed sticker to the bag; the first stroke says what to do.",
    "default_state": "show",
    "states": [{"name": "show", "duration": 1.6, "tracks": [pos_track((0, HAND_FROM), (1.2, HAND_TO), (1.6, HAND_TO))],
                "events": [{"time": 0.05, "operation": "Playfx"}]},
               {"name": "again", "duration": 1.6, "tracks": [pos_track((0, HAND_FROM), (1.2, HAND_TO), (1.6, HAND_TO))]}],
    "transitions": [{"from": "show", "to": "again"}, {"from": "again", "to": "again"}]})

write("anim/market_bag.json", {
    "comment": "A bag: it slides onto the machine's scale, and on MoveTo1 or MoveTo2 to its place by the cart.",
    "parameters": {"MoveTo1": False, "MoveTo2": False}, "default_state": "away",
    "states": [{"name": "away", "duration": 0.1, "tracks": [pos_track((0, BAG_OFF))]},
               {"name": "ToMachine", "duration": 1.0, "tracks": [pos_track((0, BAG_OFF), (0.8, (BAG_AT[0] + 0.2, BAG_AT[1])), (1.0, BAG_AT))]},
               {"name": "at_machine", "duration": 0.1, "tracks": [pos_track((0, BAG_AT))]}] + [
        {"name": "to_%d" % n, "duration": 1.4,
         "tracks": [pos_track((0, BAG_AT), (0.7, ((BAG_AT[0] + p[0]) / 2, 3.2)), (1.4, p)),
                    scale_track(*((t, s / BAG_ART) for t, s in ((0, 0.55), (0.7, 0.6), (1.4, 0.3))))]}
        for n, p in ((1, CART_PLACES[0]), (2, CART_PLACES[1]))] + [
        {"name": "in_cart_%d" % n, "duration": 0.1, "tracks": [pos_track((0, p)), scale_track((0, 0.3 / BAG_ART))]}
        for n, p in ((1, CART_PLACES[0]), (2, CART_PLACES[1]))],
    "transitions": [{"from": "ToMachine", "to": "at_machine"},
                    {"from": "ToMachine", "to": "to_1", "when": {"MoveTo1": True}},
                    {"from": "ToMachine", "to": "to_2", "when": {"MoveTo2": True}},
                    {"from": "at_machine", "to": "to_1", "when": {"MoveTo1": True}},
                    {"from": "at_machine", "to": "to_2", "when": {"MoveTo2": True}},
                    {"from": "to_1", "to": "in_cart_1"}, {"from": "to_2", "to": "in_cart_2"}]})

# ---------------------------------------------------------------- stage one: the stands
CTRL = "/veg_ctrl"
ST1 = "/stage_stands"


def basket_path(kind):
    return ST1 + "/basket_%d" % (1 if kind <= 4 else 2)


def vegetable(name, kind, pos, order, active=True):
    return obj(name, list(pos), tag=str(kind), active=active, comps=[
        sr(A + "veg_%s.svg" % KINDS[kind - 1], "Goods", order),
        {"type": "BoxCollider2D", "size": [0.9, 0.9]},
        {"type": "VegDrag", "Vegan": CTRL, "Mc": CTRL, "SVL": CTRL, "Bc": basket_path(kind)}])


stands = []
for kind in range(1, 9):
    row, col = (kind - 1) // 4, (kind - 1) % 4
    x, y = STAND_X[col], STAND_Y[row]
    path = ST1 + "/stands/stand_%d" % kind
    kids = [obj("crate", [0, 0], scale=0.48, comps=[sr(A + "crate.svg", "Shelf", 1)]),
            obj("sign", [0, -0.05], scale=0.42, comps=[sr(A + "sign_%s.svg" % KINDS[kind - 1], "Shelf", 2)])]
    kids += [vegetable("veg_%d_%d" % (kind, i), kind, p, 3 + i) for i, p in enumerate(VEG_SPOTS)]
    kids.append(vegetable("veg_template", kind, VEG_SPOTS[1], 3, active=False))
    kids.append(obj("cross", [0, 0.55], scale=0.8, comps=[sr("art/ui/cross.svg", "Effects", 5, color=[1, 1, 1, 0]), anim("cross")]))
    stands.append(obj("stand_%d" % kind, [x, y], children=kids, comps=[
        {"type": "ScaleForVeg", "initWaitTime": 1, "afterInitWaitTime": 6},
        {"type": "CrossMarkController", "cross": path + "/cross", "As": "/aud_wrong",
         "Ac": [S + "not_on_list.ogg"], "wehaveboughthis": S + "bought_this.ogg"},
        {"type": "CloneAVeg", "obj": path + "/veg_template", "parentObj": path}]))

baskets = []
for n, (bx, by) in enumerate(BASKETS, start=1):
    baskets.append(obj("basket_%d" % n, [bx, by], comps=[
        {"type": "BasketControl", "audio": "/veg_sounds", "clone": None, "SVL": CTRL, "Pop": ST1 + "/list_popup",
         "endPos2": ST1 + "/basket_%d/place_1" % n, "endPos3": ST1 + "/basket_%d/place_2" % n, "speed": 12}],
        children=[obj("basket_art", [0, 0], scale=0.58, comps=[sr(A + "basket.svg", "Shelf", 0)]),
                  obj("place_1", [-0.45, 0.15]), obj("place_2", [0.45, 0.2])]))

minis = []
for kind in range(1, 9):
    minis.append(obj("mini_%d" % kind, [6.0, -6.6], comps=[
        {"type": "BasketMoving", "sp": CTRL, "bottomPos": ST1 + "/display/bottom", "topPos": ST1 + "/display/top"}],
        children=[obj("veg", [0, 0.35], scale=0.72, comps=[sr(A + "veg_%s.svg" % KINDS[kind - 1], "Goods", 1)]),
                  obj("mini_art", [0, 0], scale=0.5, comps=[sr(A + "mini_basket.svg", "Goods", 2)])]))
display = obj("display", children=[obj("bottom", [6.0, -6.6]), obj("top", [6.0, -3.9])] + minis,
              comment="One small basket per kind, below the screen; the last kind taken rises in it.")

CARD = (2.25, 3.95)
entries = []
for n, (px, tag) in enumerate(((-2.05, "10"), (0.95, "20")), start=1):
    e = ST1 + "/list_popup/entry_%d" % n
    entries.append(obj("entry_%d" % n, [0, 0], tag=tag, comps=[
        {"type": "ActivateCheck", "checkMark1": e + "/check_1", "checkMark2": e + "/check_2"}], children=[
        obj("ret_%d" % n, [CARD[0] + px, CARD[1]]),
        obj("box_1", [CARD[0] + px + 1.0, CARD[1]], scale=0.72, comps=[sr(A + "check_box.svg", "Cart", 1)]),
        obj("box_2", [CARD[0] + px + 1.85, CARD[1]], scale=0.72, comps=[sr(A + "check_box.svg", "Cart", 1)]),
        obj("check_1", [CARD[0] + px + 1.0, CARD[1]], scale=0.75, comps=[sr("art/ui/check_mark.svg", "Cart", 3)]),
        obj("check_2", [CARD[0] + px + 1.85, CARD[1]], scale=0.75, comps=[sr("art/ui/check_mark.svg", "Cart", 3)])]))
pictures = obj("pictures", active=False, comment="The list's picture of each kind, copied for the two listed kinds.",
               children=[obj("pic_%d" % k, scale=0.93, comps=[sr(A + "veg_%s.svg" % KINDS[k - 1], "Cart", 2)]) for k in range(1, 9)])
popup = obj("list_popup", comps=[
    {"type": "PopUpControllerVeg", "Ac": S + "ring.ogg", "As": "/aud_ring", "SAO": CTRL,
     "Ret1": ST1 + "/list_popup/entry_1/ret_1", "Ret2": ST1 + "/list_popup/entry_2/ret_2",
     "obj": [ST1 + "/list_popup/pictures/pic_%d" % k for k in range(1, 9)],
     "departmentList": "/list_board", "LevelName": "Veggis"}],
    children=[obj("card", list(CARD), scale=[1.17, 0.52], comps=[sr(A + "list_card.svg", "Cart", 0)]), pictures] + entries)

# Left alone, the child is shown which crate to take from: an arrow under it, pointing up.
write("anim/market_pointer.json", {
    "comment": "The idle hint's arrow under a crate: it bobs up towards the crate.",
    "default_state": "bob",
    "states": [{"name": "bob", "duration": 1.0, "loop": True,
                "tracks": [pos_track((0, (0, -0.1)), (0.5, (0, 0.15)), (1.0, (0, -0.1)))]}]})
stand_pointer = obj("stand_pointer", comps=[
    {"type": "StandPointer", "idleSeconds": 7, "pointer": ST1 + "/stand_pointer/pointer",
     "stands": [ST1 + "/stands/stand_%d" % k for k in range(1, 9)], "names": [S + k + ".ogg" for k in KINDS],
     "voice": ST1 + "/stand_pointer/pointer"}],
    children=[obj("pointer", active=False, comps=[aud(None)], children=[
        obj("arrow", rotation=180, scale=0.6, comps=[sr("art/candy/arrow_down.svg", "Effects", 2), anim("pointer")])])])

stage_stands = obj("stage_stands", children=[obj("stands", children=stands)] + baskets + [display, popup,
                   obj("aud_intro", comps=[aud(S + "put_in_basket.ogg", play_on_awake=True)]), stand_pointer])

# ---------------------------------------------------------------- stage two: the bill machine
ST2 = "/stage_machine"
MP = ST2 + "/machine"
buttons = []
for kind in range(1, 9):
    buttons.append(obj("bt_%d" % kind, [0, -6 - kind], tag=str(kind), scale=0.5, comps=[
        sr(A + "button_%s.svg" % KINDS[kind - 1], "Front", 3, color=[1, 1, 1, 0.45]),
        {"type": "BoxCollider2D", "size": [1.9, 1.9]},
        {"type": "TapTrigger", "on_tap": [call(MP + "/bt_%d" % kind, "BtAction", "PlayAudioForThis")]},
        {"type": "BtAction", "SMC": ST2 + "/printer", "StickerAnim": ST2 + "/printer",
         "CrossAnimation": ST2 + "/machine_cross", "btSpawn": MP},
        {"type": "ScaleChange"}, anim("button")]))
machine = obj("machine", list(MACHINE), comps=[
    {"type": "BtSpawn", "vegBt": [MP + "/bt_%d" % k for k in range(1, 9)],
     "posOfBt": [MP + "/slot_%d" % i for i in range(1, 7)], "getTheValues": CTRL, "shuffleSlots": True,
     "As1": "/aud_beep", "AcBeep": S + "beep.ogg", "As2": "/aud_machine", "AcWrong": "audio/floor/wrong.ogg",
     "AcCorrect": [S + k + ".ogg" for k in KINDS]}],
    children=[obj("machine_art", [0, 0], scale=0.55, comps=[sr(A + "machine.svg", "Shelf", 1)])] +
             [obj("slot_%d" % (i + 1), list(p)) for i, p in enumerate(SLOTS)] + buttons)

stickers = []
bags = []
for kind in range(1, 9):
    bag = ST2 + "/bags/bag_%d" % kind
    sp = ST2 + "/stickers/sticker_%d" % kind
    stickers.append(obj("sticker_%d" % kind, list(PRINT_AT), active=False, scale=0.42, comps=[
        sr(A + "sticker_%s.svg" % KINDS[kind - 1], "Effects", 6),
        {"type": "BoxCollider2D", "size": [3.0, 2.2]},
        {"type": "StickerDrag", "Hand": ST2 + "/hand"},
        {"type": "StickerAutoMoveToPos", "speed": 9, "target": bag + "/sticker_spot", "tagName": kind,
         "BTC": ST2 + "/bags", "btpsawn": MP},
        {"type": "ChangeChildsParent", "parent": bag, "orphan": sp}]))
    bags.append(obj("bag_%d" % kind, list(BAG_OFF), scale=0.55 / BAG_ART, comps=[
        sr(A + "bag_%s.svg" % KINDS[kind - 1], "Goods", 1), aud(S + KINDS[kind - 1] + ".ogg"), anim("bag")],
        children=[obj("sticker_spot", [0, -0.7 * BAG_ART])]))

stage_machine = obj("stage_machine", active=False, children=[
    obj("scale", [BAG_AT[0], BAG_AT[1] - 1.25], scale=0.55, comps=[sr(A + "scale.svg", "Shelf", 1)]),
    obj("cart", [5.6, -3.05], scale=0.36, comps=[sr(A + "cart.svg", "Shelf", 1)]),
    machine,
    obj("machine_cross", [MACHINE[0], MACHINE[1] + 1.35], scale=0.9, comps=[sr("art/ui/cross.svg", "Effects", 5, color=[1, 1, 1, 0]), anim("cross")]),
    obj("printer", list(PRINT_AT), scale=0.42, comps=[
        sr(A + "paper.svg", "Effects", 4, color=[1, 1, 1, 0]), anim("printer"), aud(S + "print.ogg", play_on_awake=False),
        {"type": "StickerMiniController", "billObj": [ST2 + "/stickers/sticker_%d" % k for k in range(1, 9)], "Hand": ST2 + "/hand"},
        {"type": "AnimatorToDoAction"}, {"type": "SomeControllerScript"}]),
    obj("stickers", children=stickers),
    obj("bags", comps=[{"type": "BagToComeCt", "orderOfObject": CTRL,
                        "bagAnime": [ST2 + "/bags/bag_%d" % k for k in range(1, 9)],
                        "BtActionToDoSTuffAAAA": MP + "/bt_1", "As": "/aud_cheer_market",
                        # The party has just said well done: the last word is the claps, not a second praise.
                        "Ac": ["audio/checkout/claps.ogg"],
                        "partyEff": None, "ScaleChagnge": [MP + "/bt_%d" % k for k in range(1, 9)],
                        "DestroyD": [ST2 + "/hand"], "obj": "/loader_screen", "LevelName": "Veggis"}],
        children=bags),
    obj("hand", list(HAND_FROM), active=False, scale=0.7, comps=[
        sr("art/checkout/hand.svg", "Foreground", 9), anim("hand"),
        {"type": "ParameterResetHand", "Ac": S + "drag_sticker.ogg", "As": "/aud_hand"}]),
    obj("aud_press", comps=[aud(S + "press_button.ogg", play_on_awake=True)])])

# ---------------------------------------------------------------- the scene
objects = [
    {"name": "Main Camera", "template": "templates/department/camera.json",
     "set": {"CameraScript_ScreenRatio_Height": {"BG_as_Camera_Refrence": "/market_bg"}}},
    obj("market_bg", comps=[sr(A + "market_bg.svg", "Background", 0)]),
    obj("veg_ctrl", comps=[
        {"type": "SwitchObjectActive", "o1": ST1, "o2": ST2, "Change": True},
        {"type": "SpawnVegList", "noD": CTRL},
        {"type": "ControlVegan"}, {"type": "MasterControl"},
        {"type": "SpeedControl", "Speed": 30, "Multiplier": 1}]),
    obj("veg_sounds", comps=[{"type": "PlaySoundndMovVeg", "Ac": [S + k + ".ogg" for k in KINDS], "As": "/aud_kind",
                              "Basket": [ST1 + "/display/mini_%d" % k for k in range(1, 9)]}]),
    stage_stands,
    stage_machine,
    {"name": "list_board", "template": "templates/department/list_board_0.json"},
    {"name": "party", "template": "templates/department/party.json"},
    {"name": "loader_screen", "template": "templates/department/exit_loader.json"},
]
for name, clip in [("AudioSFXVegDrag", S + "drop.ogg"), ("aud_wrong", None), ("aud_ring", S + "ring.ogg"),
                   ("aud_kind", None), ("aud_beep", S + "beep.ogg"), ("aud_machine", None), ("aud_hand", None),
                   ("aud_cheer_market", None)]:
    objects.append(obj(name, comps=[aud(clip)]))

# every basket refills the stand its vegetable came from: the refiller is the stand's own
for b in baskets:
    b["components"][0].pop("clone")
objects.append(guidance(["/stage_stands/aud_intro", "/stage_machine/aud_press"], quiet=["/loader_screen"]))
write("scenes/Level_Veg.json", {"objects": objects})
print("market: wrote scenes/Level_Veg.json and anim/market_*.json")
