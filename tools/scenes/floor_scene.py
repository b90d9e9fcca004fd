"""Writes the store floor scene (content/scenes/Cart_Selection+MainLevel.json) and its
animator controllers (content/anim/floor_*.json). Edit the layout here and run it again."""
import json, os, sys
from scene_objects import obj, sr, music, anchored as rect, ui_picture
from scene_objects import guidance
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
G = -3.5  # ground line

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from departments import departments, entry_name  # noqa: E402

DEPTS = departments()
DOOR_X0, DOOR_DX, DOOR_S = 6.5, 4.5, 0.78

def img(sprite, raycast=True, **kw):
    return ui_picture(sprite, raycast, **kw)

def play(path):
    return {"target": path, "component": "AudioSource", "operation": "play"}

objects = []

objects.append(obj("level_ctrl", comment="The trip controller: the first one lives on through the trip; copies that later loads bring remove themselves.",
                   comps=[{"type": "scr_level_ctrl"}]))
objects.append(obj("reloader", comment="Before the camera, so the camera's first look already finds a restored cart.",
                   comps=[{"type": "scr_reloader"}]))
objects.append(obj("Main Camera", [0, 0, -10], tag="MainCamera", comps=[
    {"type": "Camera", "orthographic_size": 5, "background": "#3a3550"},
    {"type": "PhysicsRaycaster2D"},
    {"type": "Cam_Follow", "playerTank1": "/Player_Trolly", "playerTank2": "/Player_HandBasket_0", "P1": "/Player_Trolly"},
    # The aisle's wall is as high as the view on every screen shape.
    {"type": "CameraScript_ScreenRatio_Height", "BG_as_Camera_Refrence": "/aisle/wall_00", "cover_wide_screens": False},
]))

# --- the aisle: wall, floor, shelves between doors --------------------------------------
aisle = []
for i, x in enumerate(range(-20, 80, 10)):
    aisle.append(obj(f"wall_{i:02d}", [x, 0], comps=[sr("art/floor/aisle_wall.svg", "Background", 0), {"type": "BoxCollider2D"}]))
    aisle.append(obj(f"tiles_{i:02d}", [x, -5], comps=[sr("art/floor/floor_tiles.svg", "Background", 1), {"type": "BoxCollider2D"}]))
door_xs = [DOOR_X0 + DOOR_DX * k for k in range(10)]
for k in range(9):
    gx = (door_xs[k] + door_xs[k + 1]) / 2
    aisle.append(obj(f"shelf_{k:02d}", [gx, G + 1.48 * 0.26], scale=0.26,
                     comps=[sr("art/floor/shelf_prop.svg", "Default", 0)]))
aisle.append(obj("shelf_09", [-8.6, G + 1.48 * 0.5], scale=0.5, comps=[sr("art/floor/shelf_prop.svg", "Default", 0)]))
aisle.append(obj("shelf_10", [56.6, G + 1.48 * 0.5], scale=0.5, comps=[sr("art/floor/shelf_prop.svg", "Default", 0)]))
objects.append(obj("aisle", comment="Wall and floor tiles repeat along the whole aisle; low shelves stand between the shops. A tap on the bare wall or floor answers with a soft tap.",
                   comps=[{"type": "TapTrigger", "on_tap": [play("/aud_floorTap")]}], children=aisle))

# --- the entrance -----------------------------------------------------------------------
FS = 0.5
FX = 0.5
FY = G + 3.5 * FS
objects.append(obj("entrance", children=[
    obj("store_front", [FX, FY], scale=FS, comps=[sr("art/floor/store_front.svg", "Background", 2)]),
    obj("DoorA", [FX - 1.5 * FS, FY - 0.25 * FS], scale=FS, comps=[
        sr("art/floor/DoorA.svg", "Background", 3),
        {"type": "AudioSource", "clip": "audio/floor/door_open.ogg"},
        {"type": "Animator", "controller": "anim/floor_entrance_a.json"},
        {"type": "Door_Sound"}]),
    obj("DoorB", [FX + 1.5 * FS, FY - 0.25 * FS], scale=FS, comps=[
        sr("art/floor/DoorB.svg", "Background", 3),
        {"type": "AudioSource", "clip": "audio/floor/door_bell.ogg"},
        {"type": "Animator", "controller": "anim/floor_entrance_b.json"},
        {"type": "Door_Sound"}]),
]))
objects.append(obj("Front_Player", [FX, G + 2.16 * 0.8], scale=0.8,
                   comment="The child at the door, waving; its animation lights the cart buttons and asks for a cart.",
                   comps=[
    sr("art/floor/front_player.svg", "Cart", 0),
    {"type": "AudioSource", "clip": "audio/floor/pick_cart.ogg"},
    {"type": "Animator", "controller": "anim/floor_front_player.json"},
    {"type": "BasketAnimation", "Basket_G1": "/HUD/Cart_1/glow", "Basket_G2": "/HUD/Cart_2/glow",
     "Help": "/Front_Player", "Bskt_G1": "/HUD/Cart_1/glow", "Bskt_G2": "/HUD/Cart_2/glow"},
]))

# --- loader screens ---------------------------------------------------------------------
loaders = []
def loader_screen(name, bg):
    return obj(name, active=False, comps=[
        {"type": "Canvas", "reference_resolution": [1024, 768], "match": 0.5, "sorting_order": 100},
        {"type": "LoadingScriptController", "slide": f"/{name}/bar_back/bar_fill", "chl": 2, "flag": 1},
        {"type": "AudioSource", "clip": "audio/loader/loading.ogg", "play_on_awake": True},
    ], children=[
        obj("LoaderBg", comps=[rect((0, 0), (1, 1), size=(0, 0)), img(bg, True)]),
        obj("bar_back", comps=[rect((0.19, 0.1), (0.81, 0.18), size=(0, 0)), img("art/loader/bar_back.svg", False)],
            children=[obj("bar_fill", comps=[rect((0, 0), (1, 1), size=(0, 0)),
                                             img("art/loader/bar_fill.svg", False, fill_method="horizontal",
                                                 fill_origin=0, fill_amount=0)])]),
    ])

# --- doors ------------------------------------------------------------------------------
doors = []
CS = 0.75
doors.append(obj("bill cabin", [-5, G + 3.0 * CS], scale=CS,
                 comment="The checkout. Opens by itself once the whole list is in the cart; the billing walk ends at x = 0. Tapped before then, it rattles and says how many shops are left.",
                 comps=[
    sr("art/floor/checkout_door.svg", "Default", 1),
    {"type": "BoxCollider2D"},
    {"type": "TapTrigger", "on_tap": [{"target": "/bill cabin", "component": "scr_gotoBilling", "operation": "fn_door_tap"}]},
    {"type": "AudioSource", "clip": "audio/floor/checkout.ogg"},
    {"type": "Animator", "controller": "anim/floor_door.json"},
    {"type": "scr_gotoBilling", "levelToLoad": 12, "loadingBg": "art/loader/loader_bg_checkout.svg"},
    {"type": "ChangeLoad_____BLAAAA", "LD": "/loader_bill cabin", "oho": "/loader_bill cabin"},
], children=[obj("panel", [0, -1.10], comps=[sr("art/floor/door_panel.svg", "Default", 2)])]))
loaders.append(loader_screen("loader_bill cabin", "art/loader/loader_bg_checkout.svg"))

for dept, x in zip(DEPTS, door_xs):
    level, key, index = dept["level"], dept["key"], dept["build_index"]
    lname = f"loader_{key}"
    doors.append(obj(level, [x, G + 2.75 * DOOR_S], scale=DOOR_S, comps=[
        sr(dept["door"], "Default", 1),
        {"type": "BoxCollider2D"},
        {"type": "TapTrigger", "on_tap": [{"target": f"/{level}", "component": "scr_level_select", "operation": "fn_level_click"}]},
        {"type": "Animator", "controller": "anim/floor_door.json"},
        {"type": "AudioSource", "clip": "audio/floor/door_open.ogg"},
        {"type": "scr_level_select", "levelToLoad": index, "loadingBg": dept["loader"], "animName": "opening"},
        {"type": "ChangeLoad_____BLAAAA", "LD": f"/{lname}", "oho": f"/{lname}"},
    ], children=[obj("panel", [0, -0.85], comps=[sr("art/floor/door_panel.svg", "Default", 2)])]))
    loaders.append(loader_screen(lname, dept["loader"]))

doors.append(obj("gift_door", [52, G + 2.75 * DOOR_S], scale=DOOR_S,
                 comment="A visit to the toy chart in the middle of a trip.", comps=[
    sr("art/floor/gift_door.svg", "Default", 1),
    {"type": "BoxCollider2D"},
    {"type": "AudioSource", "clip": "audio/floor/gift.ogg"},
    {"type": "scr_gotoGift"},
    {"type": "TapTrigger", "on_tap": [play("/gift_door"),
                                      {"target": "/gift_door", "component": "scr_gotoGift", "operation": "fn_gotoGift"}]},
], children=[obj("panel", [0, -0.85], comps=[sr("art/floor/door_panel.svg", "Default", 2)])]))
objects.extend(doors)

# --- carts ------------------------------------------------------------------------------
# Goods arrive at the size their department gives (a toy at 2, about 3 units wide); the slot
# scales them down to sit in the basket. The drop height is in the slot's own units.
SLOT_SCALE = 0.35

def slot(name, pos, drop):
    return obj(name, pos, scale=SLOT_SCALE, children=[obj("item", [0, round(drop / SLOT_SCALE, 3)], comps=[
        sr(None, "Cart", 2),
        {"type": "scr_item_fall"},
        {"type": "ParticleSystem", "sprite": "art/fx/sparkle.svg", "color": "#ffe45c", "count": 12, "lifetime": 0.6,
         "speed": 2.5, "size": 0.35, "gravity": 3, "sorting_order": 5},
        {"type": "AudioSource", "clip": "audio/floor/item_fall.ogg"},
    ])])

# Six departments can bring a dozen goods: past the three places on the rim they heap up in
# layers, each nestled half a place over and a little higher, so every good still shows.
CART_LAYERS = 4

def slots(xs, rim_y, layer_dy):
    out = []
    half = (xs[1] - xs[0]) / 2
    for layer in range(CART_LAYERS):
        for k, x in enumerate(xs):
            shift = half if layer % 2 else 0
            out.append(slot(f"slot_{len(out) + 1}", [round(x + shift, 3), round(rim_y + layer * layer_dy, 3)],
                            round(3.0 + 0.4 * k, 3)))
    return out

def cart(name, controller, parts, comment):
    return obj(name, [0, G], active=False, comment=comment, comps=[
        {"type": "Animator", "controller": controller},
        {"type": "AudioSource", "clip": "audio/floor/hi.ogg"},
        {"type": "scr_char_movement"},
        {"type": "Camera_Touch"},
        {"type": "scr_idelHai"},
        {"type": "scr_cart_item"},
        {"type": "RollingSound", "sound": f"/{name}/walk_sound"},
    ], children=[obj("body", scale=0.8, children=parts),
                 obj("walk_sound", comps=[{"type": "AudioSource", "clip": "audio/floor/walk.ogg", "loop": True, "volume": 0.6}])])

SH = -0.3
kid = lambda kx: [
    obj("kid_body", [kx, 1.86], comps=[sr("art/floor/kid_body.svg", "Cart", 0)]),
    obj("eyes_closed", [kx + 0.36, 2.94], comps=[sr("art/floor/kid_eyes_closed.svg", "Cart", 1), {"type": "EyeBlinking"}]),
]
tx, ty = 1.13 + SH, 1.47
trolley_parts = kid(-1.13 + SH) + [
    obj("trolley", [tx, ty], children=[
        *slots([-0.47, 0.25, 0.97], 0.76, 0.30),
        obj("trolley_pic", comps=[sr("art/floor/trolley.svg", "Cart", 3)]),
        obj("wheel_rear", [-0.73, -1.25], comps=[sr("art/floor/wheel.svg", "Cart", 4)]),
        obj("wheel_front", [0.97, -1.25], comps=[sr("art/floor/wheel.svg", "Cart", 4)]),
    ]),
    obj("arm_pivot", [-1.09 + SH, 2.08], rotation=-3, children=[
        obj("kid_arm", [0.40, 0], comps=[sr("art/floor/kid_arm.svg", "Cart", 5)])]),
]
bx, by = 0.38, 0.96
basket_parts = kid(-0.38) + [
    obj("basket", [bx, by], children=[
        *slots([-0.42, 0, 0.42], 0.72, 0.25),
        obj("basket_pic", comps=[sr("art/floor/hand_basket.svg", "Cart", 3)]),
    ]),
    obj("arm_pivot", [-0.34, 2.08], rotation=-30, children=[
        obj("kid_arm", [0.40, 0], comps=[sr("art/floor/kid_arm.svg", "Cart", 5)])]),
]
objects.append(cart("Player_Trolly", "anim/floor_trolley.json", trolley_parts,
                    "The trolley cart; shown once the child picks it (or on a return)."))
objects.append(cart("Player_HandBasket_0", "anim/floor_basket.json", basket_parts,
                    "The hand basket cart; shown once the child picks it (or on a return)."))

# --- the tablet -------------------------------------------------------------------------
places = [(-2.35, 0.90), (0, 0.90), (2.35, 0.90), (-2.35, -1.50), (0, -1.50), (2.35, -1.50)]
objects.append(obj("tab_bg", [0, 0], scale=[30, 8], comment="Darkens the floor behind the open tablet.",
                   comps=[sr("art/ui/tab_bg.svg", "Effects", 0, color=[1, 1, 1, 0.62], enabled=False)]))
objects.append(obj("tab", [0, 0.2], scale=[0, 0, 1], comps=[
    {"type": "scr_tab", "enabled": False},
    {"type": "Animator", "controller": "anim/floor_tab.json"},
    {"type": "AudioSource", "clip": "audio/floor/tablet.ogg"},
], children=[obj("tablet_frame", scale=2.8, comps=[sr("art/ui/tablet_frame.svg", "Effects", 10)], children=
    [obj(f"place_{i + 1}", list(p), scale=0.84, comps=[sr(None, "Effects", 11)]) for i, p in enumerate(places)] +
    [obj("tab_done", [3.55, 2.45], active=False, comps=[sr("art/ui/tick.svg", "Effects", 12)])])]))

# --- department entries (data: far below the floor, never seen) ---------------------------
entries = []
for k, dept in enumerate(DEPTS):
    first, *others = dept["pictures"]
    entries.append(obj(entry_name(dept["level"]), [k * 3, 0], comps=[
        {"type": "BoxCollider2D", "size": [1, 1]},
        sr(first)],
        children=[obj("alt" if i == 0 else f"alt_{i + 1}", comps=[sr(p)]) for i, p in enumerate(others)]))
objects.append(obj("lvl_sprites", [0, -60], comment="One entry per department: its pictures for the tablet and the menu. Kept far below the floor, active, so the draw sees them.",
                   children=entries))

# --- sounds -----------------------------------------------------------------------------
for n, clip in [("aud_btnPress", "btn_press"), ("aud_wrong", "wrong"), ("aud_already_have", "already_have"), ("aud_mng", "mng")]:
    objects.append(obj(n, comps=[{"type": "AudioSource", "clip": f"audio/floor/{clip}.ogg"}]))
objects.append(music("audio/music/floor.ogg", "The floor's quiet music loop."))
objects.append(obj("aud_floorTap", comps=[{"type": "AudioSource", "clip": "audio/ui/tap.ogg"}]))
for n in range(1, 7):
    objects.append(obj(f"aud_left_{n}", comps=[{"type": "AudioSource", "clip": f"audio/floor/left_{n}.ogg"}]))

# --- interface: cart choice and arrows ----------------------------------------------------
def choice(name, sprite, cart_name, other):
    path = f"/HUD/{name}"
    return obj(name, comps=[
        rect((0.5, 0), (0.5, 0), pos=(-250 if name == "Cart_1" else 250, 190), size=(230, 230)),
        img(sprite),
        {"type": "ObjectSwitch"},
        {"type": "Button", "on_click": [
            play("/aud_btnPress"),
            {"target": "/Front_Player", "component": "BasketAnimation", "operation": "fn_mng"},
            {"target": path, "component": "ObjectSwitch", "operation": "activate", "argument": f"/{cart_name}"},
            {"target": path, "component": "ObjectSwitch", "operation": "deactivate", "argument": "/Front_Player"},
            {"target": path, "component": "ObjectSwitch", "operation": "deactivate", "argument": f"/HUD/{other}"},
            {"target": path, "component": "ObjectSwitch", "operation": "deactivate", "argument": path},
        ]},
    ], children=[obj("glow", active=False, comps=[
        rect((1, 1), (1, 1), pos=(-30, -30), size=(80, 80)),
        img("art/fx/star.svg", False, color="#ffd83a"),
        {"type": "Animator", "controller": "anim/floor_glow.json", "enabled": False}])])

def arrow(name, sprite, op, right):
    walk = [{"target": f"/{c}", "component": "scr_char_movement", "operation": op}
            for c in ("Player_Trolly", "Player_HandBasket_0")]
    return obj(name, active=False, comps=[
        rect((1, 0) if right else (0, 0), (1, 0) if right else (0, 0), pos=(-24, 24) if right else (24, 24),
             size=(150, 150), pivot=(1, 0) if right else (0, 0)),
        img(sprite),
        {"type": "Button", "on_click": [play("/aud_btnPress")] + walk},
    ])

def home_button():
    """The way back to the title: held 1.5 s by a grown-up; a child's tap does nothing."""
    path = "/HUD/btn_home"
    return obj("btn_home", comment="A grown-up's press-and-hold back to the title; the ring fills while it is held.", comps=[
        rect((0, 1), (0, 1), pos=(20, -20), size=(104, 104), pivot=(0, 1)),
        img("art/ui/home_button.svg"),
        {"type": "PressRelease",
         "on_press": [{"target": path, "component": "HoldToConfirm", "operation": "begin"}],
         "on_release": [{"target": path, "component": "HoldToConfirm", "operation": "cancel"}]},
        {"type": "HoldToConfirm", "holdSeconds": 1.5, "ring": f"{path}/ring",
         "on_held": [play("/aud_btnPress"),
                     {"target": path, "component": "sceneShopping", "operation": "GotoSceneString", "argument": "0_PlayGameScene"}]},
        {"type": "sceneShopping"},
    ], children=[obj("ring", comps=[rect((0, 0), (1, 1), size=(0, 0)),
                                    img("art/ui/hold_ring.svg", False, fill_method="radial360", fill_origin=2)])])

objects.append(obj("HUD", comps=[{"type": "Canvas", "reference_resolution": [1024, 768], "match": 1, "sorting_order": 10}],
                   children=[choice("Cart_1", "art/ui/choice_trolley.svg", "Player_Trolly", "Cart_2"),
                             choice("Cart_2", "art/ui/choice_basket.svg", "Player_HandBasket_0", "Cart_1"),
                             arrow("Button_L", "art/ui/arrow_left.svg", "btn_left", False),
                             arrow("Button_R", "art/ui/arrow_right.svg", "btn_right", True),
                             home_button()]))

# --- interface: the menu list -----------------------------------------------------------
ML = "/MenuCanvas/menu_list"
entries_ui = []
for i in range(6):
    ep = f"{ML}/content/entry_{i + 1}"
    entries_ui.append(obj(f"entry_{i + 1}", comps=[
        rect((0.5, 1), (0.5, 1), pos=(0, -90 - 128 * i), size=(118, 118), pivot=(0.5, 1)),
        img("art/ui/pop_2.svg"),
        {"type": "Button", "on_click": [{"target": ML, "component": "scr_menu_list", "operation": "fn_menu_click", "argument": ep}]},
    ], children=[obj("pic", comps=[rect((0, 0), (1, 1), size=(-26, -26)), img(None, False)])]))

def scroll_tab(name, sprite, op, top):
    return obj(name, comps=[
        rect((0.5, 1) if top else (0.5, 0), (0.5, 1) if top else (0.5, 0), pos=(0, 0),
             size=(150, 82), pivot=(0.5, 1) if top else (0.5, 0)),
        img(sprite),
        {"type": "PressRelease",
         "on_press": [{"target": ML, "component": "scr_menu_list", "operation": op}],
         "on_release": [{"target": ML, "component": "scr_menu_list", "operation": "btn_scrollReset"}]},
    ])

objects.append(obj("MenuCanvas", comps=[{"type": "Canvas", "reference_resolution": [1024, 768], "match": 1, "sorting_order": 5}],
                   children=[obj("menu_list", comment="The whole panel scrolls its entries under the two scroll tabs, so hiding it hides everything of the list.",
                       comps=[
                           rect((1, 1), (1, 1), pos=(-10, -10), size=(150, 560), pivot=(1, 1)),
                           img("art/ui/menu_panel.svg"),
                           {"type": "ScrollView", "content": f"{ML}/content"},
                           {"type": "scr_menu_list"},
                           {"type": "ParticleSystem", "sprite": "art/fx/star.svg", "color": "#fff176", "count": 24,
                            "lifetime": 0.9, "speed": 4, "size": 0.5, "gravity": 2, "sorting_order": 20},
                           {"type": "AudioSource", "clip": "audio/floor/menu_sparkle.ogg"},
                       ], children=[
                           obj("content", comps=[rect((0, 1), (1, 1), size=(0, 180 + 128 * 6), pivot=(0.5, 1))],
                               children=entries_ui),
                           scroll_tab("btn_scrollUp", "art/ui/scroll_up.svg", "btn_scrollUp", True),
                           scroll_tab("btn_scrollDown", "art/ui/scroll_down.svg", "btn_scrollDown", False),
                       ])]))
objects.extend(loaders)
objects.append(obj("aud_find_shop", comps=[{"type": "AudioSource", "clip": "audio/floor/find_shop.ogg"}]))
objects.append(guidance(["/Front_Player", "/aud_find_shop", "/bill cabin"], quiet=["/" + l["name"] for l in loaders]))

with open(f"{ROOT}/scenes/Cart_Selection+MainLevel.json", "w") as f:
    json.dump({"objects": objects}, f, indent=1)
    f.write("\n")

# --- animator controllers ---------------------------------------------------------------
def write_anim(name, data):
    with open(f"{ROOT}/anim/{name}.json", "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")

def k(t, v): return {"time": t, "value": v}

def cart_anim(arm_rest, extra_walk, extra_idle):
    return {
        "parameters": {"TouchMoved": False, "hai": False},
        "default_state": "idle",
        "states": [
            {"name": "idle", "duration": 1, "loop": True, "tracks": [
                {"target": "body/arm_pivot", "property": "rotation", "keys": [k(0, arm_rest)]},
                {"target": "body", "property": "position", "keys": [k(0, [0, 0])]}] + extra_idle},
            {"name": "walk", "duration": 0.4, "loop": True, "tracks": [
                {"target": "body/arm_pivot", "property": "rotation", "keys": [k(0, arm_rest)]},
                {"target": "body", "property": "position", "keys": [k(0, [0, 0]), k(0.2, [0, 0.07]), k(0.4, [0, 0])]}] + extra_walk},
            {"name": "hai", "duration": 0.8, "loop": True, "tracks": [
                {"target": "body/arm_pivot", "property": "rotation",
                 "keys": [k(0, arm_rest), k(0.2, 75), k(0.4, 45), k(0.6, 75), k(0.8, arm_rest)]},
                {"target": "body", "property": "position", "keys": [k(0, [0, 0])]}] + extra_idle},
        ],
        "transitions": [
            {"from": "any", "to": "walk", "when": {"TouchMoved": True}},
            {"from": "walk", "to": "idle", "when": {"TouchMoved": False}},
            {"from": "idle", "to": "hai", "when": {"hai": True}},
            {"from": "hai", "to": "idle", "when": {"hai": False}},
        ],
    }

wheels = [{"target": f"body/trolley/{w}", "property": "rotation", "keys": [k(0, 0), k(0.4, -360)]}
          for w in ("wheel_rear", "wheel_front")]
wheels_still = [{"target": f"body/trolley/{w}", "property": "rotation", "keys": [k(0, 0)]} for w in ("wheel_rear", "wheel_front")]
write_anim("floor_trolley", cart_anim(-3, wheels, wheels_still))
swing = [{"target": "body/basket", "property": "rotation", "keys": [k(0, 0), k(0.1, 6), k(0.3, -6), k(0.4, 0)]}]
still = [{"target": "body/basket", "property": "rotation", "keys": [k(0, 0)]}]
write_anim("floor_basket", cart_anim(-30, swing, still))

def entrance(x_closed, x_open, y):
    return {"default_state": "closed", "states": [
        {"name": "closed", "duration": 0.8, "tracks": [{"property": "position", "keys": [k(0, [x_closed, y])]}]},
        {"name": "open", "duration": 1.0, "tracks": [{"property": "position", "keys": [k(0, [x_closed, y]), k(1.0, [x_open, y])]}],
         "events": [{"time": 0, "operation": "openDoor"}]}],
        "transitions": [{"from": "closed", "to": "open"}]}
dy = FY - 0.25 * FS
write_anim("floor_entrance_a", entrance(FX - 1.5 * FS, FX - 1.5 * FS - 3.0 * FS, dy))
write_anim("floor_entrance_b", entrance(FX + 1.5 * FS, FX + 1.5 * FS + 3.0 * FS, dy))

write_anim("floor_front_player", {"default_state": "greet", "states": [
    {"name": "greet", "duration": 2.0, "tracks": [{"property": "rotation", "keys": [k(0, 0)]}],
     "events": [{"time": 1.6, "operation": "Basket_Animation"}, {"time": 1.8, "operation": "Adio_Help"}]},
    {"name": "wave", "duration": 1.6, "loop": True, "tracks": [
        {"property": "rotation", "keys": [k(0, 0), k(0.4, 4), k(1.2, -4), k(1.6, 0)]}]}],
    "transitions": [{"from": "greet", "to": "wave"}]})

write_anim("floor_door", {"default_state": "closed", "states": [
    {"name": "closed", "duration": 0.1, "tracks": [
        {"target": "panel", "property": "position", "keys": [k(0, [0, -0.85])]},
        {"target": "panel", "property": "alpha", "keys": [k(0, 1)]}]},
    {"name": "opening", "duration": 0.6, "tracks": [
        {"target": "panel", "property": "position", "keys": [k(0, [0, -0.85]), k(0.6, [0, 0.9])]},
        {"target": "panel", "property": "alpha", "keys": [k(0, 1), k(0.6, 0)]}]},
    # A door that will not open yet rattles, so the child sees it is shut, not broken.
    {"name": "locked", "duration": 0.6, "tracks": [
        {"property": "rotation", "keys": [k(0, 0), k(0.1, -4), k(0.2, 4), k(0.3, -4), k(0.4, 4), k(0.5, -2), k(0.6, 0)]}]}],
    "transitions": [{"from": "locked", "to": "closed"}]})

write_anim("floor_tab", {"parameters": {"finish": False}, "default_state": "list", "states": [
    {"name": "list", "duration": 0.1, "tracks": [{"target": "tablet_frame/tab_done", "property": "active", "keys": [k(0, False)]}]},
    {"name": "done", "duration": 0.1, "tracks": [{"target": "tablet_frame/tab_done", "property": "active", "keys": [k(0, True)]}]}],
    "transitions": [{"from": "list", "to": "done", "when": {"finish": True}}]})

write_anim("floor_glow", {"default_state": "pulse", "states": [
    {"name": "pulse", "duration": 0.9, "loop": True, "tracks": [
        {"property": "scale", "keys": [k(0, 0.8), k(0.45, 1.25), k(0.9, 0.8)]},
        {"property": "rotation", "keys": [k(0, 0), k(0.9, 40)]}]}]})
print("ok")
