"""Writes the fast-food kitchen scene (content/scenes/Level_Food.json) and its animator
controllers (content/anim/kitchen_*.json and the props' tap_wobble.json). Edit the layout
here and run it again."""
import os
from scene_objects import CONFETTI_COLOURS, TAP_WOBBLE, TAP_WOBBLE_CONTROLLER, sound, sr, obj, call, alpha_key, ui_picture
from scene_objects import controller as anim, anchored as rect, write_content as write, tap_wobble
from scene_objects import guidance

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
A = "art/kitchen/"
S = "audio/kitchen/"
DISH = (1.2, -2.7)           # where the dish stands on the counter
# Within x -3.15 to 6.2, the sausage's wide box included: a 4:3 screen shows x -6.7 to 6.7 and
# its list board reaches x -3.2. Low enough that the recipe panel, which slides in over the
# top, covers none.
TRAYS = [(-1.9, 2.45), (0.35, 2.45), (2.7, 2.45), (5.05, 2.45), (-1.9, 0.7), (2.7, 0.7), (5.05, 0.7)]
TRAY_SCALE = [0.48, 0.77]
LAYER_STEP = 0.4            # height of one sandwich layer

# dish: key, mode, base sprite, hint tab name, groups (piece sprite, layer sprite, voice)
SANDWICH = ("sandwich", 1, "board.svg", "HintTabSandwich", [
    ("bread_slice", "on_bread", "bread"), ("lettuce", "on_lettuce", "lettuce"), ("tomato", "on_tomato", "tomato"),
    ("cheese", "on_cheese", "cheese"), ("ham", "on_ham", "ham"), ("cucumber", "on_cucumber", "cucumber"),
    ("egg", "on_egg", "egg")])
HOTDOG = ("hotdog", 2, "plate.svg", "HintTabHotDog", [
    ("sausage", "on_sausage", "sausage"), ("ketchup", "on_ketchup", "ketchup")])
PIZZA = ("pizza", 3, "pizza_base.svg", "HintTabPizza", [
    ("cheese", "on_pizza_cheese", "cheese"), ("tomato", "on_pizza_tomato", "tomato"),
    ("mushroom", "on_pizza_mushroom", "mushroom"), ("olive", "on_pizza_olive", "olive"),
    ("pepper", "on_pizza_pepper", "pepper"), ("basil", "on_pizza_basil", "basil")])
DISHES = [SANDWICH, HOTDOG, PIZZA]


def img(sprite, raycast=False, **kw):
    return ui_picture(sprite, raycast, **kw)


# ---------------------------------------------------------------- animator controllers
write("anim/kitchen_place.json", {
    "comment": "A food layer on the dish: hidden until its piece is dropped; then it lands.",
    "default_state": "hidden",
    "states": [{"name": "hidden", "duration": 0.1,
                "tracks": [{"component": "SpriteRenderer", "property": "color", "keys": [alpha_key(0, 0)]}]}] + [
        {"name": m, "duration": 0.35,
         "tracks": [{"component": "SpriteRenderer", "property": "color", "keys": [alpha_key(0, 0), alpha_key(0.1, 1)]},
                    {"property": "scale", "keys": [{"time": 0, "value": 1.35}, {"time": 0.2, "value": 0.92},
                                                   {"time": 0.35, "value": 1}]}]} for m in ("1", "2", "3")]})

ARROW_AT = (1.0, 0.3)       # over the top right corner of a tray, pointing down into it
write("anim/kitchen_arrow.json", {
    "comment": "The arrow on the tray whose turn it is bobs into it.",
    "default_state": "bob",
    "states": [{"name": "bob", "duration": 0.8, "loop": True,
                "tracks": [{"property": "position", "keys": [{"time": 0, "value": list(ARROW_AT)},
                                                             {"time": 0.4, "value": [ARROW_AT[0] - 0.12, ARROW_AT[1] - 0.12]},
                                                             {"time": 0.8, "value": list(ARROW_AT)}]}]}]})

write("anim/kitchen_wiggle.json", {
    "comment": "An ingredient group's hint: a little wiggle when it is its turn.",
    "default_state": "idle",
    "states": [{"name": "idle", "duration": 0.1},
               {"name": "x", "duration": 0.8,
                "tracks": [{"property": "rotation", "keys": [
                    {"time": 0, "value": 0}, {"time": 0.1, "value": 6}, {"time": 0.3, "value": -6},
                    {"time": 0.5, "value": 5}, {"time": 0.7, "value": -3}, {"time": 0.8, "value": 0}]},
                    {"property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.4, "value": 1.12},
                                                   {"time": 0.8, "value": 1}]}]}],
    "transitions": [{"from": "x", "to": "idle"}]})


def top_bread_anim(top_y):
    write("anim/kitchen_top_bread.json", {
        "comment": "The sandwich's top bread drops on the stack; its end finishes the sandwich.",
        "default_state": "hidden",
        "states": [{"name": "hidden", "duration": 0.1,
                    "tracks": [{"component": "SpriteRenderer", "property": "color", "keys": [alpha_key(0, 0)]}]},
                   {"name": "BFI", "duration": 1.0,
                    "tracks": [{"component": "SpriteRenderer", "property": "color", "keys": [alpha_key(0, 0), alpha_key(0.15, 1)]},
                               {"property": "position", "keys": [{"time": 0, "value": [DISH[0], top_y + 3]},
                                                                 {"time": 0.55, "value": [DISH[0], top_y]},
                                                                 {"time": 0.7, "value": [DISH[0], top_y + 0.25]},
                                                                 {"time": 0.85, "value": [DISH[0], top_y]}]}],
                    "events": [{"time": 1.0, "operation": "GetNextState_FrSand"}]}]})


# A slim strip at the very top, clear of the first row of trays below it.
PANEL_OUT, PANEL_IN, PANEL_SIZE = [0, 160], [0, -8], (840, 104)
write("anim/kitchen_hint_panel.json", {
    "comment": "The recipe panel slides down from the top while In is set, and back up.",
    "parameters": {"In": False}, "default_state": "out",
    "states": [{"name": "out", "duration": 0.1, "tracks": [{"component": "UiRect", "property": "anchored_position", "keys": [{"time": 0, "value": PANEL_OUT}]}]},
               {"name": "coming_in", "duration": 0.4, "tracks": [{"component": "UiRect", "property": "anchored_position", "keys": [{"time": 0, "value": PANEL_OUT}, {"time": 0.4, "value": PANEL_IN}]}]},
               {"name": "in", "duration": 0.1, "tracks": [{"component": "UiRect", "property": "anchored_position", "keys": [{"time": 0, "value": PANEL_IN}]}]},
               {"name": "going_out", "duration": 0.4, "tracks": [{"component": "UiRect", "property": "anchored_position", "keys": [{"time": 0, "value": PANEL_IN}, {"time": 0.4, "value": PANEL_OUT}]}]}],
    "transitions": [{"from": "out", "to": "coming_in", "when": {"In": True}},
                    {"from": "coming_in", "to": "in"},
                    {"from": "in", "to": "going_out", "when": {"In": False}},
                    {"from": "going_out", "to": "out"}]})

write("anim/kitchen_hint_button.json", {
    "comment": "The hint button: still, or a shake to be noticed.",
    "default_state": "idle",
    "states": [{"name": "idle", "duration": 0.1, "tracks": [{"component": "UiRect", "property": "size", "keys": [{"time": 0, "value": [150, 150]}]}]},
               {"name": "Bt", "duration": 0.9, "tracks": [{"component": "UiRect", "property": "size", "keys": [
                   {"time": 0, "value": [150, 150]}, {"time": 0.2, "value": [190, 190]}, {"time": 0.4, "value": [140, 140]},
                   {"time": 0.6, "value": [178, 178]}, {"time": 0.9, "value": [150, 150]}]}]}],
    "transitions": [{"from": "Bt", "to": "idle"}]})

CAM_TO = [DISH[0], 0]  # a pan to the dish; lower would show below the backdrop
write("anim/kitchen_camera.json", {
    "comment": "The kitchen camera's completion: closer to the dish, light, steam, the pack; then the finished dish is shown and the counter is cleared.",
    "parameters": {"Phase2": False}, "default_state": "idle",
    "states": [{"name": "idle", "duration": 0.1},
               {"name": "1", "duration": 3.2,
                "tracks": [{"property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.8, "value": CAM_TO}]}],
                "events": [{"time": 0.3, "operation": "OverOn"}, {"time": 1.0, "operation": "Food_Steam"},
                           {"time": 2.4, "operation": "Food_Pack"}]},
               {"name": "phase2", "duration": 0.6,
                "tracks": [{"property": "position", "keys": [{"time": 0, "value": CAM_TO}, {"time": 0.6, "value": [0, 0]}]},
                           {"target": "complete_stage", "property": "active", "keys": [{"time": 0, "value": False}, {"time": 0.5, "value": True}]}],
                "events": [{"time": 0.45, "operation": "Deactive"}]}],
    "transitions": [{"from": "any", "to": "phase2", "when": {"Phase2": True}}]})

write("anim/kitchen_light.json", {
    "comment": "The light over the finished dish.",
    "default_state": "off",
    "states": [{"name": "off", "duration": 0.1, "tracks": [{"component": "SpriteRenderer", "property": "color", "keys": [alpha_key(0, 0)]}]},
               {"name": "1", "duration": 0.6, "tracks": [{"component": "SpriteRenderer", "property": "color", "keys": [alpha_key(0, 0), alpha_key(0.6, 0.85)]}]}]})

write("anim/kitchen_appear.json", {
    "comment": "Steam and the pack: they grow into place when shown, and put themselves on the next layer up.",
    "default_state": "appear",
    "states": [{"name": "appear", "duration": 0.5,
                "tracks": [{"property": "scale", "keys": [{"time": 0, "value": 0.2}, {"time": 0.3, "value": 0.95}, {"time": 0.5, "value": 0.85}]}],
                "events": [{"time": 0, "operation": "IncereamentLayer"}, {"time": 0, "operation": "SetTheLayer"}]}]})

write("anim/kitchen_stage.json", {
    "comment": "The completion stage shows the packed dish of the mode (states 1, 2, 3) with stars, a compliment, the party and the way out.",
    "default_state": "idle",
    "states": [{"name": "idle", "duration": 0.1}] + [
        {"name": str(m), "duration": 2.6,
         "tracks": [{"target": "show_" + key, "property": "active", "keys": [{"time": 0, "value": True}]},
                    {"target": "show_" + key, "property": "scale", "keys": [{"time": 0, "value": 0.5}, {"time": 0.4, "value": 1.9}, {"time": 0.6, "value": 1.7}]}],
         "events": [{"time": 0.3, "operation": "PlayStarFx1"}, {"time": 0.5, "operation": "_PlayComplimentVoice"},
                    {"time": 0.8, "operation": "PlayStarFx2"}, {"time": 1.8, "operation": "_TurnPartyEffOn"},
                    {"time": 2.4, "operation": "StartExitStage"}]}
        for key, m, *_ in DISHES]})

write("anim/kitchen_star.json", {
    "comment": "A star that bursts once around the finished dish.",
    "default_state": "idle",
    "states": [{"name": "idle", "duration": 0.1, "tracks": [{"component": "SpriteRenderer", "property": "color", "keys": [alpha_key(0, 0)]}]},
               {"name": "StarFX", "duration": 0.9,
                "tracks": [{"component": "SpriteRenderer", "property": "color", "keys": [alpha_key(0, 1), alpha_key(0.6, 1), alpha_key(0.9, 0)]},
                           {"property": "scale", "keys": [{"time": 0, "value": 0.8}, {"time": 0.4, "value": 3.2}, {"time": 0.9, "value": 2.4}]},
                           {"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 0.9, "value": 120}]}]}],
    "transitions": [{"from": "StarFX", "to": "idle"}]})


# ---------------------------------------------------------------- the scene
objects = []
objects.append(obj("Main Camera", template="templates/department/camera.json",
                   set={"CameraScript_ScreenRatio_Height": {"BG_as_Camera_Refrence": "/kitchen_bg"}}, comps=[
    anim("kitchen_camera"),
    {"type": "FoodCameraController", "lightAction": "/dish_light", "foodSteam": "/food_steam", "foodPack": "/food_pack"},
    {"type": "DeactiveAfterEverithing", "toOff": ["/dishes", "/boxes", "/dish_light", "/food_steam", "/food_pack", "/HintCanvas/hint_button"]},
], children=[
    obj("complete_stage", [0, 0.4, 10], active=False, comps=[
        anim("kitchen_stage"),
        {"type": "ModeWiseAnimation", "IA": "/kitchen_ctrl",
         "sp": ["/Main Camera/complete_stage/show_sandwich", "/Main Camera/complete_stage/show_hotdog",
                "/Main Camera/complete_stage/show_pizza"],
         "box1": S + "sandwich.ogg", "box2": S + "hotdog.ogg", "box3": S + "pizza.ogg",
         "starfx1": "/Main Camera/complete_stage/star_1", "starfx2": "/Main Camera/complete_stage/star_2",
         "audioSourceChar": "/aud_char", "audioSourceParty": "/aud_party",
         "charComplimentVoice": [S + "yummy.ogg", S + "great_chef.ogg", S + "delicious.ogg"],
         "partyEff": "audio/shelf/party.ogg", "partyVoice": S + "hooray.ogg",
         "partyPop": "/party_pop", "turnThisOnToGoBack": "/loader_screen"}],
        children=[obj("glow", comps=[sr(A + "light.svg", "Effects", 0)], scale=0.8)] +
                 [obj("show_" + key, active=False, scale=1.6 if key != "pizza" else 1.3,
                      comps=[sr(A + "dish_" + key + ".svg", "Effects", 2)]) for key, *_ in DISHES] +
                 [obj("star_%d" % i, [x, y], comps=[sr("art/fx/star.svg", "Effects", 3, color=[1, 1, 1, 0]), anim("kitchen_star")])
                  for i, (x, y) in ((1, (-2.6, 1.4)), (2, (2.7, -1.0)))])]))

objects.append(obj("kitchen_bg", comps=[sr(A + "kitchen_bg.svg", "Background", 0)]))

# the counter's props: five that every dish shows, three with a variant chosen by the dish
# The props left of the dish start far enough right that the list board, on a 4:3 screen,
# covers none of them.
PROPS = [("salt", (-2.6, -0.65)), ("knife_block", (-0.1, -0.55)), ("plant", (-0.9, -0.6)),
         ("jar_cookies", (4.3, -0.55)), ("napkins", (5.2, -0.65))]
# The bottles are slim: drawn a little larger than the rest, so that a tap finds them on a phone.
VARIANTS = [("box6", [("ketchup", 0.9), ("mustard", 0.9)], (-1.8, -0.55)),
            ("box7", [("fries", 1), ("salad_bowl", 1), ("olive_jar", 1)], (3.4, -0.55)),
            ("box8", [("cup_juice", 1), ("cup_soda", 1)], (5.95, -0.6))]


def prop(name, sprite, pos, scale):
    # A jar or a cup on the counter looks like something to touch: tapped, it wobbles with a sound.
    return obj(name, pos, active=False, scale=scale,
               comps=[sr(A + sprite + ".svg", "Shelf", 0), sound("audio/ui/tap.ogg")] +
               tap_wobble(call(".", "AudioSource", "play")))


boxes = []
for i, (name, pos) in enumerate(PROPS):
    boxes.append(prop("box%d_%s" % (i + 1, name), name, pos, 0.75))
for field, variants, pos in VARIANTS:
    for j, (name, s) in enumerate(variants):
        boxes.append(prop("%s_%d_%s" % (field, j, name), name, pos, 0.75 * s))
objects.append(obj("boxes", comment="Counter props shown with the dish: box1 to box5 always, one of each variant box.", children=boxes))


def dish_objects(dish):
    key, mode, base_sprite, tab, groups = dish
    ctrl_path = "/kitchen_ctrl"
    base_path = "/dishes/" + key
    children = [obj("base", DISH, comps=[sr(A + base_sprite, "Goods", 0)])]
    layers = []
    if key == "hotdog":
        children.append(obj("bun", (DISH[0], DISH[1] + 0.15), scale=0.9, comps=[sr(A + "bun_open.svg", "Goods", 1)]))
    for g, (piece, layer, voice) in enumerate(groups):
        tx, ty = TRAYS[g]
        gname = "group_%d_%s" % (g, piece)
        gpath = base_path + "/" + gname
        if key == "sandwich":
            lpos, lorder = (DISH[0], DISH[1] + 0.05 + g * LAYER_STEP), 2 + g
        elif key == "hotdog":
            lpos, lorder = (DISH[0], DISH[1] + (0.3 if g == 0 else 0.42)), 3 + g
        else:
            lpos, lorder = DISH, 2 + g
        layers.append(obj("on_" + piece, lpos, comps=[sr(A + layer + ".svg", "Goods", lorder, color=[1, 1, 1, 0]),
                                                     anim("kitchen_place")]))
        pieces = []
        for p, dx in enumerate((-0.55, 0.55)):
            wide = piece == "sausage"
            # A wide piece gets a taller box than its picture, so a small finger still finds it.
            pieces.append(obj("piece_%d" % p, (dx, 0.12), scale=0.53 if wide else 0.8,
                              comps=[sr(A + piece + ".svg", "Goods", 2 + p),
                                     {"type": "BoxCollider2D", "size": [2.6, 2.0] if wide else [1.3, 1.3]},
                                     {"type": "TouchAndDragFood", "audioSource": "/aud_place",
                                      "audioClip": "audio/kitchen/place.ogg",
                                      "audioSource_FruitName": "/aud_food_name",
                                      "audioClip_FruitName": S + voice + ".ogg"}]))
        group = obj(gname, (tx, ty), comps=[
            anim("kitchen_wiggle"),
            {"type": "IsTouchAble", "an": base_path + "/layers/on_" + piece, "I_A": ctrl_path,
             "NotThisOne": S + "not_this_one.ogg", "dropArea": base_path + "/base", "dropMargin": 1.2,
             "notYetSource": "/aud_not_yet", "NotYet": S + "not_yet.ogg", "offDishVoice": "/aud_CHOOSE_IN_ORDER"}],
            children=[obj("tray", comps=[sr(A + "tray.svg", "Shelf", 1)], scale=TRAY_SCALE),
                      obj("GameObject", ARROW_AT, scale=1.2, rotation=-135, active=False,
                          comps=[sr(A + "arrow_step.svg", "Effects", 2), anim("kitchen_arrow")],
                          comment="The hint arrow over the group: shown when its turn comes, removed when it is done.")] + pieces)
        children.append(group)
    children.insert(1, obj("layers", children=layers))
    if key == "sandwich":
        top_y = DISH[1] + 0.15 + len(groups) * LAYER_STEP
        top_bread_anim(top_y)
        children.append(obj("TopBread", (DISH[0], top_y), comps=[
            sr(A + "bread_top.svg", "Goods", 20, color=[1, 1, 1, 0]),
            anim("kitchen_top_bread"), {"type": "CallAController", "sW": "/sandwich_ctrl"}]))
    return obj(key, active=False, comps=[
        {"type": "AudioStuffForExpression", "Expression": [S + "mmm.ogg", S + "yum.ogg"], "_audioSource": "/aud_expression"}],
        children=children)


objects.append(obj("dishes", comment="Each dish's base with its ingredient groups, in step order; shown by the dish choice.",
                   children=[dish_objects(d) for d in DISHES]))

objects.append(obj("kitchen_ctrl", comps=[{
    "type": "IngredientsActivate",
    "sandwichBase": "/dishes/sandwich", "hotdogBase": "/dishes/hotdog", "pizzaBase": "/dishes/pizza",
    "sandwichController": "/sandwich_ctrl", "hotdogController": "/hotdog_ctrl", "pizzaController": "/pizza_ctrl",
    **{"box%d" % (i + 1): "/boxes/box%d_%s" % (i + 1, n) for i, (n, _) in enumerate(PROPS)},
    **{field: ["/boxes/%s_%d_%s" % (field, j, n) for j, (n, _) in enumerate(v)] for field, v, _ in VARIANTS}},
    {"type": "ObjectSwitch"}]))
for key, mode, _, _, groups in DISHES:
    cls = {"sandwich": "SandwichController", "hotdog": "HotdogController", "pizza": "PizzaController"}[key]
    field = {"sandwich": "sandwichGroup", "hotdog": "hotdogGroup", "pizza": "pizzaGroups"}[key]
    c = {"type": cls, "CameraAn": "/Main Camera", "DectAterTimer": "/HintCanvas/hint_button",
         field: ["/dishes/%s/group_%d_%s" % (key, g, piece) for g, (piece, *_) in enumerate(groups)]}
    if key == "sandwich":
        c["TopBread"] = "/dishes/sandwich/TopBread"
    objects.append(obj(key + "_ctrl", comps=[c]))

# the completion's light, steam and pack over the dish
objects.append(obj("dish_light", (DISH[0], DISH[1] + 0.6), scale=0.75,
                   comps=[sr(A + "light.svg", "Front", 0, color=[1, 1, 1, 0]), anim("kitchen_light")]))
objects.append(obj("food_steam", (DISH[0], DISH[1] + 2.4), active=False,
                   comps=[sr(A + "steam.svg", "Front", 1), sound("audio/kitchen/steam.ogg", play_on_awake=True),
                          {"type": "LayerSys", "firstLayer": "Effects"}, anim("kitchen_appear")],
                   children=[obj("mmm", comps=[sound(S + "mmm.ogg", play_on_awake=True)],
                                 comment="The cook smells the finished dish as the steam rises.")]))
objects.append(obj("food_pack", (DISH[0], DISH[1] + 0.6), active=False,
                   comment="The chosen dish's pack is switched on by the choice; the camera shows this parent.",
                   children=[obj("pack_" + key, active=False, comps=[
                       sr(A + "pack_" + key + ".svg", "Front", 2), sound("audio/kitchen/wrap.ogg", play_on_awake=True),
                       {"type": "LayerSys", "firstLayer": "Effects"}, anim("kitchen_appear")],
                       children=[obj("yum", comps=[sound(S + "yum.ogg", play_on_awake=True)])]) for key, *_ in DISHES]))

# voices and sounds
for name, clip, extra in [("aud_place", "audio/kitchen/place.ogg", {}), ("aud_food_name", None, {}),
                          ("aud_char", None, {}), ("aud_party", "audio/shelf/party.ogg", {}),
                          ("aud_expression", None, {}), ("aud_not_yet", None, {}),
                          ("aud_choose", S + "choose_dish.ogg", {"play_on_awake": True}),
                          ("aud_CHOOSE_IN_ORDER", S + "choose_in_order.ogg", {})]:
    c = {"type": "AudioSource"}
    if clip:
        c["clip"] = clip
    c.update(extra)
    objects.append(obj(name, comps=[c]))
objects.append(obj("voice_ctrl", comps=[{"type": "PlayAudioDelayed"}],
                   comment="Says \"drag the food onto the plate, one by one\" a moment after the dish is chosen."))
objects.append(obj("party_pop", [DISH[0], -4.5], active=False, comps=[
    {"type": "ParticleSystem", "sprite": "art/fx/confetti.svg",
     "colors": CONFETTI_COLOURS, "count": 40, "lifetime": 1.6,
     "speed": 7, "spread": 70, "direction": 90, "gravity": 5, "size": 0.5, "play_on_awake": True,
     "sorting_order": 9}]))

# the dish choice: three big dishes; a tap chooses, shows the recipe, the hint button and the pack
choice = [obj("choice_shade", scale=[10, 6], comps=[sr("art/shelf/bg_black.svg", "Front", 0, color=[1, 1, 1, 0.45])])]
for i, (key, mode, _, tab, _) in enumerate(DISHES):
    # Clear of the list board even on a 4:3 tablet.
    choice.append(obj("choose_" + key, (-1.5 + i * 3.2, -0.3), scale=0.85, comps=[
        sr(A + "dish_" + key + ".svg", "Front", 5), {"type": "BoxCollider2D"},
        {"type": "TapTrigger", "on_tap": [
            call("/kitchen_ctrl", "IngredientsActivate", "TurnOnTheObject", mode),
            call("/kitchen_ctrl", "ObjectSwitch", "activate", "/HintCanvas/hint_panel/" + tab),
            call("/kitchen_ctrl", "ObjectSwitch", "activate", "/HintCanvas/hint_button"),
            call("/kitchen_ctrl", "ObjectSwitch", "activate", "/food_pack/pack_" + key),
            call("/aud_food_name", "AudioSource", "play"),
            call("/voice_ctrl", "PlayAudioDelayed", "PlayAudiobyDelayed"),
            call("/kitchen_ctrl", "ObjectSwitch", "deactivate", "/choice")]}, sound(S + key + ".ogg")]))
objects.append(obj("choice", comment="The dish choice.", children=choice))


# the recipe panel with each dish's hint tab, and the hint button
def hint_tab(dish):
    key, mode, _, tab, groups = dish
    steps = [piece for piece, *_ in groups] + (["bread_top"] if key == "sandwich" else [])
    n = len(steps)
    w = 94
    kids = []
    for i, piece in enumerate(steps):
        x = (i - (n - 1) / 2) * w
        kids.append(obj("step_%d_%s" % (i, piece), comps=[rect((0.5, 0.5), (0.5, 0.5), (x, 0), (78, 78)),
                                                          img(A + piece + ".svg")]))
    return obj(tab, active=False, comps=[rect((0, 0), (1, 1), size=(0, 0)), img(A + "recipe_card.svg")], children=kids)


objects.append(obj("HintCanvas", comps=[{"type": "Canvas", "reference_resolution": [1024, 768], "match": 0.5,
                                         "sorting_order": 10}], children=[
    obj("hint_panel", comps=[rect((0.5, 1), (0.5, 1), PANEL_OUT, PANEL_SIZE, pivot=(0.5, 1)), anim("kitchen_hint_panel")],
        children=[hint_tab(d) for d in DISHES]),
    obj("hint_button", active=False, comps=[
        rect((1, 0), (1, 0), (-95, 95), (150, 150)), img(A + "hint_button.svg", True),
        {"type": "Button", "on_click": [call("/HintCanvas/hint_button", "DectAterTimer", "TurnItOffAfterASec")]},
        anim("kitchen_hint_button"),
        {"type": "DectAterTimer", "theThingToAnimate": "/HintCanvas/hint_panel"}])]))

# the department list (five rows for the trip's other departments) and the exit loader: the
# department parts when the content has them, else the same written out here
KIT = os.path.exists(os.path.join(ROOT, "templates", "department", "list_board_0.json"))
if KIT:
    objects.append(obj("list_board", template="templates/department/list_board_0.json"))
    objects.append(obj("loader_screen", template="templates/department/exit_loader.json"))
else:
    rows = []
    for i in range(5):
        y = 3.7 - 1.1 * i
        rows.append(obj("panel_%d" % i, [0, y], scale=0.6, comps=[sr("art/ui/list_slot.svg", "Cart", 1, mask_interaction="inside")],
                        children=[obj("slot", [-0.45, 0], scale=0.7, comps=[sr(None, "Cart", 2, mask_interaction="inside")]),
                                  obj("check_%d" % i, [0.75, 0], scale=0.8,
                                      comps=[sr("art/ui/check_mark.svg", "Cart", 3, mask_interaction="inside")])]))
    objects.append(obj("list_board", comment="The list's panel; the list places it at the left of the scene.", children=[
        obj("list_frame", [2.5, 0], scale=0.85, comps=[sr("art/ui/list_panel.svg", "Cart", 0)]),
        obj("list_view", [2.5, 0], children=[
            obj("list_mask", [0, 0.1], scale=[0.8, 0.78], comps=[{"type": "SpriteMask", "sprite": "art/ui/list_panel.svg"}]),
            obj("Content", comps=[{"type": "scr_scrollMenu"}], children=rows)])]))
    objects.append(obj("loader_screen", template="templates/loader_screen.json",
                       comment="The way back to the floor: the completion shows it, and it starts loading the floor at once.",
                       set={"LoadingScriptController": {"flag": 0, "chl": 2}}, children=[]))
objects.append(obj("kitchen_list", comps=[{"type": "KitchenDepartmentList", "LevelName": "food_cabin",
                                           "Content": "/list_board/list_view/Content"}]))

objects.append(guidance(["/aud_choose", "/aud_CHOOSE_IN_ORDER"], quiet=["/loader_screen"]))
write("scenes/Level_Food.json", {"objects": objects})
print("kitchen: wrote scenes/Level_Food.json and anim/kitchen_*.json")
