"""Writes the prize wheel scene (content/scenes/reward.json), the toy collection
(content/scenes/Reward_Collection.json) and their animator controllers
(content/anim/reward_*.json, and the chart's tap_wobble.json). Edit the layout here and run
it again."""
import math, os
from scene_objects import (obj, sr, sound, call, tap, button, anim, rect, image, text, track, state,
                           replay, music, tap_wobble, CONFETTI_COLOURS, TAP_WOBBLE, TAP_WOBBLE_CONTROLLER)
from scene_objects import write_content as write
from scene_objects import guidance

A = "art/rewards/"
S = "audio/reward/"
UNITS = 76.8  # interface units per world unit (canvas matched to height 768)


# The chart's toys, by toy number (the entry "T<n>"); the wheel's pool holds the same pictures.
TOYS = [f"art/toys/Toys Sprite_{k}.svg" for k in range(10, 21)] + [
    A + f"toys/{n}.svg" for n in ("toy_yoyo", "toy_boat", "toy_plane", "toy_dino", "toy_xylophone",
                                   "toy_top", "toy_puzzle")]
COUNT_LENGTH = 24  # longer than the highest toy number


def camera(bg):
    return obj("Main Camera", [0, 0, -10], tag="MainCamera", comps=[
        {"type": "Camera", "orthographic_size": 5, "background": "#ffe9f3"},
        {"type": "PhysicsRaycaster2D"},
        {"type": "CameraScript_ScreenRatio_Height", "BG_as_Camera_Refrence": "/" + bg}],
        children=[music("audio/music/rewards.ogg", "The rewards' quiet music loop.")])


def ui_at(world):
    return [world[0] * UNITS, world[1] * UNITS]


def canvas(order):
    return {"type": "Canvas", "reference_resolution": [1024, 768], "match": 1, "sorting_order": order}


def shade(alpha=0.55):
    return obj("shade", comment="Catches every tap behind the panel.",
               comps=[rect((0, 0), (0, 0), (0, 0), (1, 1)), image("art/rewards/white.svg", color=[0, 0, 0, alpha])])


# ============================================================== the prize wheel =========
WHEEL = (-2.7, -0.35)
WHEEL_SCALE = 0.92
SECTOR_R = 2.3
MACHINE = (4.3, -0.2)
MACHINE_S = 0.9
SLOT = (MACHINE[0], round(MACHINE[1] - 0.03 * MACHINE_S, 3))
TURN_AT = (MACHINE[0], MACHINE[1] - 1.45)
CARD_AT = (0, 0.2)

# toy1..toy6 in the order of the award table: clockwise from the top, so the toy a stop
# angle names is the one under the pointer.
sectors = []
for k in range(6):
    a = math.radians(k * 60)
    sectors.append(obj(f"sector_{k + 1}", [round(SECTOR_R * math.sin(a), 3), round(SECTOR_R * math.cos(a), 3)],
                       rotation=-k * 60, scale=0.95, comps=[sr(None, "Default", 3)]))

wheel_objects = [
    camera("reward_bg"),
    obj("reward_bg", comps=[sr(A + "reward_bg.svg", "Background", 0)]),
    obj("PlayerObjectCountDataSet", comment="The toy counts, so that a gift an earlier visit left uncounted is counted before this trip ends.",
        comps=[{"type": "Player", "myCountStat": {"count": [0] * COUNT_LENGTH}}]),
    obj("trip_reset", comment="The trip ends here, after payment and before the award: back from the collection a new trip starts with the cart choice.",
        comps=[{"type": "scr_clearPreaf"}]),
    obj("voice_card", comps=[sound(S + "tap_card.ogg", play_on_awake=True)]),
    obj("wheel", list(WHEEL), children=[
        obj("Circle", scale=WHEEL_SCALE, comment="Turns; its sectors turn with it.", children=[
            obj("wheel_pic", comps=[sr(A + "wheel.svg", "Default", 1)]),
            obj("Rewards", comment="The six sector pictures, filled from the pool.", children=sectors),
        ]),
        obj("hub", scale=WHEEL_SCALE, comps=[sr(A + "wheel_hub.svg", "Default", 5)]),
        obj("pointer", [0, round(3.5 * WHEEL_SCALE, 3)], scale=0.9, comps=[sr(A + "pointer.svg", "Default", 6)]),
    ]),
    obj("Rewards2", [0, -40], comment="The toy pool: hidden pictures, named P and the toy number as in the chart. Entry 0 is never drawn, so it is a plain cover.",
        children=[obj("P0", comps=[sr(A + "cover.svg", "Default", 0, enabled=False)])] + [
            obj(f"P{n}", comps=[sr(t, "Default", 0, enabled=False)]) for n, t in enumerate(TOYS, 1)]),
    obj("Toy", list(WHEEL), scale=1.6, comment="The won toy over the wheel; its OK leads to the collection.",
        comps=[sr(None, "Effects", 10), anim("anim/reward_toy.json")], children=[
            obj("toy_glow", [0, 0, 0.1], scale=0.9, comps=[sr(A + "glow.svg", "Effects", 9, enabled=False)]),
            obj("btn_ok", [0, -1.45], scale=0.6, active=False, comps=[
                sr(A + "ok_button.svg", "Effects", 11), {"type": "BoxCollider2D"}, {"type": "Insert_cardScript"},
                tap(call("/aud_tap", "AudioSource", "play"), call(".", "Insert_cardScript", "canvas"))]),
            obj("voice_won", comps=[sound(S + "won.ogg", play_on_awake=True, enabled=False)]),
        ]),
    obj("GiftFx", [WHEEL[0], WHEEL[1] + 1.0], comps=[{
        "type": "ParticleSystem", "sprite": "art/fx/confetti.svg", "colors": CONFETTI_COLOURS, "count": 70, "lifetime": 2.4, "speed": 8,
        "spread": 70, "direction": 90, "gravity": 6, "size": 1.1, "sorting_order": 30}]),
    obj("Clap", comps=[sound("audio/checkout/claps.ogg")]),
    obj("Drag", comps=[sound("audio/shelf/whoosh.ogg")]),
    obj("Bling", comps=[sound("audio/floor/menu_sparkle.ogg")]),
    obj("Fairy", comps=[sound("audio/shelf/star_fx.ogg")]),
    obj("Fairy2", comps=[sound("audio/checkout/card_in.ogg")]),
    obj("aud_spin", comps=[sound(S + "wheel_spin.ogg")]),
    obj("aud_tap", comps=[sound("audio/ui/tap.ogg")]),
    obj("machine", list(MACHINE), scale=MACHINE_S, comment="The prize machine: the card goes into its slot.", children=[
        obj("machine_pic", comps=[sr(A + "machine.svg", "Front", 5)]),
        obj("InsertCard", [0, 0.55], scale=0.5, active=False, comment="The card in the slot, half out, behind the machine's face.",
            comps=[sr(A + "card.svg", "Front", 4)]),
        obj("star_fx", [0, 1.1], scale=1.4, comment="Twinkles now and then, so the eye finds the machine the card goes into.",
            comps=[sr("art/fx/sparkle.svg", "Front", 6), anim("anim/reward_star_fx.json"),
                   {"type": "Starfx_Stop", "Star_Fx": "."},
                   {"type": "AnimationBlink", "anim": ".", "Anim_Name": "twinkle"}]),
    ]),
    obj("Particle System", [MACHINE[0], MACHINE[1] + 1.4], comps=[{
        "type": "ParticleSystem", "sprite": "art/fx/star.svg", "count": 30, "lifetime": 1.4, "speed": 4,
        "spread": 360, "size": 0.8, "sorting_order": 25}]),
    obj("ParticleInsert_Card", list(SLOT), comps=[{
        "type": "ParticleSystem", "sprite": "art/fx/sparkle.svg", "count": 24, "lifetime": 1.0, "speed": 3,
        "spread": 160, "direction": 90, "size": 0.7, "sorting_order": 25}]),
]

# The card: out of the envelope, up, into the machine's slot; then the dim panel goes and the
# turn button slides in.
CARD_UP = (0, 1.4)
CARD_SLOT = (SLOT[0], round(SLOT[1] + 0.5 * MACHINE_S, 3))
GREY = round(65 / 255, 4)
wheel_objects.append(obj("Panel_Reward", comment="The card panel: the dim screen, the envelope and the card the child taps.",
    comps=[{"type": "CardScript", "CardEnvlop": "./envelope", "Mask": "./envelope_front", "CardPanel": "./dim",
            "InsertCard": "/machine/InsertCard"},
           {"type": "Insert_cardScript", "CardPanel": "./dim"},
           anim("anim/reward_card.json")],
    children=[
        obj("dim", scale=[40, 20], active=False, comps=[sr(A + "white.svg", "Front", 0, color=[GREY, GREY, GREY, 0])]),
        obj("envelope", [0, -0.7], comps=[sr(A + "envelope.svg", "Front", 2)]),
        obj("card", list(CARD_AT), comps=[sr(A + "card.svg", "Front", 8), {"type": "BoxCollider2D"},
                                          tap(call("/Panel_Reward", "Animator", "play", "insert"))]),
        obj("envelope_front", [0, -1.12], comps=[sr(A + "envelope_front.svg", "Front", 9)]),
        obj("card_hand", [1.2, 1.2], rotation=150, scale=0.7, comps=[sr("art/checkout/hand.svg", "Front", 10),
                                                                      anim("anim/reward_hand.json")]),
    ]))
# A toy of the chart looks like something to touch: tapped, it wobbles and, once won, says its name.
write(TAP_WOBBLE, TAP_WOBBLE_CONTROLLER)
write("anim/reward_card.json", {"default_state": "show", "states": [
    state("show", [track("card", "position", [(0, list(CARD_AT)), (0.6, [0, 0.45]), (1.2, list(CARD_AT))]),
                   track("dim", "alpha", [(0, 200 / 255)], "SpriteRenderer")],
          [(0, "SelectedItem")], duration=1.2, loop=True),
    state("insert", [
        track("card_hand", "active", [(0, False)]),
        track("card", "enabled", [(0, False)], "TapTrigger"),
        track("card", "position", [(0, list(CARD_AT)), (0.6, list(CARD_UP)), (0.7, list(CARD_UP)), (1.4, list(CARD_SLOT))]),
        track("card", "scale", [(0, 1), (0.6, 1.2), (0.7, 1.2), (1.4, 0.45)]),
        track("card", "active", [(0, True), (1.45, False)]),
        track("dim", "alpha", [(0, 200 / 255), (2.0, 200 / 255), (2.4, 0)], "SpriteRenderer"),
    ], [(0, "btn_Blink"), (0.1, "CardTrans"), (0.7, "InsertTrans"), (1.45, "Card_Insert"), (1.6, "Particle"),
        (2.4, "Panel_Stop"), (2.6, "panelRemove")], duration=2.7),
]})
write("anim/reward_hand.json", {"states": [state("bob", [
    track("", "position", [(0, [1.2, 1.2]), (0.5, [0.95, 0.95]), (1.0, [1.2, 1.2])])], loop=True, duration=1.0)]})
write("anim/reward_star_fx.json", {"parameters": {"Effects": True}, "default_state": "twinkle", "states": [
    state("twinkle", [track("", "scale", [(0, 0.6), (0.4, 1.6), (0.8, 0.9), (1.2, 1.4)]),
                      track("", "rotation", [(0, 0), (1.2, 180)])], [(1.2, "StarFx_Flse")], duration=1.2),
    state("rest", [track("", "scale", [(0, 1.0)])]),
], "transitions": [{"from": "twinkle", "to": "rest"}]})
write("anim/reward_toy.json", {"parameters": {"Ok_Visible": False}, "default_state": "waiting", "states": [
    state("waiting", [track("btn_ok", "active", [(0, False)]), track("toy_glow", "enabled", [(0, False)], "SpriteRenderer")]),
    state("ok", [track("toy_glow", "enabled", [(0, True)], "SpriteRenderer"),
                 track("toy_glow", "rotation", [(0, 0), (6, 360)]),
                 track("btn_ok", "active", [(0, False), (0.3, True)]),
                 track("btn_ok", "scale", [(0.3, 0.5), (0.6, 0.65), (0.9, 0.6)]),
                 replay("voice_won", 0.1)], duration=6, loop=False),
], "transitions": [{"from": "waiting", "to": "ok", "when": {"Ok_Visible": True}},
                   {"from": "ok", "to": "waiting", "when": {"Ok_Visible": False}}]})

turn_in = ui_at(TURN_AT)
write("anim/reward_turn_button.json", {"parameters": {"Ok": False, "won": False}, "default_state": "wait", "states": [
    state("wait", [track("", "anchored_position", [(0, [1416.336, round(turn_in[1], 1)])], "UiRect")]),
    state("in", [track("", "anchored_position", [(0, [1416.336, round(turn_in[1], 1)]), (0.6, [round(turn_in[0], 1), round(turn_in[1], 1)])], "UiRect"),
                 replay("voice_spin", 0.6)], duration=0.7),
    state("pulse", [track("", "scale", [(0, 1), (0.45, 1.1), (0.9, 1)]), track("", "alpha", [(0, 1)], "Image")],
          duration=0.9, loop=True),
    # A toy is won: the OK is the next step, so the turn button stands still, smaller and paler.
    state("rest", [track("", "scale", [(0, 0.75)]), track("", "alpha", [(0, 0.55)], "Image")]),
], "transitions": [{"from": "wait", "to": "in", "when": {"Ok": True}}, {"from": "in", "to": "pulse"},
                   {"from": "pulse", "to": "rest", "when": {"won": True}},
                   {"from": "rest", "to": "pulse", "when": {"won": False}}]})

wheel_objects.append(obj("wheel_ui", comps=[canvas(5)], children=[
    obj("Turn Gacha Button", comment="Waits off the right edge until the card is in.",
        comps=[rect((1416.336, round(turn_in[1], 1)), (210, 210)), image(A + "turn_button.svg"),
               button(call("/aud_tap", "AudioSource", "play"), call("/wheel_ctrl", "WheelRespinAsk", "press")),
               {"type": "Insert_cardScript"}, anim("anim/reward_turn_button.json")],
        children=[obj("voice_spin", comps=[sound(S + "spin.ogg", play_on_awake=True, enabled=False)])]),
]))
# No coin counter: the turn costs nothing, and a number that never changes would mean nothing
# to a child.
wheel_objects.append(obj("wheel_ctrl", comps=[{
    "type": "FortuneWheelManager", "Circle": "/wheel/Circle", "TurnButton": "/wheel_ui/Turn Gacha Button",
    **{f"toy{k}": f"/wheel/Circle/Rewards/sector_{k}" for k in range(1, 7)}},
    {"type": "WheelRespinAsk", "wheel": "/wheel_ctrl", "toy": "/Toy", "askPanel": "/pnl_respin",
     "askToy": "/pnl_respin/card/toy_pic", "spinSound": "/aud_spin",
     "buttonAnimator": "/wheel_ui/Turn Gacha Button"}]))
# Another turn would give up the toy just won: asked with its picture, keep it (the green
# tick under it) or turn again (the turn button's own picture).
wheel_objects.append(obj("pnl_respin", active=False, comment="Asks before another turn replaces the toy just won.",
    comps=[canvas(30), sound(S + "keep_or_spin.ogg")], children=[
        shade(0.45),
        obj("card", comps=[rect((0, 0), (700, 520)), image(A + "wheel_panel.svg")], children=[
            obj("toy_pic", comps=[rect((-150, 10), (250, 250)), image(None, False)]),
            obj("btn_keep", comps=[rect((-150, -170), (150, 150)), image(A + "ok_button.svg"),
                                   button(call("/aud_tap", "AudioSource", "play"), call("/wheel_ctrl", "WheelRespinAsk", "keep"))]),
            obj("btn_spin", comps=[rect((170, -40), (220, 220)), image(A + "turn_button.svg"),
                                   button(call("/aud_tap", "AudioSource", "play"), call("/wheel_ctrl", "WheelRespinAsk", "spinAgain"))]),
        ])]))
wheel_objects.append(guidance(["/voice_card", "/wheel_ui/Turn Gacha Button/voice_spin", "/Toy/voice_won", "/pnl_respin"]))
write("scenes/reward.json", {"objects": wheel_objects})


# ============================================================== the toy collection ======
CHART_SCALE = 0.01
REGIONS = [(1117, [[1, 2, 3], [4, 5, 6]]), (405, [[7, 8, 9, 10], [11, 12, 13]]), (-295, [[14, 15, 16], [17, 18]])]
# Panel units from a region's centre: near enough that the pages above and below stay off
# the screen instead of showing cut at its edges, and the page buttons below the lower row.
ROW_DY = [100, -100]
COL_DX = 290
BOX = 0.75  # a toy's cubby and picture, in world units per unit of their art
TALL = {"Toys Sprite_18", "Toys Sprite_19"}  # 220 px high: shrunk to stay under the cover
TOUCH = 1.9  # a toy's touch square, in units of its picture: most of its cubby, for a narrow toy too


def toy_entry(n, at):
    fit = 160 / 220 if os.path.splitext(os.path.basename(TOYS[n - 1]))[0] in TALL else 1
    plate = obj(f"plate_{n}", [at[0], at[1]], scale=BOX / CHART_SCALE, comps=[sr(A + "cubby.svg", "Default", 1)])
    entry = obj(f"T{n}", [at[0], round(at[1] + 25 * BOX, 3)], scale=round(BOX * fit / CHART_SCALE, 3), comps=[
        sr(TOYS[n - 1], "Default", 2), {"type": "scr_loadStar"}] + tap_wobble(
            call("/aud_tap", "AudioSource", "play"), call("/toy_name_voice", "ToyNameVoice", "say_card", f"T{n}"),
            size=(TOUCH / fit, TOUCH / fit)),
        children=[
        obj("D", scale=round(1 / fit, 3), comps=[sr(A + "cover.svg", "Default", 3)])] + [
        obj(f"s{k + 1}", [round((k - 1) * 0.6 / fit, 3), round(-1.17 / fit, 3)], scale=round(0.95 / fit, 3),
            comps=[sr(A + "star.svg", "Default", 4, enabled=False)])
        for k in range(3)])
    return [plate, entry]


chart_children = []
for centre, rows in REGIONS:
    for dy, row in zip(ROW_DY, rows):
        for i, n in enumerate(row):
            x = (i - (len(row) - 1) / 2) * COL_DX
            chart_children += toy_entry(n, (round(x, 3), centre + dy))

gate = obj("ParentGateway_Canvas", template="templates/parental_gate.json",
           comment="The parental gate before the store's rating page.",
           set={"Parentalgate": {"rateScr": "/RateBox"}})


def panel(name, order, comps, voice, children, comment, picture="panel.svg"):
    return obj(name, active=False, comment=comment, comps=[canvas(order)] + comps + [sound(voice, play_on_awake=True)],
               children=[shade(), obj("card", comps=[rect((0, 0), (700, 520)), image(A + picture)], children=children)])


collection = [
    camera("toy_room"),
    obj("toy_room", comps=[sr(A + "toy_room.svg", "Background", 0)]),
    obj("voice_toys", comps=[sound(S + "toy_box.ogg", play_on_awake=True)]),
    obj("chart", scale=CHART_SCALE, comment="The toy chart in panel units (a hundredth of a world unit).", children=[
        obj("PanelToy", [0, -1117], comps=[{"type": "Chart_Scrol_scr"}], children=chart_children)]),
    obj("gift", [0, 0.3], scale=2.0, comment="The won toy, flown into its place in the chart.",
        comps=[sr(None, "Effects", 5), {"type": "scr_giftAssign", "speed": 2.5}],
        children=[obj("gift_glow", [0, 0, 0.1], scale=0.7, comps=[sr(A + "glow.svg", "Effects", 4)])]),
    obj("prt", comps=[{"type": "ParticleSystem", "sprite": "art/fx/star.svg", "count": 40, "lifetime": 1.3, "speed": 4,
                       "spread": 360, "size": 0.9, "sorting_order": 30}]),
    obj("Drag", comps=[sound("audio/shelf/whoosh.ogg")]),
    obj("ParticleSnd", comps=[sound(S + "new_toy.ogg")]),
    obj("toy_name_voice", comment="Says the won toy's name as it flies in.",
        comps=[sound(None), {"type": "ToyNameVoice", "delay": 1.5}]),
    obj("aud_tap", comps=[sound("audio/ui/tap.ogg")]),
    obj("PlayerObjectCountDataSet", comment="The toy counts of Player.dat; longer than the highest toy number.",
        comps=[{"type": "Player", "myCountStat": {"count": [0] * COUNT_LENGTH}}]),
    obj("chart_ui", comps=[canvas(5)], children=[
        obj("btn_back", comps=[rect((80, -80), (130, 130), (0, 1)), image(A + "back_button.svg"),
                               button(call("/aud_tap", "AudioSource", "play"), call("/gift", "scr_giftAssign", "btn_back"))]),
    ] + [obj(f"btn_toys_{k + 1}", comps=[rect(((k - 1) * 150, 70), (110, 110), (0.5, 0)), image(A + f"index_{k + 1}.svg"),
                                          button(call("/aud_tap", "AudioSource", "play"),
                                                 call("/chart/PanelToy", "Chart_Scrol_scr", "btn_Toy", float(h)))])
         for k, h in enumerate([-1117, -405, 295])]),
    panel("pnl_SpinAgain", 30, [{"type": "scr_SpinPanal"}], S + "spin_again.ogg", [
        obj("btn_spinAgain", comps=[rect((0, -20), (260, 260)), image(A + "spin_again.svg"),
                                    button(call("/aud_tap", "AudioSource", "play"),
                                           call("/pnl_SpinAgain", "scr_SpinPanal", "btn_spinAgain"))]),
        obj("btn_close", comps=[rect((310, 220), (110, 110)), image("art/ui/close_button.svg"),
                                button(call("/aud_tap", "AudioSource", "play"), call("/pnl_SpinAgain", "scr_SpinPanal", "btn_close"))]),
    ], "One more free turn of the wheel, once a trip; shown after the gift has landed.", "wheel_panel.svg"),
    panel("RateBox", 30, [{"type": "ratebox", "ParentGateway_Canvas": "/ParentGateway_Canvas",
                           "rateButton": "/RateBox/card/btn_rate"}], S + "go_shop.ogg", [
        obj("btn_later", comps=[rect((-110, -20), (260, 260)), image(A + "later_button.svg"),
                                button(call("/aud_tap", "AudioSource", "play"), call("/RateBox", "ratebox", "ClickLater"))]),
        obj("btn_rate", comps=[rect((200, -40), (170, 170)), image(A + "rate_button.svg"),
                               button(call("/aud_tap", "AudioSource", "play"), call("/RateBox", "ratebox", "Ratenow"))]),
    ], "The way back to the store; the star (behind the gate, hidden while no rating link is set) is for grown-ups."),
    gate,
    obj("self_ads", comps=[{"type": "selfAds", "URLs": [], "parentAd": "/self_ads_panel"}],
        comment="The maker's own links: none are set, so the panel never shows."),
    panel("self_ads_panel", 35, [], "audio/title/gate_ask.ogg", [
        obj("btn_link_0", comps=[rect((0, -20), (200, 200)), image(A + "rate_button.svg"),
                                 button(call("/self_ads", "selfAds", "gotURL", 0))]),
        obj("btn_close", comps=[rect((310, 220), (110, 110)), image("art/ui/close_button.svg"),
                                button(call("/aud_tap", "AudioSource", "play"), call("/self_ads", "selfAds", "btn_close"))]),
    ], "Hidden while no link is set."),
]
collection.append(guidance(["/voice_toys", "/pnl_SpinAgain", "/RateBox"]))
write("scenes/Reward_Collection.json", {"objects": collection})
