"""Draws the cake shop's pictures (content/art/cake/): the layer folders that the layer
pictures pick from by the step's choice, the choice pictures of the shelf, and the boxes.
Every layer shares one 400 x 420 canvas, so the layers stack where they belong when the
scene puts them at one spot.

Folder entries by index:
  base/      0..3  sponges: vanilla, chocolate, strawberry, lemon
  cream/     0..3  white, pink, chocolate, mint cream
  topping/   0..3  a big strawberry, a cherry pair, a candle, a chocolate star;
             4..7  the ring of small ones round the edge for the same four (topping + 4)
  packing/   0..3  the packed cake: a box with hearts, stars, dots or stripes
  options/         the shelf's choice pictures, one per step and choice
"""
import math
from lib import *
from emblems import dark

W, H = 400, 420
SPONGE = [('#ffe39a', '#d9a441'), ('#8b5a3c', '#5e3820'), ('#ff9ec0', '#d4557f'), ('#e6f27a', '#a8b536')]
CREAM = [('#ffffff', '#d8d8e8'), ('#ffc2dc', '#e07aa6'), ('#7a4a2c', '#4a2614'), ('#a8f0d0', '#4fb98e')]
BOX = ['#ff7eb6', '#6fb7ff', '#ffd84a', '#7ad67a']


def sponge(i):
    col, dark_ = SPONGE[i]
    b = [R(50, 200, 300, 170, col, 0, O, 6), E(200, 370, 150, 32, col, O, 6),
         R(53, 200, 294, 168, col, 0, None), E(200, 200, 150, 32, col, O, 6)]
    if i == 0:  # a jam line
        b.append(P('M 52 290 Q 200 330 348 290', 'none', '#e3123c', 12))
    elif i == 1:  # two cream lines
        b += [P('M 52 260 Q 200 295 348 260', 'none', '#fff3e0', 10),
              P('M 52 320 Q 200 355 348 320', 'none', '#fff3e0', 10)]
    elif i == 2:  # hearts
        b += [P(heart_d(x, 300, 16), '#ffffff', O, 3) for x in (110, 200, 290)]
    else:  # stripes
        b += [L(x, 240, x, 360, dark_, 8) for x in (100, 150, 200, 250, 300)]
    return b


def cream(i):
    col, dark_ = CREAM[i]
    d = 'M 48 200 C 48 150 352 150 352 200 '
    drips = 5 + i
    for k in range(drips):
        x1 = 352 - k * 304 / drips
        x2 = x1 - 304 / drips
        low = 235 + (k % 2) * 28
        d += f'L {f(x1)} {low - 10} Q {f((x1 + x2) / 2)} {low + 22} {f(x2)} {low - 10} '
    return [P(d + 'L 48 200 Z', col, O, 6), E(200, 192, 140, 26, col, None),
            P('M 110 175 Q 160 160 210 166', 'none', dark_, 6)]


def top_piece(t, x, y, s):
    if t == 0:  # strawberry
        return [G([P('M 0 40 C -40 20 -38 -25 0 -22 C 38 -25 40 20 0 40 Z', '#ff3b4f', O, 5),
                   PG([(-18, -22), (0, -38), (18, -22), (0, -14)], '#3c9d3c', O, 4)]
                  + [E(dx, dy, 3, 5, '#ffe9a0', None) for dx, dy in ((-12, -2), (10, 0), (0, 16), (-8, 22), (12, 20))],
                  x, y, s)]
    if t == 1:  # cherries
        return [G([P('M -18 10 Q -10 -40 10 -50 Q 14 -30 20 8', 'none', '#3c7d2a', 5),
                   C(-18, 16, 20, '#d6102e', O, 5), C(20, 14, 20, '#d6102e', O, 5)], x, y, s)]
    if t == 2:  # a candle with its flame
        return [G([R(-12, -50, 24, 70, '#6fb7ff', 6, O, 5), L(-12, -30, 12, -40, '#ffffff', 5),
                   L(-12, -6, 12, -16, '#ffffff', 5),
                   P('M 0 -90 Q 16 -66 0 -56 Q -16 -66 0 -90 Z', '#ffb21e', O, 4)], x, y, s)]
    return [G(PG(star_pts(0, 0, 34, 15), '#5a2f1a', O, 5), x, y, s)]


def topping(i):
    if i < 4:
        return top_piece(i, 200, 150, 1.4)
    t = i - 4
    out = []
    for k in range(8):
        a = math.pi * 2 * k / 8
        out += top_piece(t, 200 + math.cos(a) * 125, 196 + math.sin(a) * 22 - 8, 0.45)
    return out


def box(i):
    col = BOX[i]
    b = [R(40, 120, 320, 270, col, 14, O, 6), R(28, 96, 344, 50, dark(col, 0.8), 14, O, 6),
         R(186, 96, 28, 294, '#ffffff', 0, O, 4)]
    marks = {0: lambda x, y: P(heart_d(x, y, 18), '#ffffff', O, 3),
             1: lambda x, y: PG(star_pts(x, y, 20, 9), '#ffffff', O, 3),
             2: lambda x, y: C(x, y, 14, '#ffffff', O, 3),
             3: lambda x, y: R(x - 22, y - 8, 44, 16, '#ffffff', 6, O, 3)}[i]
    for x in (100, 300):
        for y in (190, 300):
            b.append(marks(x, y))
    b += [P('M 200 96 C 150 40 110 70 150 96 Z', '#ffffff', O, 5),
          P('M 200 96 C 250 40 290 70 250 96 Z', '#ffffff', O, 5), C(200, 94, 14, '#ffffff', O, 5)]
    return b


def folder(name, count, draw, scale=1):
    for i in range(count):
        svg(f'cake/{name}/{name}_{i:02d}.svg', W, H, draw(i), scale=scale)


folder('base', 4, sponge)
folder('cream', 4, cream)
folder('topping', 8, topping)
# The cart shows the box at half its size: drawn larger for a tap target at the counter; the
# scene's "box" object undoes it (tools/scenes/cake_scene.py, PACK_ART).
folder('packing', 4, box, scale=1.6)
# The shelf's choices: each on a plain cake so that the child sees what it adds.
for i in range(4):
    svg(f'cake/options/base_{i}.svg', W, H, sponge(i))
    svg(f'cake/options/cream_{i}.svg', W, H, sponge(0) + cream(i))
    svg(f'cake/options/topping_{i}.svg', W, H, sponge(0) + cream(0) + topping(i) + topping(i + 4))
    svg(f'cake/options/box_{i}.svg', W, H, box(i))
print('ok')


# --- the shop ------------------------------------------------------------------------------
def cake_bg():
    defs = lin('cwall', [(0, '#ffe4ef'), (1, '#ffc9dc')], '0%', '0%', '0%', '100%')
    b = [R(0, 0, 2000, 1000, 'url(#cwall)', 0, None)]
    for x in range(60, 2000, 160):  # polka dots on the wall
        for y in (80, 240, 400):
            b.append(C(x + (y // 160 % 2) * 80, y, 14, '#ffffff', None, extra=' opacity="0.7"'))
    for x in range(0, 2000, 140):  # bunting
        b.append(PG([(x, 30), (x + 140, 30), (x + 70, 120)], ['#ffd84a', '#6fb7ff', '#7ad67a', '#ff7eb6'][(x // 140) % 4], O, 4))
    b.append(R(0, 720, 2000, 280, '#f2c9a0', 0, None))
    b.append(R(0, 700, 2000, 40, '#d9a070', 0, None))
    return defs, b


defs, body = cake_bg()
svg('cake/cake_bg.svg', 2000, 1000, body, defs)
svg('cake/stand.svg', 460, 110, [E(230, 40, 220, 34, '#ffffff', O, 6), R(200, 60, 60, 40, '#ffffff', 8, O, 6),
                                 E(230, 100, 90, 12, '#ffffff', O, 5)])
svg('cake/shelf.svg', 820, 120, [R(10, 20, 800, 50, '#c98a4a', 12, O, 6), R(60, 70, 40, 50, '#a86b32', 6, O, 5),
                                 R(720, 70, 40, 50, '#a86b32', 6, O, 5)])
print('shop ok')
