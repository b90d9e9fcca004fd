"""Draws the fast-food kitchen's art into content/art/kitchen/: the backdrop, the dishes'
bases, every ingredient as a piece (in its tray) and as a layer on the dish, the packs, the
finished dishes for the cart (put together from the very layers the child puts on the dish, so
the dish that comes out is the one that was made), the hint button and the props. Run it, then
tools/art/fix_gradient_units.py content/art."""
import math, random
from lib import *
from emblems import dark, light

K = 'kitchen/'
rnd = random.Random(7)
PIZZA_S = 0.7                # the pizza is drawn at 520 px and scaled to this
PIZZA_PX = round(520 * PIZZA_S)
DRAWN = {}                   # name -> (width, height, body) of the bases and layers, for the dishes


def shine(cx, cy, r):
    return P(f'M {f(cx - r * 0.5)} {f(cy - r * 0.2)} Q {f(cx - r * 0.35)} {f(cy - r * 0.55)} {f(cx)} {f(cy - r * 0.6)}',
             'none', '#ffffff', 6, extra=' stroke-opacity="0.6"')


# ---------------------------------------------------------------- backdrop
def backdrop():
    W, H = 2000, 1000
    b = [R(0, 0, W, H, '#ffe9c9', stroke=None)]
    for x in range(0, W, 100):  # wall tiles
        for y in range(0, 620, 100):
            b.append(R(x + 4, y + 4, 92, 92, '#fff6e6' if (x // 100 + y // 100) % 2 else '#ffe0b3', 12, None))
    b += [R(0, 600, W, 40, '#e86a3a', stroke=None),               # tiled border
          R(0, 640, W, 360, '#b7773f', stroke=None),              # counter front
          R(0, 630, W, 40, '#d9a066', stroke=O, sw=5),            # counter top edge
          R(0, 670, W, 8, '#8d5a2b', stroke=None)]
    for x in range(60, W, 240):                                  # drawers
        b += [R(x, 720, 200, 230, '#c98a4f', 18, O, 5), R(x + 70, 760, 60, 14, '#7a4a22', 7, None)]
    for cx in (300, 1000, 1700):                                 # lamps
        b += [L(cx, 0, cx, 70, '#5a4a3a', 6), P(f'M {cx - 70} 130 Q {cx} 40 {cx + 70} 130 Z', '#ff9f1c', O, 5),
              E(cx, 132, 40, 12, '#fff3b0', None)]
    svg(K + 'kitchen_bg.svg', W, H, b)


# ---------------------------------------------------------------- bases and trays
def tray():
    svg(K + 'tray.svg', 460, 170, [R(10, 20, 440, 140, '#ffffff', 40, O, 6), R(30, 36, 400, 108, '#eaf4ff', 30, None)])


def plate():
    svg(K + 'plate.svg', 560, 260, [E(280, 140, 270, 115, '#f2f2f2', O, 6), E(280, 134, 200, 80, '#ffffff', '#d5d5d5', 5)])


def board():
    svg(K + 'board.svg', 600, 260, [R(10, 40, 520, 200, '#d99a5b', 60, O, 6), R(30, 56, 480, 168, '#e8b37a', 48, None),
                                   R(520, 110, 72, 60, '#d99a5b', 26, O, 6), C(556, 140, 12, '#8d5a2b', None)])


def pizza_base():
    b = [C(260, 260, 250, '#e9b464', O, 6), C(260, 260, 215, '#f6d28a', None), C(260, 260, 200, '#d9412b', '#b7301d', 5)]
    for a in range(0, 360, 40):
        x, y = 260 + 150 * math.cos(math.radians(a)), 260 + 150 * math.sin(math.radians(a))
        b.append(C(x, y, 10, '#b7301d', None))
    DRAWN['pizza_base'] = (PIZZA_PX, PIZZA_PX, [G(b, 0, 0, PIZZA_S)])
    svg(K + 'pizza_base.svg', PIZZA_PX, PIZZA_PX, [G(b, 0, 0, PIZZA_S)])


def bun_open():
    body = [R(10, 40, 500, 150, '#e39a4c', 75, O, 6), R(40, 70, 440, 70, '#ffe0a8', 35, None),
            P('M 40 60 Q 260 0 480 60', 'none', '#fff1c9', 10, extra=' stroke-opacity="0.7"')]
    DRAWN['bun_open'] = (520, 200, body)
    svg(K + 'bun_open.svg', 520, 200, body)


# ---------------------------------------------------------------- ingredients: (piece, layer)
def bread(name, top):
    w, h = 300, 150 if top else 90
    if top:
        body = [P('M 20 140 Q 10 30 150 20 Q 290 30 280 140 Z', '#e39a4c', O, 6),
                P('M 60 60 Q 80 45 100 58', 'none', '#fff1c9', 8), P('M 150 45 Q 170 35 190 48', 'none', '#fff1c9', 8),
                P('M 210 70 Q 228 60 246 72', 'none', '#fff1c9', 8)]
    else:
        body = [R(15, 15, 270, 60, '#e39a4c', 28, O, 6), R(30, 26, 240, 30, '#ffe0a8', 15, None)]
    DRAWN[name] = (w, h, body)
    svg(K + name + '.svg', w, h, body)


def slice_piece(name, col, inner, dots=None):
    b = [C(65, 65, 55, col, O, 6), C(65, 65, 42, inner, None)]
    if dots:
        for a in range(0, 360, 60):
            b.append(E(65 + 24 * math.cos(math.radians(a)), 65 + 24 * math.sin(math.radians(a)), 7, 11, dots, None,
                       extra=f' transform="rotate({a + 90} {f(65 + 24 * math.cos(math.radians(a)))} {f(65 + 24 * math.sin(math.radians(a)))})"'))
    b.append(shine(65, 65, 50))
    svg(K + name + '.svg', 130, 130, b)


def lettuce_piece():
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 58 if i % 2 == 0 else 44
        pts.append((65 + r * math.cos(a), 65 + r * 0.8 * math.sin(a)))
    svg(K + 'lettuce.svg', 130, 130, [PG(pts, '#6cc24a', O, 6), P('M 65 20 L 65 110 M 65 60 L 35 40 M 65 60 L 95 40 M 65 85 L 38 70 M 65 85 L 92 70',
                                                                  'none', '#b9ef8e', 5)])


def bread_slice_piece():
    svg(K + 'bread_slice.svg', 130, 130, [P('M 14 64 Q 8 16 44 14 Q 65 4 86 14 Q 122 16 116 64 L 116 116 Q 116 122 108 122 L 22 122 Q 14 122 14 116 Z',
                                            '#e39a4c', O, 6),
                                          P('M 26 68 Q 22 28 48 26 Q 65 18 82 26 Q 108 28 104 68 L 104 110 L 26 110 Z', '#ffe4a8', None)])


def cheese_piece():
    svg(K + 'cheese.svg', 130, 130, [PG([(12, 110), (118, 110), (118, 48), (12, 22)], '#ffd23f', O, 6),
                                     C(45, 70, 10, '#f2b705', None), C(88, 88, 8, '#f2b705', None), C(95, 62, 6, '#f2b705', None)])


def ham_piece():
    svg(K + 'ham.svg', 130, 130, [E(65, 65, 58, 50, '#ff9bb0', O, 6), E(65, 65, 44, 36, '#ffb8c6', None),
                                  P('M 40 60 Q 65 45 90 60', 'none', '#ffffff', 5, extra=' stroke-opacity="0.6"')])


def egg_piece():
    svg(K + 'egg.svg', 130, 130, [E(65, 68, 56, 48, '#ffffff', O, 6), C(65, 66, 24, '#ffc21a', '#e89b00', 4), shine(60, 60, 20)])


def sausage_piece():
    svg(K + 'sausage.svg', 300, 100, [R(12, 22, 276, 60, '#c8553d', 30, O, 6),
                                      P('M 50 40 Q 150 30 250 40', 'none', '#ff9b7a', 8), L(70, 70, 90, 52, '#8d2f1f', 5),
                                      L(140, 72, 160, 52, '#8d2f1f', 5), L(210, 70, 230, 52, '#8d2f1f', 5)])


def bottle(name, col, cap):
    svg(K + name + '.svg', 110, 200, [R(40, 8, 30, 40, cap, 8, O, 5), P('M 22 60 Q 22 44 40 44 L 70 44 Q 88 44 88 60 L 88 180 Q 88 192 76 192 L 34 192 Q 22 192 22 180 Z', col, O, 6),
                                      R(30, 100, 50, 50, '#ffffff', 10, None, extra=' fill-opacity="0.8"'), C(55, 125, 14, col, None), shine(48, 90, 30)])


def mushroom_piece():
    svg(K + 'mushroom.svg', 130, 130, [P('M 12 70 Q 16 16 65 14 Q 114 16 118 70 Z', '#c9a27e', O, 6), R(46, 66, 38, 50, '#f5e6d3', 14, O, 6),
                                       C(45, 42, 7, '#efd9c0', None), C(82, 36, 6, '#efd9c0', None)])


def olive_piece():
    svg(K + 'olive.svg', 130, 130, [E(65, 65, 48, 38, '#3d3b4f', O, 6), E(65, 65, 18, 13, '#c8553d', None), shine(55, 55, 30)])


def pepper_piece():
    svg(K + 'pepper.svg', 130, 130, [P('M 20 60 Q 20 25 50 30 Q 65 20 80 30 Q 110 25 110 60 Q 112 108 65 114 Q 18 108 20 60 Z', '#48b54a', O, 6),
                                     R(58, 8, 14, 26, '#2f7d31', 6, O, 4), shine(50, 60, 30)])


def basil_piece():
    svg(K + 'basil.svg', 130, 130, [P('M 65 118 Q 10 90 20 40 Q 60 10 110 30 Q 118 90 65 118 Z', '#2f9e44', O, 6),
                                    P('M 65 112 Q 60 70 95 36', 'none', '#8fdc8f', 5)])


def layer_of(name, w, h, body):
    DRAWN['on_' + name] = (w, h, body)
    svg(K + 'on_' + name + '.svg', w, h, body)


def layers():
    # sandwich stack: each layer as wide as the bread
    layer_of('lettuce', 320, 70, [P('M 10 40 ' + ' '.join(f'Q {20 + i * 30} {10 if i % 2 else 64} {35 + i * 30} 40' for i in range(10)) + ' Z', '#6cc24a', O, 5)])
    layer_of('tomato', 320, 60, [E(36 + i * 62, 30, 33, 20, '#e8412b', O, 5) for i in range(5)])
    layer_of('cheese', 320, 70, [PG([(10, 18), (310, 18), (290, 58), (160, 44), (30, 60)], '#ffd23f', O, 5)])
    layer_of('ham', 320, 60, [P('M 12 30 Q 40 6 80 24 Q 120 6 160 24 Q 200 6 240 24 Q 280 6 308 30 Q 280 56 240 40 Q 200 56 160 40 Q 120 56 80 40 Q 40 56 12 30 Z', '#ff9bb0', O, 5)])
    layer_of('cucumber', 320, 60, [E(35 + i * 62, 30, 32, 20, '#7ed957', O, 5) for i in range(5)] + [E(35 + i * 62, 30, 18, 10, '#d9f7be', None) for i in range(5)])
    layer_of('egg', 320, 60, [E(55 + i * 105, 30, 50, 24, '#ffffff', O, 5) for i in range(3)] + [E(55 + i * 105, 30, 16, 10, '#ffc21a', None) for i in range(3)])
    # hot dog
    layer_of('sausage', 460, 90, [R(10, 14, 440, 62, '#c8553d', 31, O, 6), P('M 50 32 Q 230 22 410 32', 'none', '#ff9b7a', 8)])
    layer_of('ketchup', 420, 60, [P('M 10 30 ' + ' '.join(f'Q {25 + i * 40} {6 if i % 2 else 54} {50 + i * 40} 30' for i in range(9)), 'none', '#d6281d', 14)])
    layer_of('mustard', 420, 60, [P('M 10 30 ' + ' '.join(f'Q {25 + i * 40} {6 if i % 2 else 54} {50 + i * 40} 30' for i in range(9)), 'none', '#f2c500', 14)])
    # pizza toppings scattered over the round base (same size as the base)
    def scatter(draw):
        # each topping on spots of its own, spread round the base in rings
        spots, turn = [], rnd.uniform(0, 2 * math.pi)
        for r, n in ((60, 3), (140, 6)):
            for i in range(n):
                a = turn + 2 * math.pi * i / n + rnd.uniform(-0.25, 0.25)
                spots.append((260 + r * math.cos(a), 260 + r * math.sin(a)))
        return [G(sum((draw(x, y) for x, y in spots), []), 0, 0, PIZZA_S)]
    layer_of('pizza_cheese', PIZZA_PX, PIZZA_PX, [G([C(260, 260, 190, '#ffe38a', None, extra=' fill-opacity="0.9"')] +
             [E(260 + 120 * math.cos(a), 260 + 120 * math.sin(a), 40, 26, '#fff1b8', None) for a in [i * 0.9 for i in range(7)]], 0, 0, PIZZA_S)])
    layer_of('pizza_tomato', PIZZA_PX, PIZZA_PX, scatter(lambda x, y: [C(x, y, 28, '#e8412b', O, 4), C(x, y, 16, '#ff7a5c', None)]))
    layer_of('pizza_mushroom', PIZZA_PX, PIZZA_PX, scatter(lambda x, y: [P(f'M {f(x - 24)} {f(y + 6)} Q {f(x)} {f(y - 30)} {f(x + 24)} {f(y + 6)} Z', '#c9a27e', O, 4),
                                                               R(x - 8, y + 4, 16, 18, '#f5e6d3', 5, O, 3)]))
    layer_of('pizza_olive', PIZZA_PX, PIZZA_PX, scatter(lambda x, y: [C(x + 18, y - 14, 14, '#3d3b4f', O, 4), C(x + 18, y - 14, 5, '#c8553d', None)]))
    layer_of('pizza_pepper', PIZZA_PX, PIZZA_PX, scatter(lambda x, y: [P(f'M {f(x - 26)} {f(y + 20)} Q {f(x)} {f(y - 10)} {f(x + 26)} {f(y + 20)}', 'none', '#48b54a', 10)]))
    layer_of('pizza_basil', PIZZA_PX, PIZZA_PX, scatter(lambda x, y: [E(x - 16, y + 18, 16, 9, '#2f9e44', O, 3)]))


# ---------------------------------------------------------------- completion and cart
def steam():
    b = []
    for i, x in enumerate((90, 160, 230)):
        b.append(P(f'M {x} 250 Q {x - 30} 200 {x} 160 Q {x + 30} 120 {x} 80 Q {x - 25} 50 {x} 20', 'none', '#ffffff', 16,
                   extra=' stroke-opacity="0.75"'))
    svg(K + 'steam.svg', 320, 270, b)


def light_glow():
    svg(K + 'light.svg', 1000, 1000, [C(500, 500, 480, 'url(#g)', None)],
        defs=rad('g', [(0, '#fff6b0'), (0.6, '#fff6b0" stop-opacity="0.35'), (1, '#fff6b0" stop-opacity="0')]))


def pack(name, body):
    svg(K + name + '.svg', 560, 420, body)


def packs():
    ribbon = lambda: [R(262, 20, 36, 380, '#ff5fa2', 6, O, 4), P('M 280 30 Q 230 -10 220 40 Q 260 50 280 30 Q 330 -10 340 40 Q 300 50 280 30 Z', '#ff5fa2', O, 4)]
    pack('pack_sandwich', [PG([(40, 120), (520, 120), (480, 400), (80, 400)], '#fff3d6', O, 6),
                            PG([(40, 120), (280, 260), (520, 120)], '#ffe2a3', O, 6)] + ribbon())
    pack('pack_hotdog', [R(40, 150, 480, 250, '#ff6b4a', 30, O, 6), R(40, 150, 480, 60, '#ffd23f', 20, O, 6),
                         R(150, 260, 260, 80, '#ffffff', 40, O, 5), L(200, 300, 360, 300, '#c8553d', 14)])
    pack('pack_pizza', [R(30, 120, 500, 280, '#d9a066', 20, O, 6), R(30, 120, 500, 60, '#c98a4f', 12, O, 6),
                        C(280, 280, 70, '#ff6b4a', O, 5), C(260, 270, 10, '#ffd23f', None), C(300, 295, 10, '#ffd23f', None)])


def stacked(name, parts, longest):
    """A finished dish: the drawn parts, each (name, x of its centre, y of its top), in a
    picture just big enough for them whose longer side is `longest` pixels (the size the
    choice, the completion and the carts show it at)."""
    w = max(x + DRAWN[p][0] / 2 for p, x, _ in parts)
    h = max(y + DRAWN[p][1] for p, _, y in parts)
    svg(K + name + '.svg', round(w), round(h), [G(DRAWN[p][2], x - DRAWN[p][0] / 2, y) for p, x, y in parts],
        scale=longest / max(round(w), round(h)))


# The dishes' layers in the order the kitchen puts them on (tools/scenes/kitchen_scene.py).
SANDWICH_LAYERS = ['on_bread', 'on_lettuce', 'on_tomato', 'on_cheese', 'on_ham', 'on_cucumber', 'on_egg']
PIZZA_LAYERS = ['on_pizza_cheese', 'on_pizza_tomato', 'on_pizza_mushroom', 'on_pizza_olive', 'on_pizza_pepper',
                'on_pizza_basil']


def dishes():
    """The finished dishes, for the choice buttons, the cart and the checkout: the base with
    every layer the child puts on it, where the kitchen puts it."""
    # the sandwich: each layer 40 px above the one before (the kitchen's layer step), the top
    # bread over them; drawn from the top down, so y grows downwards
    n = len(SANDWICH_LAYERS)
    top = DRAWN['bread_top'][1]
    parts = [('bread_top', 170, 0)]
    parts += [(p, 170, top - 45 + 40 * (n - 1 - i)) for i, p in enumerate(SANDWICH_LAYERS)]
    stacked('dish_sandwich', list(reversed(parts)), 340)
    # the hot dog: the bun, the sausage in it, the ketchup along the sausage
    stacked('dish_hotdog', [('bun_open', 260, 60), ('on_sausage', 260, 70), ('on_ketchup', 260, 80)], 360)
    stacked('dish_pizza', [('pizza_base', PIZZA_PX / 2, 0)] + [(p, PIZZA_PX / 2, 0) for p in PIZZA_LAYERS], 300)


def props():
    svg(K + 'hint_button.svg', 200, 200, [C(100, 106, 90, dark('#ffd23f', 0.6), None), C(100, 100, 90, '#ffd23f', O, 6),
                                          P('M 70 90 Q 70 45 100 45 Q 130 45 130 90 Q 130 110 115 120 L 115 140 L 85 140 L 85 120 Q 70 110 70 90 Z', '#ffffff', O, 5),
                                          R(85, 145, 30, 14, '#9aa3b5', 5, O, 4)])
    svg(K + 'recipe_card.svg', 1200, 260, [R(10, 10, 1180, 240, '#fffaf0', 50, O, 6), R(30, 30, 1140, 200, '#ffe9c9', 36, None)])
    svg(K + 'arrow_step.svg', 60, 60, [PG([(10, 18), (36, 18), (36, 6), (54, 30), (36, 54), (36, 42), (10, 42)], '#e86a3a', None)])
    for name, body in [
        ('fries', [PG([(30, 90), (130, 90), (115, 190), (45, 190)], '#ff4a4a', O, 6)] +
         [R(40 + i * 16, 20 + (i % 3) * 10, 14, 90, '#ffd23f', 4, O, 3) for i in range(6)]),
        ('salad_bowl', [P('M 10 90 Q 80 200 150 90 Z', '#5fd3e6', O, 6), C(50, 80, 22, '#6cc24a', O, 4), C(90, 72, 22, '#7ed957', O, 4), C(120, 84, 18, '#e8412b', O, 4)]),
        ('olive_jar', [R(30, 40, 100, 150, '#d8f3ff', 20, O, 6), R(40, 20, 80, 30, '#48b54a', 8, O, 5)] +
         [C(55 + (i % 3) * 25, 90 + (i // 3) * 35, 11, '#3d3b4f', None) for i in range(9)]),
        ('cup_juice', [PG([(35, 40), (125, 40), (112, 190), (48, 190)], '#ffb02e', O, 6), R(30, 30, 100, 18, '#ffffff', 6, O, 5), L(95, 30, 115, 0, '#ff5fa2', 8)]),
        ('cup_soda', [PG([(35, 40), (125, 40), (112, 190), (48, 190)], '#3f8cff', O, 6), R(30, 30, 100, 18, '#ffffff', 6, O, 5), L(95, 30, 115, 0, '#ffffff', 8),
                      C(70, 100, 8, '#ffffff', None), C(90, 130, 6, '#ffffff', None)]),
        ('salt', [R(45, 50, 70, 140, '#ffffff', 20, O, 6), R(45, 20, 70, 40, '#9aa3b5', 14, O, 5)]),
        ('knife_block', [PG([(30, 190), (130, 190), (120, 70), (40, 90)], '#8d5a2b', O, 6), R(55, 20, 12, 70, '#c0c6d4', 4, O, 4), R(85, 10, 12, 70, '#c0c6d4', 4, O, 4)]),
        ('plant', [R(50, 120, 60, 70, '#e86a3a', 10, O, 6), E(80, 80, 30, 50, '#48b54a', O, 5), E(50, 95, 22, 30, '#6cc24a', O, 5), E(110, 95, 22, 30, '#6cc24a', O, 5)]),
        ('jar_cookies', [R(30, 50, 100, 140, '#fff3d6', 30, O, 6), R(45, 30, 70, 26, '#ff6b4a', 10, O, 5), C(60, 110, 14, '#c98a4f', None), C(100, 140, 14, '#c98a4f', None)]),
        ('napkins', [R(25, 110, 110, 80, '#5fd3e6', 14, O, 6), P('M 40 110 Q 50 50 80 60 Q 110 50 120 110 Z', '#ffffff', O, 5)]),
    ]:
        svg(K + name + '.svg', 160, 200, body)


backdrop(); tray(); plate(); board(); pizza_base(); bun_open()
bread('bread', False); bread('bread_top', True)
slice_piece('tomato', '#e8412b', '#ff7a5c', '#ffd9a8')
slice_piece('cucumber', '#3d9a3d', '#d9f7be', '#9ccc65')
lettuce_piece(); bread_slice_piece(); cheese_piece(); ham_piece(); egg_piece(); sausage_piece()
bottle('ketchup', '#d6281d', '#ffffff'); bottle('mustard', '#f2c500', '#d6281d')
mushroom_piece(); olive_piece(); pepper_piece(); basil_piece()
layers()
layer_of('bread', 300, 90, [R(15, 15, 270, 60, '#e39a4c', 28, O, 6), R(30, 26, 240, 30, '#ffe0a8', 15, None)])
steam(); light_glow(); packs(); dishes(); props()
