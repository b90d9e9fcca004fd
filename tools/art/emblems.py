import os
import sys

from lib import *

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from departments import departments  # noqa: E402

WHITE = '#ffffff'
SHINE = ' fill-opacity="0.7"'

# The departments' keys and colours come from the table of departments; the checkout and
# the gift door are not departments and keep theirs here.
DEPARTMENTS = departments()
DEPT_KEYS = [d['key'] for d in DEPARTMENTS]
DEPT_COL = {d['key']: d['colour'] for d in DEPARTMENTS}
DEPT_COL.update({'checkout': '#ffd23f', 'gift': '#ff4f6d'})


def dark(c, k=0.7):
    c = c.lstrip('#')
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return '#%02x%02x%02x' % (int(r * k), int(g * k), int(b * k))


def light(c, k=0.5):
    c = c.lstrip('#')
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return '#%02x%02x%02x' % (int(r + (255 - r) * k), int(g + (255 - g) * k), int(b + (255 - b) * k))


def toys():
    br, lt = '#b8743e', '#f0c890'
    o = []
    o += [C(-62, -62, 20, br), C(12, -62, 20, br), C(-62, -62, 10, lt, None), C(12, -62, 10, lt, None)]
    o += [E(-68, 40, 15, 26, br), E(18, 40, 15, 26, br)]
    o += [E(-25, 50, 46, 44, br), E(-25, 56, 27, 26, lt, None)]
    o += [E(-50, 88, 19, 13, br), E(0, 88, 19, 13, br), E(-50, 88, 9, 7, lt, None), E(0, 88, 9, 7, lt, None)]
    o += [C(-25, -25, 45, br), E(-25, -10, 21, 16, lt)]
    o += [E(-25, -17, 9, 6, O, None), C(-43, -33, 5.5, O, None), C(-7, -33, 5.5, O, None),
          C(-41, -35, 1.8, WHITE, None), C(-5, -35, 1.8, WHITE, None)]
    o.append(P('M -33 -6 Q -25 2 -17 -6', 'none'))
    o += [E(-50, -14, 7, 4, '#ff9a9a', None, extra=' fill-opacity="0.6"'),
          E(0, -14, 7, 4, '#ff9a9a', None, extra=' fill-opacity="0.6"')]
    # ball
    o.append(C(60, 55, 38, '#ff5a5a'))
    o.append(P('M 60 17 Q 30 55 60 93 Q 45 55 60 17 Z', '#ffd43b', None))
    o.append(P('M 60 17 Q 90 55 60 93 Q 75 55 60 17 Z', '#3fa9f5', None))
    o.append(P('M 60 17 Q 30 55 60 93 M 60 17 Q 90 55 60 93', 'none', O, SW[0] * 0.6))
    o.append(C(60, 55, 38, 'none'))
    o.append(E(45, 38, 9, 6, WHITE, None, extra=SHINE))
    return o


def daily():
    o = []
    # milk carton
    o.append(PG([(-92, -40), (-22, -40), (-32, -70), (-82, -70)], '#f4f4ff'))
    o.append(R(-82, -84, 50, 14, '#f4f4ff', 3))
    o.append(R(-92, -40, 70, 128, '#ffffff', 6))
    o.append(R(-92, 5, 70, 46, '#4a90e2', 0, None))
    o.append(P('M -57 12 Q -45 30 -45 37 Q -45 46 -57 46 Q -69 46 -69 37 Q -69 30 -57 12 Z', WHITE, None))
    o.append(R(-92, -40, 70, 128, 'none', 6))
    # bread slice
    bd = 'M -10 90 L -10 42 Q -32 32 -27 10 Q -22 -8 8 -6 Q 30 -24 55 -6 Q 80 0 74 18 Q 70 34 58 42 L 58 90 Z'
    o.append(P(bd, '#c98436'))
    o.append(G(P(bd, '#ffe2a8', None), 24 * 0.2, 40 * 0.2 + 4, 0.8))
    # soap with bubbles
    o.append(R(28, -78, 72, 42, '#ff9ecb', 16))
    o.append(R(40, -70, 48, 14, '#ffc6e2', 7, None))
    o += [C(42, -92, 11, '#d8f3ff', '#5aa9d6', 3), C(70, -96, 7, '#d8f3ff', '#5aa9d6', 3),
          C(92, -28, 9, '#d8f3ff', '#5aa9d6', 3), C(38, -94, 3, WHITE, None)]
    return o


def dress():
    o = []
    o.append(P('M 0 -64 L 0 -76 Q 0 -96 16 -93 Q 27 -89 23 -78', 'none', '#8a8a9a', 6))
    o.append(P('M -62 -38 L 0 -64 L 62 -38', 'none', '#a0652e', 8))
    d = 'M -24 -58 L -38 -46 L -28 -6 L -74 84 Q 0 102 74 84 L 28 -6 L 38 -46 L 24 -58 Q 0 -38 -24 -58 Z'
    o.append(P(d, '#ff6fae'))
    o.append(P('M -54 46 Q 0 58 54 46 L 66 70 Q 0 84 -66 70 Z', '#ff9fcb', None))
    for x, y in [(-30, 30), (14, 20), (-6, 56), (36, 52), (-44, 66), (0, 84), (42, 80)]:
        o.append(C(x, y, 5, WHITE, None))
    o.append(R(-31, -12, 62, 14, '#ffd43b', 4))
    o.append(P('M 0 -5 L -18 -18 L -18 8 Z M 0 -5 L 18 -18 L 18 8 Z', '#ffd43b'))
    o.append(C(0, -5, 5, '#ffb000'))
    o.append(P(d, 'none'))
    return o


def makeup():
    o = []
    # hand mirror
    o.append(R(-46, 28, 26, 70, '#ff8fc4', 12))
    o.append(E(-33, -22, 50, 56, '#ff8fc4'))
    o.append(E(-33, -22, 37, 43, '#c6ecff'))
    o.append(P('M -55 -40 Q -48 -58 -30 -60 L -50 -16 Q -58 -28 -55 -40 Z', WHITE, None, extra=SHINE))
    o += [C(-33, 34, 6, '#ffd43b', None)]
    # lipstick
    o.append(P('M 40 4 L 40 -38 Q 52 -50 70 -56 L 70 4 Z', '#e8304f'))
    o.append(P('M 47 -4 L 47 -34 Q 50 -38 54 -40 L 54 -4 Z', WHITE, None, extra=' fill-opacity="0.45"'))
    o.append(R(34, 2, 42, 28, '#dcdcec', 4))
    o.append(R(28, 28, 54, 66, '#f2c14e', 8))
    o.append(R(28, 44, 54, 10, '#d89a20', 0, None))
    o.append(R(28, 28, 54, 66, 'none', 8))
    for x, y, r in [(96, -60, 7), (88, -82, 4), (4, -88, 5)]:
        o.append(PG(star_pts(x, y, r * 2, r * 0.7, 4), '#fff3a0', '#e0a800', 2))
    return o


def food():
    # A pizza slice and a hot dog: dishes the kitchen makes (it makes no burger)
    o = []
    bun = '#eba24d'
    o.append(PG([(-98, -44), (42, -44), (-28, 64)], '#ffd43b'))
    for x, y in [(-58, -24), (-4, -26), (-30, 16)]:
        o.append(C(x, y, 12, '#e0523a'))
    o.append(P('M -22 -2 Q -6 -12 0 4 Q -14 10 -22 -2 Z', '#5fcf4a'))
    o.append(P('M -104 -46 Q -28 -96 48 -46 Q 44 -30 36 -32 Q -28 -70 -92 -32 Q -100 -32 -104 -46 Z', bun))
    o.append(P('M -80 -52 Q -40 -74 0 -70', 'none', '#ffd79a', 6))
    # hot dog
    hd = [E(0, 6, 52, 18, bun), E(0, -4, 58, 12, '#e0523a'),
          P('M -44 -5 Q -38 -14 -30 -5 Q -22 4 -14 -5 Q -6 -14 2 -5 Q 10 4 18 -5 Q 26 -14 34 -5 Q 40 2 46 -5',
            'none', '#ffd000', 5),
          P('M -50 2 Q 0 24 50 2 Q 48 22 0 24 Q -48 22 -50 2 Z', bun, None), E(0, 6, 52, 18, 'none')]
    o.append(G(hd, 52, 74, 1, -18))
    return o


def veg():
    o = []
    # broccoli
    o.append(P('M 26 -10 L 22 40 Q 40 46 58 40 L 52 -10 Z', '#a8e06a'))
    for x, y, r in [(14, -30, 22), (66, -30, 22), (40, -48, 26), (20, -56, 18), (62, -58, 18)]:
        o.append(C(x, y, r, '#38a845'))
    for x, y, r in [(34, -54, 5), (54, -40, 4), (18, -34, 4), (66, -62, 4)]:
        o.append(C(x, y, r, '#5fcf5a', None))
    # carrot
    cr = [P('M -8 -70 Q -20 -100 -32 -96 Q -24 -82 -14 -66 Z', '#4cb944'),
          P('M -4 -72 Q 4 -104 18 -98 Q 10 -82 0 -66 Z', '#4cb944'),
          P('M -10 -72 Q -8 -108 0 -108 Q 4 -90 -2 -68 Z', '#5fcf5a'),
          P('M -30 -62 Q 0 -78 28 -62 Q 12 30 0 92 Q -12 30 -30 -62 Z', '#ff8a2b'),
          P('M -18 -30 L -6 -30 M 8 -6 L 18 -6 M -14 22 L -4 22 M 4 50 L 10 50', 'none', '#c85a10', 4)]
    o.append(G(cr, -50, 4, 1, -22))
    # tomato
    o.append(C(46, 58, 40, '#ff4a3d'))
    o.append(PG(star_pts(46, 22, 22, 8, 5), '#3fa34d', O, 3))
    o.append(E(30, 44, 10, 6, WHITE, None, extra=SHINE + ' transform="rotate(-30 30 44)"'))
    return o


def _cone_lines():
    d = ''
    for t in (-20, 0, 20):
        y = (t + 40) / 0.8
        d += f'M {t} 0 L {f(t - 0.4 * y)} {f(y)} '
        d += f'M {-t} 0 L {f(-t + 0.4 * y)} {f(y)} '
    return d


def icecream():
    o = []
    o.append(G([PG([(-40, 0), (40, 0), (0, 100)], '#e6a857'),
                P(_cone_lines(), 'none', '#b87530', 3.5),
                PG([(-40, 0), (40, 0), (0, 100)], 'none')], 0, -6, 1.1))
    o.append(P('M -56 -14 Q -60 -54 -22 -56 Q 10 -58 12 -20 Q 8 -4 -2 -8 Q -8 4 -18 -6 Q -26 6 -36 -6 Q -48 4 -56 -14 Z',
               '#ff8fb8'))
    o.append(P('M -12 -20 Q -10 -58 24 -56 Q 60 -54 56 -14 Q 48 4 38 -6 Q 30 6 22 -6 Q 12 4 6 -8 Q -6 -4 -12 -20 Z',
               '#8ee6b8'))
    o.append(P('M -32 -52 Q -34 -88 2 -88 Q 38 -88 34 -52 Q 26 -40 16 -50 Q 8 -38 0 -50 Q -10 -38 -16 -50 Q -26 -40 -32 -52 Z',
               '#9a5a34'))
    o.append(P('M 2 -96 Q 8 -112 18 -114', 'none', O, 4))
    o.append(C(2, -94, 10, '#e8203a'))
    o += [E(-40, -34, 7, 4, WHITE, None, extra=SHINE), E(-14, -72, 7, 4, WHITE, None, extra=SHINE)]
    for x, y, c in [(-8, -64, '#ffd43b'), (14, -74, '#3fa9f5'), (20, -60, '#ffffff'), (-20, -76, '#ff5fa2')]:
        o.append(R(x - 5, y - 2, 10, 4, c, 2, None, extra=f' transform="rotate(35 {x} {y})"'))
    return o


def cake():
    o = []
    o.append(E(0, 90, 98, 12, '#e8f4ff'))
    o.append(R(-82, 22, 164, 68, '#ff9ec0', 12))
    o.append(P('M -82 34 Q -82 22 -70 22 L 70 22 Q 82 22 82 34 L 82 42 Q 72 56 62 42 Q 52 58 40 42 Q 28 56 16 42 '
               'Q 4 58 -8 42 Q -20 56 -32 42 Q -44 58 -56 42 Q -68 56 -82 42 Z', '#fff4e0'))
    o.append(R(-56, -30, 112, 54, '#8a5030', 12))
    o.append(P('M -56 -18 Q -56 -30 -44 -30 L 44 -30 Q 56 -30 56 -18 L 56 -10 Q 46 4 36 -10 Q 26 6 14 -10 '
               'Q 2 6 -10 -10 Q -22 6 -34 -10 Q -44 4 -56 -10 Z', '#ff6fa8'))
    for x in (-62, -20, 22, 64):
        o.append(C(x, 70, 7, '#e8203a', O, 3))
    for x in (-30, 0, 30):
        o.append(R(x - 6, -66, 12, 38, '#7fd0ff', 3, O, 4))
        o.append(P(f'M {x - 6} -56 L {x + 6} -62 M {x - 6} -44 L {x + 6} -50', 'none', WHITE, 3))
        o.append(P(f'M {x} -92 Q {x + 10} -80 {x + 6} -74 Q {x} -68 {x - 6} -74 Q {x - 10} -80 {x} -92 Z',
                   '#ffc13b', '#e07000', 3))
    return o


def _spiral(r0, turns):
    pts = []
    n = int(turns * 16)
    for i in range(n + 1):
        t = i / n
        a = t * turns * 2 * math.pi
        r = r0 * t
        pts.append((r * math.cos(a), r * math.sin(a)))
    return 'M ' + ' L '.join(f'{f(x)} {f(y)}' for x, y in pts)


def candy():
    o = []
    o.append(R(-42, 20, 12, 82, '#f6f6f6', 6))
    o.append(G([C(0, 0, 58, '#ff4f8b'), P(_spiral(54, 3), 'none', '#ffe14d', 10), C(0, 0, 58, 'none'),
                E(-22, -30, 12, 7, WHITE, None, extra=SHINE + ' transform="rotate(-35 -22 -30)"')], -36, -26))

    def sweet(x, y, col, rot):
        return G([PG([(-22, 0), (-46, -18), (-46, 18)], light(col, 0.3)), PG([(22, 0), (46, -18), (46, 18)], light(col, 0.3)),
                  E(0, 0, 27, 20, col), P('M -12 -8 Q 0 -14 12 -8', 'none', WHITE, 4, extra=' stroke-opacity="0.8"')],
                 x, y, 1, rot)
    o.append(sweet(52, 58, '#7b5cff', -15))
    o.append(sweet(58, -62, '#2fc46a', 20))
    return o


def _bottle(cx, col, cap, lab):
    return [P(f'M {cx - 26} 84 L {cx - 26} -16 Q {cx - 26} -38 {cx - 11} -48 L {cx - 11} -68 L {cx + 11} -68 '
              f'L {cx + 11} -48 Q {cx + 26} -38 {cx + 26} -16 L {cx + 26} 84 Q {cx + 26} 92 {cx + 18} 92 '
              f'L {cx - 18} 92 Q {cx - 26} 92 {cx - 26} 84 Z', col),
            R(cx - 14, -84, 28, 18, cap, 4),
            R(cx - 26, 4, 52, 44, lab, 0, O, 4),
            C(cx, 26, 12, col, None),
            R(cx - 18, -30, 8, 28, WHITE, 4, None, extra=SHINE)]


def drinks():
    o = []
    o += _bottle(-58, '#4cc96a', '#e8203a', '#fff6c2')
    o += _bottle(4, '#ff9a2b', '#3f8cff', '#ffffff')
    # can with straw
    o.append(P('M 66 -10 L 82 -60', 'none', '#ff5fa2', 8))
    o.append(R(44, -12, 52, 104, '#ff4a4a', 10))
    o.append(E(70, -10, 26, 7, '#dcdcec', O, 4))
    o.append(P('M 44 40 Q 58 24 70 40 Q 82 56 96 40 L 96 56 Q 82 72 70 56 Q 58 40 44 56 Z', WHITE, None))
    o.append(R(44, -12, 52, 104, 'none', 10))
    return o


def checkout():
    o = []
    o.append(R(-98, 22, 196, 16, '#9fd3ff', 6))
    o.append(R(-92, 36, 184, 58, '#4f8fd6', 6))
    o.append(R(-80, 46, 70, 38, '#6fa8e6', 6, None))
    o.append(R(8, 46, 72, 38, '#6fa8e6', 6, None))
    # register
    o.append(R(-20, -78, 14, 40, '#8a8a9a', 3))
    o.append(R(-44, -100, 62, 30, '#2f7d5b', 8))
    o.append(P('M -34 -86 L -26 -86 M -18 -86 L -8 -86 M 0 -86 L 8 -86', 'none', '#b8ffcf', 5))
    o.append(PG([(-70, 22), (40, 22), (30, -38), (-60, -38)], '#ffb74d'))
    for r in range(3):
        for c in range(4):
            x = -50 + c * 18 + r * 1.5
            y = -28 + r * 15
            o.append(R(x, y, 13, 10, ['#ffffff', '#ff7070', '#7fd0ff'][(r + c) % 3], 3, O, 2.5))
    o.append(R(-74, 10, 118, 12, '#f08a24', 4))
    o.append(C(-15, 16, 3.5, O, None))
    # shopping bag on the counter
    o.append(P('M 62 -28 Q 66 -62 74 -60', 'none', '#d08a30', 6))
    o.append(C(80, -30, 13, '#ff4a3d', O, 4))
    o.append(P('M 52 -20 L 96 -20 L 100 22 L 48 22 Z', '#d9a25a'))
    o.append(P('M 60 -20 Q 60 -34 72 -34 Q 84 -34 84 -20', 'none', O, 4))
    return o


def gift():
    o = []
    o.append(R(-70, -6, 140, 94, '#ff4f6d', 8))
    o.append(R(-12, -6, 24, 94, '#ffd43b', 0, None))
    o.append(R(-70, -6, 140, 94, 'none', 8))
    o.append(P('M -2 -36 Q -40 -80 -56 -58 Q -64 -40 -4 -36 Z', '#ffd43b'))
    o.append(P('M 2 -36 Q 40 -80 56 -58 Q 64 -40 4 -36 Z', '#ffd43b'))
    o.append(R(-82, -38, 164, 34, '#ff6f88', 8))
    o.append(R(-12, -38, 24, 34, '#ffd43b', 0, None))
    o.append(R(-82, -38, 164, 34, 'none', 8))
    o.append(C(0, -40, 11, '#ffb000'))
    for x, y in [(-86, -80), (88, -86), (92, 60)]:
        o.append(PG(star_pts(x, y, 14, 6), '#fff3a0', '#e0a800', 3))
    for x, y, c in [(-40, 20, WHITE), (40, 56, WHITE), (-44, 66, WHITE), (36, 14, WHITE)]:
        o.append(C(x, y, 6, c, None, extra=' fill-opacity="0.8"'))
    return o


EMBLEMS = {'toys': toys, 'daily': daily, 'dress': dress, 'makeup': makeup, 'food': food, 'veg': veg,
           'icecream': icecream, 'cake': cake, 'candy': candy, 'drinks': drinks, 'checkout': checkout, 'gift': gift}


def emblem(name, x, y, s, sw=5.0):
    """Emblem drawn in a -100..100 box, placed at (x, y) scaled by s; outline stays sw px on screen."""
    old = SW[0]
    SW[0] = sw / s
    body = EMBLEMS[name]()
    SW[0] = old
    return G(body, x, y, s)
