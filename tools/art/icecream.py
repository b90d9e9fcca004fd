"""Draws the ice-cream parlour's pictures (content/art/icecream/): the step folders that the
controller's pictures and option buttons pick from by index, the pack, the backdrop and the
counter. Every step picture shares one 300 x 440 canvas, so the layers stack where they
belong when the scene puts them at one spot.

Folder entries by index (the scene's choices reach these; the other entries repeat the
drawings so that the indices keep their places):
  base/             0..2   cone, waffle cone, cup
  flavour_options/  3..11  3 + 3 x base + flavour: the flavour's scoop on the chosen base
  flavour/          6..8   the scoop of flavour 0..2 (the flavour buttons choose 6, 7, 8)
  syrup/            21..29 21 + 3 x flavour + syrup: the scoop under that syrup
  topping/          21..29 21 + 3 x flavour + topping; 30..32 the chocolate wafer of flavour
                           0..2 with the chocolate chips (topping 1)
  pack/             6..8   the packed tub of flavour 0..2
"""
import math
from lib import *

W, H = 300, 440
ICE_PACK_SCALE = 5  # tools/scenes/icecream_scene.py divides the "pack" object by it
SCOOP = [('#ff9ec0', '#e0527f'), ('#9be8c6', '#3f9f78'), ('#9a633f', '#5e3820')]
SYRUP = ['#5a2f1a', '#e8962a', '#e0245e']
CONE, CONE_D = '#efb457', '#b9782c'


def base(i):
    if i == 0:  # the cone: a crossed triangle
        b = [PG([(62, 250), (238, 250), (150, 432)], CONE, O, 6)]
        for k in range(1, 6):
            b.append(L(62 + k * 30, 250, 62 + k * 30 - 40, 330 + (k % 2) * 10, CONE_D, 4))
        b += [L(90, 290, 210, 290, CONE_D, 4), L(112, 340, 188, 340, CONE_D, 4)]
        return b
    if i == 1:  # the waffle cone: a wide rim and a square grid
        b = [PG([(48, 246), (252, 246), (150, 434)], '#dc9a3e', O, 6),
             R(40, 228, 220, 40, '#c47f2a', 12, O, 6)]
        for k in range(1, 7):
            b.append(L(48 + k * 29, 268, 150, 430, '#9e6420', 3))
        for y in (300, 340, 380):
            half = (434 - y) * 102 / 188
            b.append(L(150 - half, y, 150 + half, y, '#9e6420', 3))
        return b
    # the cup: striped, with a rim
    b = [PG([(66, 252), (234, 252), (206, 428), (94, 428)], '#ffffff', O, 6)]
    for k in range(4):
        x0 = 82 + k * 40
        b.append(PG([(x0, 256), (x0 + 20, 256), (x0 + 15 - k * 2, 424), (x0 + 1 - k * 2, 424)],
                    '#6fb7ff', None))
    b.append(R(56, 236, 188, 28, '#ffd84a', 12, O, 6))
    return b


def scoop(s):
    col, dark_ = SCOOP[s]
    # a round scoop with a wavy lower edge
    d = 'M 52 230 C 30 120 110 80 150 82 C 200 82 272 118 248 230 '
    for k in range(6):
        x = 248 - (k + 1) * 32.7
        d += f'Q {f(x + 16.3)} {f(262 if k % 2 == 0 else 244)} {f(x)} 232 '
    b = [P(d + 'Z', col, O, 6)]
    if s == 0:  # strawberry: little seeds
        for x, y in ((100, 140), (150, 120), (200, 145), (125, 185), (180, 190), (90, 200), (215, 200)):
            b.append(E(x, y, 5, 8, dark_, None))
    elif s == 1:  # mint: dark chips
        for x, y, r in ((98, 150, 20), (160, 125, -15), (205, 170, 35), (130, 200, 10), (185, 215, -25)):
            b.append(G(R(-9, -6, 18, 12, '#3a2a1a', 3, None), x, y, rot=r))
    else:  # chocolate: swirls
        b += [P('M 90 160 Q 120 130 150 160 T 210 160', 'none', dark_, 6),
              P('M 100 205 Q 130 180 160 205 T 215 200', 'none', dark_, 6)]
    b.append(P('M 88 130 Q 110 100 140 98', 'none', '#ffffff', 9, extra=' stroke-opacity="0.6"'))
    return b


def syrup(s, y):
    col = SYRUP[y]
    drips = [(3, 'round'), (5, 'point'), (4, 'dot')][y]
    n, end = drips
    d = 'M 60 150 C 80 95 220 95 240 150 '
    xs = [240 - (k + 0.5) * 180 / n for k in range(n)]
    b = []
    for k, x in enumerate(xs):
        low = 195 + (k % 2) * 25
        d += f'L {f(x + 14)} 150 L {f(x + 10)} {low} '
        d += (f'Q {f(x)} {low + 18} {f(x - 10)} {low} ' if end == 'round' else
              f'L {f(x)} {low + 22} L {f(x - 10)} {low} ' if end == 'point' else
              f'Q {f(x)} {low + 8} {f(x - 10)} {low} ')
        d += f'L {f(x - 14)} 150 '
        if end == 'dot':
            b.append(C(x, low + 22, 7, col, O, 4))
    return scoop(s) + [P(d + 'Z', col, O, 5)] + b


def topping(s, t):
    if t == 0:  # sprinkles of many colours
        cols = ['#ff4a4a', '#ffd84a', '#4cd964', '#3f8cff', '#ffffff', '#b77dff']
        out = []
        for k in range(14):
            a = k * 2.4
            x = 150 + math.cos(a) * (30 + k * 5)
            y = 130 + math.sin(a) * (12 + k * 2)
            out.append(G(R(-10, -4, 20, 8, cols[k % 6], 4, O, 2), x, y, rot=k * 37))
        return out
    if t == 1:  # chocolate chips
        out = []
        for k in range(8):
            x = 95 + (k % 4) * 37
            y = 112 + (k // 4) * 34 + (k % 2) * 8
            out.append(PG([(x - 11, y + 8), (x + 11, y + 8), (x, y - 10)], '#4a2614', O, 3))
        return out
    # a cherry on top
    return [P('M 150 70 Q 160 30 195 20', 'none', '#3c7d2a', 6), C(150, 82, 28, '#e3123c', O, 6),
            E(140, 72, 8, 5, '#ffffff', None, extra=' opacity="0.7"')]


def choco(s):
    # a chocolate wafer stuck in the scoop, and a shape of its own per flavour
    out = [G([R(-14, -70, 28, 140, '#6b3a1e', 10, O, 5), L(-14, -30, 14, -30, '#4a2614', 4),
              L(-14, 10, 14, 10, '#4a2614', 4)], 215, 95, rot=25)]
    if s == 0:
        out.append(P(heart_d(95, 110, 22), '#5a2f1a', O, 4))
    elif s == 1:
        out.append(PG(star_pts(95, 110, 26, 12), '#5a2f1a', O, 4))
    else:
        out.append(R(74, 90, 42, 42, '#5a2f1a', 6, O, 4))
    return out


def pack(s):
    col, dark_ = SCOOP[s]
    b = [R(30, 60, 240, 60, '#3f8cff', 18, O, 6),
         PG([(40, 120), (260, 120), (238, 300), (62, 300)], '#5fd3e6', O, 6),
         C(150, 205, 58, col, O, 6)]
    b.append(G(scoop(s), 90, 140, s=0.4))
    b += [PG(star_pts(80, 90, 16, 7), '#ffd84a', O, 3), PG(star_pts(220, 90, 16, 7), '#ffd84a', O, 3)]
    return b


def folder(name, count, draw):
    for i in range(count):
        svg(f'icecream/{name}/{name}_{i:02d}.svg', W, H, draw(i))


folder('base', 3, base)
folder('flavour_options', 12, lambda i: (base((i - 3) // 3) if i >= 3 else []) + scoop(i % 3))
folder('flavour', 9, lambda i: scoop(i % 3))
folder('syrup', 30, lambda i: syrup(((i - 21) // 3) % 3, (i - 21) % 3) if i >= 21 else syrup(i % 3, 0))
folder('topping', 33, lambda i: choco(i - 30) if i >= 30 else topping(((i - 21) // 3) % 3, (i - 21) % 3))
for i in range(9):
    # The cart shows the pack at 0.2: drawn large enough for a tap target at the counter; the
    # scene's "pack" object scales it back by the same factor.
    svg(f'icecream/pack/pack_{i:02d}.svg', 300, 320, pack(i % 3), scale=ICE_PACK_SCALE)
print('ok')


# --- the parlour -------------------------------------------------------------------------
def parlour_bg():
    defs = lin('pwall', [(0, '#d9f6ff'), (1, '#a9e4f2')], '0%', '0%', '0%', '100%')
    b = [R(0, 0, 2000, 1000, 'url(#pwall)', 0, None)]
    for x in range(0, 2000, 120):  # an awning of stripes
        b.append(P(f'M {x} 0 L {x + 120} 0 L {x + 120} 110 Q {x + 60} 160 {x} 110 Z',
                   '#ff9ec0' if (x // 120) % 2 == 0 else '#ffffff', O, 5))
    # No cones on the wall: a child reads a picture of an ice cream as one to take.
    b.append(R(0, 700, 2000, 300, '#f7d9b0', 0, None))
    for x in range(0, 2000, 100):  # floor tiles
        b.append(R(x, 760 + (x // 100 % 2) * 0, 100, 240, '#efc89a' if (x // 100) % 2 else '#f7d9b0', 0, None))
    return defs, b


def counter():
    # A dripping white rim instead of round coloured dots: dots on a counter look like buttons.
    b = [R(10, 40, 580, 230, '#5fd3e6', 24, O, 7), R(0, 10, 600, 60, '#ffffff', 24, O, 7)]
    drips = ' '.join(f'Q {x + 30} {f(150 + 40 * (x // 60 % 2))} {x + 60} 100' for x in range(20, 560, 60))
    b.append(P(f'M 20 70 L 20 100 {drips} L 580 70 Z', '#ffffff', None, extra=' fill-opacity="0.55"'))
    return b


defs, body = parlour_bg()
svg('icecream/parlour_bg.svg', 2000, 1000, body, defs)
svg('icecream/counter.svg', 600, 280, counter())
svg('icecream/holder.svg', 260, 70, [R(10, 10, 240, 50, '#ffd84a', 25, O, 6), R(100, 0, 60, 20, '#ff9ec0', 8, O, 5)])
svg('icecream/option_plate.svg', 170, 250, [R(6, 6, 158, 238, '#ffffff', 36, O, 6),
                                            R(18, 18, 134, 214, 'none', 28, '#5fd3e6', 5)])
print('parlour ok')
