"""Writes the checkout scene (content/scenes/Level_Billing.json) and its animator controllers
(content/anim/checkout_*.json). Edit the layout here and run it again."""
from scene_objects import track, state, replay, CONFETTI_COLOURS, music, sound, anim, sr, text
from scene_objects import write_content as write
from scene_objects import guidance
A = "art/checkout/"
S = "audio/checkout/"


def obj(name, pos=None, comps=None, children=None, **kw):
    o = {"name": name}
    if pos is not None: o["position"] = [round(v, 3) for v in pos]
    o.update(kw)
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o


def tap(target, component, operation):
    return {"type": "TapTrigger", "on_tap": [{"target": target, "component": component, "operation": operation}]}


# --- places (world units; the camera shows 10 units of height, 13.3 of width on a tablet) ----
CART = (-3.9, -2.35)
GOODS_SCALE = 0.5            # the goods holder in the cart; the slots' own scale is 0.8 x size
SCANNER = (1.6, -0.62)
REGISTER = (5.2, 1.3)      # right of the terminal, so the receipt and its coupon stay clear
MACHINE, MACHINE_S = (2.6, -1.2), 0.9
PAY_FROM = 14                # the payment group waits this far to the right
PRIZE = (-3.0, 0.6)
UNITS = 76.8                 # interface units per world unit (canvas matched to height 768)

# Twelve slots in four rows of three cells stacked up from the trolley's rim, as wide as the
# trolley, filled from the bottom row: the cart shrinks a good larger than a cell to fit it,
# so no good covers another and each is one clear tap (a trip brings ten goods at most).
CELL = 1.3                   # world units: a good's longest side at the counter (94 px of 720)
TICK = 0.95                  # world units: the scanned tick, whatever the good's size
PITCH = CELL + 0.05
ROWS = [0.85 + r * PITCH for r in range(4)]
COLS = [-0.95 + c * PITCH for c in range(3)]
slot_places = [(x, y) for y in ROWS for x in COLS]


def to_goods(world):
    return [round((world[0] - CART[0]) / GOODS_SCALE, 3), round((world[1] - CART[1]) / GOODS_SCALE, 3)]


# the scan: up to the scanner, across its beam (light on, light off with the beep and the
# price), and back to the cart with a tick
OVER_IN = (SCANNER[0] - 1.0, SCANNER[1] + 0.9)
OVER_OUT = (SCANNER[0] + 1.0, SCANNER[1] + 0.9)
for k, place in enumerate(slot_places):
    home = [round(place[0] / GOODS_SCALE, 3), round(place[1] / GOODS_SCALE, 3)]
    write(f"anim/checkout_scan_{k + 1:02d}.json", {"states": [state("scan", [
        track("", "position", [(0, home), (0.5, to_goods(OVER_IN)), (0.95, to_goods(OVER_OUT)),
                               (1.5, home)]),
        track("tick", "enabled", [(0, False), (1.5, True)], "SpriteRenderer"),
    ], [(0, "fn_disablePRC"), (0.55, "fn_togleLit"), (0.95, "fn_togleLit"), (0.95, "fn_cash"),
        (1.55, "fn_checkIfFinish")], duration=1.6)]})


def slot(k, place):
    return obj(f"item_{k + 1}", [round(place[0] / GOODS_SCALE, 3), round(place[1] / GOODS_SCALE, 3)],
               comps=[sr(None, "Front", 2 + k // 4),
                      sound(None),
                      anim(f"anim/checkout_scan_{k + 1:02d}.json", enabled=False),
                      {"type": "scr_itemMove"},
                      tap(".", "scr_itemMove", "fn_addItem")],
               children=[obj("tick", [0.55, 0.5],
                             comps=[sr("art/ui/tick.svg", "Front", 6, enabled=False)])])


objects = []
objects.append(obj("Main Camera", [0, 0, -10], tag="MainCamera", comps=[
    {"type": "Camera", "orthographic_size": 5, "background": "#ffe3a8"},
    {"type": "PhysicsRaycaster2D"},
    {"type": "CameraScript_ScreenRatio_Height", "BG_as_Camera_Refrence": "/checkout_bg"},
]))
objects.append(obj("checkout_bg", comps=[sr(A + "checkout_bg.svg", "Background", 0)]))
objects.append(music("audio/music/checkout.ogg", "The checkout's quiet music loop."))
objects.append(obj("voice_scan", comment="Says what to do as the counter opens.",
                   comps=[sound(S + "scan_all.ogg", play_on_awake=True)]))

# --- the counter ------------------------------------------------------------------------
objects.append(obj("scanner", list(SCANNER), comps=[sr(A + "scanner.svg", "Default", 2)], children=[
    obj("LightMask", [0, 1.35], scale=[2.4, 2.7], comment="Keeps the beam to the space over the glass.",
        comps=[{"type": "SpriteMask", "sprite": A + "mask_box.svg"}]),
    obj("Light", [0, 1.35], comment="Under the goods, so the good being scanned shows through it.",
        comps=[sr(A + "scan_light.svg", "Front", 1, enabled=False, mask_interaction="inside")]),
]))
objects.append(obj("register", list(REGISTER), comps=[sr(A + "register.svg", "Default", 3)]))
objects.append(obj("aud_sensor", comps=[sound(S + "beep.ogg")]))

trolley = obj("trolley", comps=[], children=[
    obj("trolley_pic", scale=1.3, comps=[sr("art/floor/trolley.svg", "Cart", 3)], children=[
        obj("wheel_rear", [-0.73, -1.25], comps=[sr("art/floor/wheel.svg", "Cart", 4)]),
        obj("wheel_front", [0.97, -1.25], comps=[sr("art/floor/wheel.svg", "Cart", 4)]),
    ])])
basket = obj("basket", [0.35, -0.05], active=False, comment="Shown instead of the trolley when the child shopped with the hand basket.",
             scale=2.4, comps=[sr("art/floor/hand_basket.svg", "Cart", 3)])
objects.append(obj("Cart", list(CART), comment="The cart at the counter; its empty renderers are the goods slots.",
                   comps=[{"type": "scr_toCart", "slotSize": CELL, "tickSize": TICK}, sound("audio/floor/walk.ogg", loop=True)],
                   children=[trolley, basket,
                             obj("goods", scale=GOODS_SCALE, children=[slot(k, p) for k, p in enumerate(slot_places)])]))

objects.append(obj("black bg", [0, 0], scale=[60, 30], comment="Dims the counter behind the cart while the hand shows.",
                   comps=[sr("art/shelf/bg_black.svg", "Shelf", 0, color=[1, 1, 1, 0.55])]))
HAND_AT = (CART[0] + 0.6, 1.75)
objects.append(obj("cartHand", list(HAND_AT), rotation=180, scale=0.7, comps=[
    sr(A + "hand.svg", "Effects", 5), {"type": "scr_cartHand"}, anim("anim/checkout_cart_hand.json")]))
write("anim/checkout_cart_hand.json", {"states": [state("bob", [
    track("", "position", [(0, list(HAND_AT)), (0.5, [HAND_AT[0], HAND_AT[1] + 0.35]), (1.0, list(HAND_AT))])], loop=True)]})


# --- the payment ------------------------------------------------------------------------
def m_local(px_, py_):
    """A point of the terminal's picture (420 x 700 px) in its own units."""
    return [round((px_ - 210) / 100, 3), round((350 - py_) / 100, 3)]


def m_world(local):
    return [round(MACHINE[0] + MACHINE_S * local[0], 3), round(MACHINE[1] + MACHINE_S * local[1], 3)]


# From the lit key's centre to the hand's centre: the hand points up from below with its tip
# (the top of the picture, about 0.75 units above its centre) on the lit key itself, a little
# right of its middle, as a finger pressing it; a tip on the key's edge reads as the key below.
HAND_FROM_KEY = [0.15, -0.8]
KEY_COLS = [110, 210, 310]
KEY_ROWS = [300, 400, 500, 600]
key_places = [m_local(KEY_COLS[(n - 1) % 3], KEY_ROWS[(n - 1) // 3]) for n in range(1, 10)]
key_places.append(m_local(210, 600))   # 0, under 8
OK_AT = m_local(310, 600)
CARD_FROM = [-3.1, 0.6]
CARD_SLOT = m_local(115, 0)
RECEIPT_SLOT = m_local(305, 0)
RECEIPT_IN = [RECEIPT_SLOT[0], round(RECEIPT_SLOT[1] - 1.7, 3)]
RECEIPT_OUT = [RECEIPT_SLOT[0], round(RECEIPT_SLOT[1] + 0.75, 3)]
SCREEN_AT = m_local(210, 135)

key_objects = []
for n in range(10):
    name = f"key_{(n + 1) % 10}"
    key_objects.append(obj(name, key_places[n], comps=[
        sr(A + f"key_{(n + 1) % 10}.svg", "Front", 12),
        {"type": "BoxCollider2D"},
        {"type": "CorrectPinEnter", "sfxClip": S + "key.ogg", "vocalClip": S + f"key_{(n + 1) % 10}.ogg"},
        anim("anim/checkout_key.json"),
        tap(".", "CorrectPinEnter", "AcceptThisPin"),
    ], children=[obj("glow", comps=[sr(A + "key_glow.svg", "Front", 11, enabled=False)])]))

write("anim/checkout_key.json", {"default_state": "idle", "states": [
    state("idle", [track("glow", "enabled", [(0, False)], "SpriteRenderer"), track("", "scale", [(0, 1)])]),
    state("waiting", [track("glow", "enabled", [(0, True)], "SpriteRenderer"),
                      track("", "scale", [(0, 1), (0.35, 1.15), (0.7, 1)])], duration=0.7, loop=True),
]})

machine = obj("card_machine", MACHINE, scale=MACHINE_S, comment="The card terminal and its PIN pad: one animator carries the payment.", comps=[
    {"type": "PinCodeSettingUp", "pinNumber": [f"./key_{(n + 1) % 10}" for n in range(10)], "Hand1": "/SomethingToAn/Hand1",
     "pinBoxes": [f"./pin_boxes/pin_box_{k}" for k in range(4)], "handFromKey": HAND_FROM_KEY},
    anim("anim/checkout_machine.json"),
    sound(S + "thank_you.ogg"),
    {"type": "PlaySound", "As": "./voice", "Ac": S + "press_keys.ogg", "Ac2": S + "tap_green.ogg"},
], children=[
    obj("machine_pic", comps=[sr(A + "card_machine.svg", "Front", 10)]),
    obj("screen", SCREEN_AT, comps=[sr(A + "screen_card.svg", "Front", 11)]),
    obj("pin_boxes", SCREEN_AT, active=False, comment="The screen's four boxes: each key pressed fills one with a dot.",
        children=[obj(f"pin_box_{k}", [round((61 + 58 * k - 148) / 100, 3), 0], children=[
            obj("dot", comps=[sr(A + "pin_dot.svg", "Front", 12, enabled=False)])]) for k in range(4)]),
    *key_objects,
    obj("ok_button", OK_AT, active=False, comps=[
        sr(A + "ok_button.svg", "Front", 12), {"type": "BoxCollider2D"},
        tap("/SomethingToAn/card_machine/card", "TouchAndContinueAn", "PlayAnimation")]),
    obj("card", CARD_FROM, comment="Drawn behind the terminal, so it slides out of sight into the slot.", comps=[
        sr(A + "card.svg", "Front", 9), {"type": "BoxCollider2D"},
        {"type": "TouchAndContinueAn", "An": "/SomethingToAn/card_machine", "Hand1": "/SomethingToAn/Hand1"},
        tap(".", "TouchAndContinueAn", "PlayAnimation"),
        sound(S + "card_in.ogg", play_on_awake=True, enabled=False)]),
    obj("bill mask", [RECEIPT_SLOT[0], RECEIPT_SLOT[1] + 2.0], scale=[1.8, 4.0],
        comment="Hides the receipt until it comes out of the printer slot.",
        comps=[{"type": "SpriteMask", "sprite": A + "mask_box.svg"}]),
    obj("receipt", RECEIPT_IN, comps=[sr(A + "receipt.svg", "Front", 9, mask_interaction="inside")]),
    obj("printer", comps=[sound(S + "printer.ogg", play_on_awake=True, enabled=False)]),
    obj("voice", comment="The terminal's spoken steps: its animation asks PlaySound for each.", comps=[sound(None)]),
])

write("anim/checkout_machine.json", {"default_state": "idle", "states": [
    state("idle", [track("screen", "alpha", [(0, 1), (0.6, 0.55), (1.2, 1)])], duration=1.2, loop=True),
    state("3", [
        track("screen", "alpha", [(0, 1)]),
        track("card", "enabled", [(0, False)], "TapTrigger"),
        track("card", "position", [(0, CARD_FROM), (0.45, [CARD_SLOT[0], CARD_SLOT[1] + 1.3]),
                                   (0.6, [CARD_SLOT[0], CARD_SLOT[1] + 1.3]), (0.95, [CARD_SLOT[0], CARD_SLOT[1] - 1.2])]),
        track("card", "rotation", [(0, 0), (0.45, 90)]),
        replay("card", 0.6),
        track("screen", "sprite", [(0, A + "screen_card.svg"), (0.95, A + "screen_pin.svg")]),
        track("pin_boxes", "active", [(0, False), (0.95, True)]),
    ], [(1.0, "EnterTheNextPin"), (1.0, "ActivateHandAn1"), (1.0, "PlayVoice")], duration=1.1),
    # The green button comes back only once the terminal takes taps again (its lock is 1.4 s
    # from the tap, 0.3 s of which pass before this state starts).
    state("2", [
        track("screen", "sprite", [(0, A + "screen_ok.svg")]),
        track("pin_boxes", "active", [(0, False)]),
        track("ok_button", "active", [(0, False), (1.15, True)]),
    ], [(1.15, "ActivateHandAn2"), (1.15, "PlayVoice2")], duration=1.2),
    state("1", [
        track("ok_button", "active", [(0, False)]),
        replay("printer", 0.2),
        track("receipt", "position", [(0, RECEIPT_IN), (0.2, RECEIPT_IN), (1.4, RECEIPT_OUT)]),
    ], [(0.1, "fn_thankYou"), (1.6, "fn_shiver")], duration=1.7),
    # Paid: the prize ticket comes out by itself once the receipt has shivered, with no
    # further button to find.
    state("anim_mgsShiver", [
        track("receipt", "rotation", [(0, 0), (0.1, 7), (0.2, -7), (0.3, 5), (0.4, -5), (0.5, 0)]),
    ], [(0.6, "btn_cupen")], duration=0.7),
    state("done"),
], "transitions": [{"from": "anim_mgsShiver", "to": "done"}]})
write("anim/checkout_pulse.json", {"states": [
    state("pulse", [track("", "scale", [(0, 1), (0.4, 1.12), (0.8, 1)])], duration=0.8, loop=True)]})

card_world = m_world(CARD_FROM)
ok_world = m_world(OK_AT)
HAND_CARD = [card_world[0], card_world[1] + 1.6]
HAND_OK = [ok_world[0] + 1.5, ok_world[1]]
# The hand's picture bobs along its finger inside the hand; the hand itself stands at the card,
# at the key the pad lights (the pad puts it there: state "1" leaves its place alone) or at
# the green button.
BOB = track("pic", "position", [(0, [0, 0]), (0.5, [0, -0.35]), (1, [0, 0])])
write("anim/checkout_hand1.json", {"default_state": "card", "states": [
    state("card", [track("", "position", [(0, HAND_CARD)]), track("", "rotation", [(0, 180)]), BOB], loop=True),
    state("1", [track("", "rotation", [(0, 0)]), BOB], loop=True),
    state("2", [track("", "position", [(0, HAND_OK)]), track("", "rotation", [(0, 90)]), BOB], loop=True),
]})

objects.append(obj("SomethingToAn", [PAY_FROM, 0], comment="The payment: waits off to the right until the counter is done, then slides in.",
                   comps=[anim("anim/checkout_payment.json", enabled=False)],
                   children=[machine, obj("Hand1", HAND_CARD, rotation=180, scale=0.7, comps=[anim("anim/checkout_hand1.json")],
                                          children=[obj("pic", comps=[sr(A + "hand.svg", "Effects", 5)])]),
                       obj("voice_card", comps=[sound(S + "tap_card.ogg", play_on_awake=True, enabled=False)])]))
write("anim/checkout_payment.json", {"states": [state("come_in", [
    track("", "position", [(0, [PAY_FROM, 0]), (1.2, [0, 0])]),
    replay("voice_card", 1.2)], duration=1.3)]})

objects.append(obj("SFX_1", comps=[sound(S + "key.ogg")]))
objects.append(obj("SFX VOCAL", comps=[sound(S + "key_1.ogg")]))
totals = [15, 35, 45, 50, 65, 75, 90, 95, 105, 125, 140, 145]
objects.append(obj("aud_total", comment="Says the total when the last good is scanned.", comps=[
    sound(None), {"type": "TotalVoice", "amounts": totals, "clips": [S + f"total_{t}.ogg" for t in totals],
                  "fallback": "audio/floor/checkout.ogg"}]))

# --- the prize ticket and the way on ----------------------------------------------------
objects.append(obj("cupMask", list(PRIZE), comment="The prize ticket, revealed through its window once paid.", comps=[
    {"type": "SpriteMask", "sprite": A + "mask_prize.svg", "enabled": False},
    anim("anim/checkout_cup.json", enabled=False),
    sound(None),
    # (the ticket's picture is the first child: the reveal shows the first picture it finds)
    # The reveal's sounds in turn (the ticket rising, then its sparkle), and at its end the
    # glow comes on behind the ticket while the finished receipt goes.
    {"type": "StarFXSound", "audioClip": ["audio/shelf/whoosh.ogg", "audio/shelf/star_fx.ogg"],
     "gogogo": "/cupMask/prize_glow", "nogo": ["/SomethingToAn/card_machine/receipt"]},
], children=[obj("prize_pic", [0, -4.4], comps=[sr(A + "prize.svg", "Effects", 20, enabled=False, mask_interaction="inside")]),
             obj("prize_glow", [0, 0, 0.1], scale=1.5, active=False,
                 comps=[sr("art/rewards/glow.svg", "Effects", 19)])]))
write("anim/checkout_cup.json", {"states": [state("reveal", [
    track("prize_pic", "position", [(0, [0, -4.4]), (0.8, [0, 0])]),
    track("prize_pic", "rotation", [(0, -90), (0.8, 0), (1.6, 360)]),
    track("prize_pic", "scale", [(0.8, 1), (1.2, 1.1), (1.6, 1)])],
    [(0, "PlayAudio"), (0.8, "PlayAudio"), (1.6, "SetThisStuffActive")], duration=1.6)]})
objects.append(obj("prt_sys", [PRIZE[0], PRIZE[1] - 1.5], comps=[{
    "type": "ParticleSystem", "sprite": "art/fx/confetti.svg",
    "colors": CONFETTI_COLOURS, "count": 60, "lifetime": 2.2, "speed": 9,
    "spread": 50, "direction": 90, "gravity": 6, "size": 1.2, "sorting_order": 20}]))
objects.append(obj("aud_clap", comps=[sound(S + "claps.ogg")]))
objects.append(obj("spin_offer", comment="Every trip pays once: its free spin-again offer opens here.",
                   comps=[{"type": "SpinAd"}]))


# --- interface: the totals, the good's price and the terminal's word ----------------------
def rect(pos, size, anchor=(0.5, 0.5)):
    return {"type": "UiRect", "anchor_min": list(anchor), "anchor_max": list(anchor),
            "anchored_position": [round(v, 1) for v in pos], "size": list(size)}


def ui_at(world):
    return [world[0] * UNITS, world[1] * UNITS]


objects.append(obj("counter_ui", comps=[{"type": "Canvas", "reference_resolution": [1024, 768], "match": 1, "sorting_order": 5}], children=[
    obj("cash", comps=[rect(ui_at((REGISTER[0], REGISTER[1] + 1.26)), (150, 70)), text("$ 0", 44, "#1f5c3a")]),
    obj("txt_price", comps=[rect(ui_at((REGISTER[0], REGISTER[1] + 0.2)), (110, 34)), text("", 30, "#6a3a00")]),
    obj("total_panel", comps=[rect((0, -62), (300, 100), (0.5, 1)), {"type": "Image", "sprite": A + "total_panel.svg", "raycast_target": False}],
        children=[obj("txt_cash", comps=[rect((40, 0), (200, 80)), text("$ 0", 56, "#3a2a1a")])]),
    obj("txt_paid", comps=[rect(ui_at((m_world(SCREEN_AT)[0] + 0.5, m_world(SCREEN_AT)[1])), (170, 70)), text("", 46, "#1f7a3a")]),
]))

objects.append(obj("loader_screen", template="templates/loader_screen.json",
                   comment="The way on to the prize wheel; the last button's wait shows it.",
                   set={"LoadingScriptController": {"flag": 0, "chl": 13}}))

M = "/SomethingToAn/card_machine"
objects.append(guidance(["/voice_scan", "/SomethingToAn/voice_card", M + "/voice"], quiet=["/loader_screen"]))
write("scenes/Level_Billing.json", {"objects": objects})
