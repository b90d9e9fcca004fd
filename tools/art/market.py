"""Draws the vegetable market's art into content/art/market/: the backdrop, the eight
vegetables (each its own shape, not only its own colour), the stand crates, the baskets and
display baskets, the list card, the bill machine and its buttons, the bill stickers, the
bags and the cart. Run it, then tools/art/fix_gradient_units.py content/art."""
import math
from lib import *
from emblems import dark, light

M = 'market/'
KINDS = ['carrot', 'tomato', 'eggplant', 'broccoli', 'potato', 'corn', 'onion', 'pepper']
COL = {'carrot': '#ff8a1f', 'tomato': '#e8322b', 'eggplant': '#7b3fa0', 'broccoli': '#3f9e3a',
       'potato': '#c9975a', 'corn': '#ffd23f', 'onion': '#f2c9a0', 'pepper': '#2fbf4a'}
LEAF = '#3ea83a'


def shine(cx, cy, r):
    return P(f'M {f(cx - r * 0.5)} {f(cy - r * 0.3)} Q {f(cx - r * 0.4)} {f(cy - r * 0.65)} {f(cx)} {f(cy - r * 0.7)}',
             'none', '#ffffff', 7, extra=' stroke-opacity="0.65"')


# Each vegetable fits a 160 x 160 box, centred.
def veg_body(k):
    c = COL[k]
    if k == 'carrot':
        return [P('M 80 150 L 45 52 Q 80 30 115 52 Z', c, O, 6),
                L(62, 80, 78, 84, dark(c), 5), L(90, 104, 74, 108, dark(c), 5), L(68, 62, 84, 66, dark(c), 5),
                P('M 80 44 Q 60 10 52 18 Q 66 30 74 44 Z', LEAF, O, 5),
                P('M 82 44 Q 84 6 96 10 Q 92 28 88 46 Z', LEAF, O, 5),
                P('M 86 46 Q 112 14 118 24 Q 104 36 92 50 Z', LEAF, O, 5)]
    if k == 'tomato':
        return [C(80, 88, 58, c, O, 6), shine(80, 88, 50),
                PG(star_pts(80, 38, 26, 10, 5), LEAF, O, 5), R(76, 16, 8, 20, '#2c7a2a', 4, O, 4)]
    if k == 'eggplant':
        return [P('M 60 40 Q 20 70 32 118 Q 48 156 92 150 Q 140 140 128 96 Q 118 58 88 42 Z', c, O, 6),
                shine(70, 100, 40),
                P('M 54 44 Q 70 20 96 40 Q 84 56 70 52 Z', LEAF, O, 5), R(70, 14, 10, 24, '#2c7a2a', 5, O, 4)]
    if k == 'broccoli':
        return [P('M 66 150 L 70 96 L 90 96 L 96 150 Z', '#8fcf5a', O, 6),
                C(52, 78, 28, c, O, 6), C(108, 78, 28, c, O, 6), C(80, 52, 32, c, O, 6), C(80, 88, 26, c, O, 6),
                C(70, 46, 6, light(c), None), C(104, 70, 6, light(c), None), C(50, 72, 6, light(c), None)]
    if k == 'potato':
        b = [P('M 30 90 Q 24 50 70 44 Q 126 36 136 78 Q 146 124 96 130 Q 40 138 30 90 Z', c, O, 6)]
        for x, y in ((60, 70), (100, 64), (84, 100), (116, 104), (52, 108)):
            b.append(E(x, y, 6, 4, dark(c), None))
        return b
    if k == 'corn':
        b = [E(80, 82, 30, 62, c, O, 6)]
        for y in range(40, 140, 16):
            b.append(L(56, y, 104, y, dark(c, 0.8), 3))
        for x in (68, 80, 92):
            b.append(L(x, 26, x, 138, dark(c, 0.8), 3))
        b += [P('M 50 150 Q 30 90 56 50 Q 62 110 80 150 Z', LEAF, O, 5),
              P('M 110 150 Q 130 90 104 50 Q 98 110 80 150 Z', LEAF, O, 5)]
        return b
    if k == 'onion':
        return [P('M 80 30 Q 92 58 122 76 Q 146 118 108 146 Q 80 158 52 146 Q 14 118 38 76 Q 68 58 80 30 Z', c, O, 6),
                P('M 80 40 Q 72 90 80 146', 'none', dark(c, 0.8), 4), P('M 80 40 Q 104 90 100 144', 'none', dark(c, 0.8), 4),
                P('M 80 40 Q 56 90 60 144', 'none', dark(c, 0.8), 4),
                P('M 74 34 Q 80 8 86 34', LEAF, O, 5), L(70, 150, 90, 150, '#8d6b4a', 4)]
    # pepper: a lobed bell with a stalk
    return [P('M 40 60 Q 22 100 40 136 Q 58 154 80 140 Q 102 154 120 136 Q 138 100 120 60 Q 80 40 40 60 Z', c, O, 6),
            P('M 80 60 L 80 136', 'none', dark(c), 4), shine(60, 96, 40),
            P('M 70 58 Q 74 30 92 22 L 98 30 Q 86 40 86 58 Z', '#2c7a2a', O, 5)]


def vegetables():
    for k in KINDS:
        # Drawn at 100 px, one world unit: the size a refill grows to.
        svg(M + f'veg_{k}.svg', 100, 100, [G(veg_body(k), 0, 0, 0.625)])


def backdrop():
    W, H = 2000, 1000
    b = [R(0, 0, W, H, '#bfe8ff', stroke=None), R(0, 560, W, 440, '#d9b98a', stroke=None)]
    for x in range(0, W, 80):                                    # floor planks
        b.append(L(x, 560, x - 40, 1000, '#c4a06e', 4))
    for i, x in enumerate(range(0, W, 250)):                      # awning stripes
        b.append(P(f'M {x} 0 L {x + 125} 0 L {x + 125} 150 Q {x + 62} 190 {x} 150 Z',
                   '#ff6b5a' if i % 2 == 0 else '#ffffff', O, 5))
        b.append(P(f'M {x + 125} 0 L {x + 250} 0 L {x + 250} 150 Q {x + 187} 190 {x + 125} 150 Z',
                   '#ffffff' if i % 2 == 0 else '#ff6b5a', O, 5))
    b.append(R(0, 540, W, 30, '#8d5a2b', stroke=None))
    for x in (180, 1820):                                         # poles
        b.append(R(x - 18, 150, 36, 420, '#a0673a', 12, O, 5))
    svg(M + 'market_bg.svg', W, H, b)


def crate():
    b = [R(10, 20, 380, 150, '#c98a4f', 16, O, 6)]
    for y in (58, 96, 134):
        b.append(L(20, y, 380, y, '#8d5a2b', 4))
    b += [R(10, 20, 30, 150, '#b0743d', 10, O, 5), R(360, 20, 30, 150, '#b0743d', 10, O, 5)]
    svg(M + 'crate.svg', 400, 180, b)


def sign(k):
    # The stand's sign: its vegetable on a round label, so a child matches shape to shape.
    svg(M + f'sign_{k}.svg', 140, 140, [C(70, 70, 62, '#fffbe8', O, 6), G(veg_body(k), 14, 14, 0.7)])


def basket(name, w, h, col):
    b = [P(f'M {w * 0.18} {h * 0.4} Q {w / 2} {-h * 0.2} {w * 0.82} {h * 0.4}', 'none', dark(col), 12),
         P(f'M {w * 0.06} {h * 0.38} L {w * 0.94} {h * 0.38} L {w * 0.84} {h * 0.96} L {w * 0.16} {h * 0.96} Z', col, O, 6)]
    for i in range(1, 6):
        y = h * 0.38 + i * (h * 0.58) / 6
        b.append(L(w * 0.1, y, w * 0.9, y, dark(col), 4))
    b.append(R(w * 0.03, h * 0.32, w * 0.94, h * 0.1, light(col, 0.25), h * 0.05, O, 5))
    svg(M + name, w, h, b)


def list_card():
    b = [R(10, 10, 500, 300, '#fffbe8', 30, O, 7), R(10, 10, 500, 60, '#8bd65a', 30, O, 7),
         R(10, 50, 500, 20, '#8bd65a', 0, None)]
    for cx in (140, 380):
        b.append(C(cx, 40, 12, '#ffffff', O, 4))
    svg(M + 'list_card.svg', 520, 320, b)


def check_box():
    svg(M + 'check_box.svg', 110, 110, [R(8, 8, 94, 94, '#ffffff', 20, O, 6)])


def machine():
    W, H = 900, 760
    b = [R(20, 120, W - 40, H - 140, '#5fa8e6', 50, O, 8), R(60, 160, W - 120, 150, '#26405c', 28, O, 6),
         R(90, 190, 300, 90, '#9df2a8', 14, None),                        # display
         R(W / 2 - 170, 60, 340, 80, '#3a4a5c', 20, O, 6), R(W / 2 - 140, 90, 280, 20, '#1a2430', 10, None),  # printer slot
         R(60, 340, W - 120, H - 400, '#cfe6fa', 36, O, 6)]                # button panel
    for i in range(6):
        b.append(L(130 + i * 40, 210, 130 + i * 40, 260, '#26405c', 6))
    svg(M + 'machine.svg', W, H, b)
    # the scale the bag stands on, to the machine's left
    svg(M + 'scale.svg', 460, 200, [R(20, 60, 420, 40, '#dfe6ee', 20, O, 6), R(170, 100, 120, 70, '#9fb0c2', 12, O, 6),
                                    R(60, 170, 340, 24, '#7a8a9c', 12, O, 5)])


def button(k):
    svg(M + f'button_{k}.svg', 200, 200, [C(100, 100, 92, '#ffffff', O, 7), C(100, 100, 80, light(COL[k], 0.7), None),
                                          G(veg_body(k), 30, 28, 0.88)])


def sticker(k):
    b = [R(10, 10, 260, 170, '#ffffff', 22, O, 6), R(10, 10, 260, 40, COL[k], 22, O, 6), R(10, 34, 260, 16, COL[k], 0, None),
         G(veg_body(k), 18, 56, 0.7)]
    for i, w in enumerate((6, 3, 8, 3, 5, 9, 3, 6, 4, 8, 3)):
        b.append(R(140 + sum((6, 3, 8, 3, 5, 9, 3, 6, 4, 8, 3)[:i]) + i * 4, 70, w, 80, '#2b2b2b', 0, None))
    svg(M + f'sticker_{k}.svg', 280, 190, b)


def bag(k):
    W, H = 300, 340
    b = [G(veg_body(k), 30, 10, 0.75), G(veg_body(k), 120, 0, 0.8),
         P(f'M 30 110 L 270 110 L 285 330 L 15 330 Z', '#e2b57a', O, 6),
         P('M 30 110 L 60 140 L 90 110 L 120 140 L 150 110 L 180 140 L 210 110 L 240 140 L 270 110', '#d29e5e', O, 5),
         C(150, 240, 54, '#fffbe8', O, 5), G(veg_body(k), 110, 196, 0.5)]
    # The cart shows the bag at half its size: drawn twice as large for a tap target at the
    # counter; the scene's bags undo it (tools/scenes/market_scene.py, BAG_ART).
    svg(M + f'bag_{k}.svg', W, H, b, scale=2)


def cart():
    W, H = 620, 440
    b = [P('M 20 60 L 110 60 L 170 320 L 540 320', 'none', '#5a6b7c', 14),
         P('M 130 120 L 590 120 L 550 290 L 165 290 Z', '#dfe9f2', '#5a6b7c', 10)]
    for x in range(180, 560, 60):
        b.append(L(x, 124, x - 6, 286, '#8fa2b4', 5))
    b += [C(210, 380, 36, '#3a4a5c', O, 6), C(500, 380, 36, '#3a4a5c', O, 6), C(210, 380, 12, '#cfd8e0', None),
          C(500, 380, 12, '#cfd8e0', None)]
    svg(M + 'cart.svg', W, H, b)


def arrow():
    svg(M + 'arrow.svg', 200, 120, [P('M 10 40 L 120 40 L 120 10 L 190 60 L 120 110 L 120 80 L 10 80 Z', '#ffd23f', O, 6)])


def paper():
    svg(M + 'paper.svg', 280, 190, [R(10, 10, 260, 170, '#ffffff', 22, O, 6), R(40, 60, 200, 14, '#d5d5d5', 7, None),
                                    R(40, 100, 140, 14, '#d5d5d5', 7, None)])


vegetables()
paper()
backdrop()
crate()
for k in KINDS:
    sign(k)
    button(k)
    sticker(k)
    bag(k)
basket('basket.svg', 420, 300, '#d9a066')
basket('mini_basket.svg', 200, 150, '#e8b37a')
list_card()
check_box()
machine()
cart()
arrow()
print('market: wrote art/market/')
