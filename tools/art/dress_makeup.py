"""Art of the dress-up and make-up departments (content/art/dress, content/art/makeup).
100 px = 1 world unit; every picture's pivot is its centre. Run again after editing."""
from lib import R, C, E, P, PG, L, G, svg, lin, rad, star_pts, heart_d, O

DRESS_PACK_SCALE = 12.5  # tools/scenes/dress_makeup_scenes.py divides the "pack" object by it

WHITE = '#ffffff'
SKIN = '#ffd9b8'
HAIR = '#8a4a24'


def box(path, w, h, body, defs='', scale=1):
    return svg(path, w, h, body, defs, scale)


# ---------------------------------------------------------------- dress-up
def hanger(cx, top):
    return [P(f'M {cx} {top + 22} L {cx} {top + 10} Q {cx} {top - 6} {cx + 14} {top - 3} Q {cx + 24} {top + 2} {cx + 19} {top + 12}', 'none', '#8a8a9a', 6),
            P(f'M {cx - 56} {top + 44} L {cx} {top + 22} L {cx + 56} {top + 44}', 'none', '#a0652e', 7)]


def dress_shape(col, trim, dots=True):
    d = 'M 51 36 L 37 48 L 47 82 L 10 140 Q 75 156 140 140 L 103 82 L 113 48 L 99 36 Q 75 54 51 36 Z'
    o = [P(d, col)]
    o.append(P('M 22 122 Q 75 134 128 122 L 136 138 Q 75 152 14 138 Z', trim, None))
    if dots:
        for x, y in [(58, 96), (90, 92), (74, 116), (46, 128), (104, 126)]:
            o.append(C(x, y, 5, WHITE, None))
    o.append(R(48, 76, 54, 10, trim, 4))
    o.append(P(d, 'none'))
    return o


def garment_dress(name, col, trim):
    box(f'dress/{name}.svg', 150, 150, hanger(75, 10) + dress_shape(col, trim))
    box(f'dress/worn_{name}.svg', 150, 150, dress_shape(col, trim))


def garment_cap(name, col, brim, straw=False):
    o = [P('M 28 96 Q 30 40 75 38 Q 120 40 122 96 Z', col)]
    if straw:
        o = [E(75, 100, 66, 20, col), P('M 40 98 Q 42 52 75 50 Q 108 52 110 98 Z', col),
             R(40, 82, 70, 12, '#ff6fae', 4)]
    else:
        o.append(P('M 70 96 Q 110 92 142 108 Q 110 116 70 108 Z', brim))
        o.append(C(75, 40, 7, brim))
        o.append(P('M 75 42 L 75 96 M 52 48 Q 60 70 58 96 M 98 48 Q 90 70 92 96', 'none', O, 3))
    box(f'dress/{name}.svg', 150, 150, o)


def garment_shoes(name, col, sole, boots=False):
    o = []
    for dx in (0, 58):
        if boots:
            o.append(P(f'M {14 + dx} 40 L {48 + dx} 40 L {50 + dx} 100 Q {76 + dx} 104 {80 + dx} 120 L {12 + dx} 120 Z', col))
        else:
            o.append(P(f'M {10 + dx} 88 Q {12 + dx} 66 {34 + dx} 66 L {46 + dx} 78 Q {74 + dx} 86 {76 + dx} 110 L {10 + dx} 110 Z', col))
            o.append(L(30 + dx, 74, 40 + dx, 84, WHITE, 4))
        o.append(R(8 + dx, 112 if boots else 104, 74, 12, sole, 5))
    box(f'dress/{name}.svg', 150, 150, o)


GARMENTS = [  # object and sprite name; what it is
    ('dress_green', lambda n: garment_dress(n, '#6fd16f', '#3fa34f')),
    ('dress_pink', lambda n: garment_dress(n, '#ff6fae', '#ff9fcb')),
    ('cap_red', lambda n: garment_cap(n, '#ff4f4f', '#c22f2f')),
    ('shu_sneakers', lambda n: garment_shoes(n, '#4fa8ff', WHITE)),
    ('dress_sun', lambda n: garment_dress(n, '#ffd43b', '#ff9f1c')),
    ('cap_blue', lambda n: garment_cap(n, '#4f7bff', '#2f4fc2')),
    ('shu_boots', lambda n: garment_shoes(n, '#a05ae0', '#5a2a8a', boots=True)),
    ('cap_straw', lambda n: garment_cap(n, '#f2d27a', '#c9a24a', straw=True)),
]


def figure():
    """The child who tries the clothes on: 300 x 640, feet at the bottom."""
    o = []
    o += [R(112, 470, 30, 150, SKIN, 14), R(158, 470, 30, 150, SKIN, 14)]       # legs
    o += [E(124, 622, 26, 12, '#f4f4f4'), E(176, 622, 26, 12, '#f4f4f4')]        # socks
    o += [R(56, 250, 30, 170, SKIN, 15), R(214, 250, 30, 170, SKIN, 15)]         # arms
    o.append(P('M 96 240 Q 150 226 204 240 L 212 480 Q 150 492 88 480 Z', '#f7f7ff'))  # vest
    o.append(P('M 92 430 L 208 430 L 212 490 L 156 490 L 150 470 L 144 490 L 88 490 Z', '#9ad0ff'))
    o.append(R(136, 200, 28, 44, SKIN, 10))                                      # neck
    o.append(C(150, 130, 92, HAIR))                                              # hair back
    o.append(E(150, 140, 78, 84, SKIN))                                          # face
    o.append(P('M 70 120 Q 84 40 150 44 Q 222 44 232 122 Q 196 84 150 90 Q 100 84 70 120 Z', HAIR))
    o += [E(120, 140, 10, 14, O, None), E(180, 140, 10, 14, O, None),
          C(123, 135, 4, WHITE, None), C(183, 135, 4, WHITE, None)]
    o += [E(104, 172, 14, 9, '#ffb3b3', None), E(196, 172, 14, 9, '#ffb3b3', None)]
    o.append(P('M 124 182 Q 150 206 176 182', 'none', O, 6))
    box('dress/figure.svg', 300, 640, o)


def dress_bg():
    defs = lin('dwall', [(0, '#ffe6f2'), (1, '#ffd0e6')], 0, 0, '0%', '100%').replace('x2="0%"', 'x2="0%"')
    defs = defs.replace('y2="1"', 'y2="100%"')
    o = [R(0, 0, 2000, 1000, 'url(#dwall)', 0, None)]
    for x in range(0, 2000, 100):
        o.append(R(x, 0, 50, 760, '#fff0f7', 0, None, extra=' opacity="0.6"'))
    o.append(R(0, 760, 2000, 240, '#e7b98a', 0, None))
    for x in range(0, 2000, 160):
        o.append(L(x, 760, x - 60, 1000, '#d29a66', 4))
    o.append(R(0, 748, 2000, 20, '#c98a4a', 0, None))
    # the rack: a rail for dresses, a shelf for caps, a low shelf for shoes (right half)
    o.append(R(1040, 120, 18, 660, '#9aa0b0', 6))
    o.append(R(1582, 120, 18, 660, '#9aa0b0', 6))
    o.append(R(1020, 150, 600, 16, '#b8bccc', 8))
    o.append(R(1020, 470, 600, 22, '#c98a4a', 6))
    o.append(R(1020, 690, 600, 22, '#c98a4a', 6))
    o.append(E(1049, 782, 40, 10, '#7a7f90', None))
    o.append(E(1591, 782, 40, 10, '#7a7f90', None))
    # a mirror with a curtain by the figure (left half)
    o.append(R(380, 110, 380, 620, '#c98a4a', 30))
    o.append(R(404, 134, 332, 572, '#d8f3ff', 20))
    o.append(P('M 430 170 L 520 170 L 440 320 Z', WHITE, None, extra=' opacity="0.6"'))
    o.append(P('M 250 60 Q 300 400 250 760 L 350 760 Q 320 400 350 60 Z', '#ff6fae'))
    o.append(R(230, 40, 560, 26, '#a0652e', 12))
    o.append(E(570, 760, 220, 26, '#ffb3d1', None))
    for x, y in [(120, 160), (880, 80), (1900, 300), (150, 600)]:
        o.append(PG(star_pts(x, y, 26, 10), '#fff3a0', '#e0a800', 3))
    box('dress/dress_bg.svg', 2000, 1000, o, defs)


def pack():
    o = [P('M 40 70 L 160 70 L 176 190 L 24 190 Z', '#ff6fae')]
    o.append(P('M 70 72 Q 70 20 100 20 Q 130 20 130 72', 'none', O, 7))
    o += hanger(100, 92)[1:]
    o.append(P('M 74 150 Q 100 138 126 150 L 132 178 L 68 178 Z', WHITE, None))
    o.append(PG(star_pts(150, 100, 14, 6), '#fff3a0', '#e0a800', 3))
    # The cart shows the package at 0.13 of its size: the document is drawn large enough for a
    # tap target at the counter, and the department's own "pack" object scales it back down.
    box('dress/pack.svg', 200, 200, o, scale=DRESS_PACK_SCALE)


# ---------------------------------------------------------------- make-up
def face_base(worried=False):
    """The doll's head without lips, cheeks and lashes: 600 x 700."""
    o = [C(300, 330, 250, HAIR)]
    o.append(R(60, 330, 480, 340, HAIR, 120))
    o.append(R(250, 560, 100, 120, SKIN, 30))
    o.append(E(300, 350, 190, 215, SKIN))
    o.append(P('M 110 300 Q 130 110 300 110 Q 470 110 490 300 Q 420 190 300 200 Q 180 190 110 300 Z', HAIR))
    o.append(P(heart_d(430, 170, 36), '#ff6fae'))
    for x in (220, 380):
        o.append(E(x, 330, 44, 34, WHITE))
        o.append(C(x, 334, 22, '#5a8ad6', None))
        o.append(C(x, 334, 11, O, None))
        o.append(C(x + 8, 326, 6, WHITE, None))
    if worried:
        o.append(P('M 176 268 L 256 282 M 424 268 L 344 282', 'none', O, 9))
        o.append(E(300, 470, 30, 36, '#8a2a3a'))
        o += [P('M 470 240 Q 486 270 470 290 Q 454 270 470 240 Z', '#9ad0ff', '#4f8ad6', 3)]
    else:
        o.append(P('M 180 276 Q 220 258 260 274 M 340 274 Q 380 258 420 276', 'none', O, 7))
    o.append(P('M 292 380 Q 300 420 312 392', 'none', '#d89a7a', 6))
    return o


def doll():
    box('makeup/doll_face.svg', 600, 700, face_base())
    box('makeup/doll_wrong.svg', 600, 700, face_base(worried=True) + [
        R(520, 420, 60, 60, '#ff4f4f', 30), L(536, 436, 564, 464, WHITE, 8), L(564, 436, 536, 464, WHITE, 8)])
    # lips: pale so that the colour they are given shows true
    box('makeup/doll_lips.svg', 160, 90, [
        P('M 10 40 Q 40 8 80 28 Q 120 8 150 40 Q 120 84 80 82 Q 40 84 10 40 Z', '#ffe9ec'),
        P('M 18 42 Q 80 54 142 42', 'none', O, 4)])
    box('makeup/doll_cheek.svg', 120, 80, [E(60, 40, 52, 32, '#fff0f0', None),
                                          E(44, 32, 12, 6, WHITE, None, extra=' opacity="0.8"')])
    lash = [P('M 8 58 Q 60 20 112 58', 'none', '#f4f4f4', 12)]
    for x, y, dx, dy in [(18, 48, -10, -20), (40, 36, -4, -26), (62, 32, 2, -28), (84, 36, 8, -26), (104, 48, 14, -20)]:
        o = P(f'M {x} {y} Q {x + dx * 0.4} {y + dy * 0.6} {x + dx} {y + dy}', 'none', '#f4f4f4', 9)
        lash.append(o)
    box('makeup/doll_lash_left.svg', 120, 70, lash)
    box('makeup/doll_lash_right.svg', 120, 70, [G(lash, 120, 0).replace('translate(120 0)', 'translate(120 0) scale(-1 1)')])


def tools():
    box('makeup/tool_lipstick.svg', 200, 200, [
        R(70, 110, 60, 76, '#f2c14e', 8), R(70, 126, 60, 10, '#d89a20', 0, None),
        R(78, 84, 44, 28, '#dcdcec', 4),
        P('M 82 86 L 82 40 Q 100 20 118 14 L 118 86 Z', '#e8304f')])
    box('makeup/tool_blush.svg', 200, 200, [
        E(84, 130, 70, 50, '#ff8fc4'), E(84, 124, 54, 36, '#ffb3b3'),
        R(120, 30, 22, 90, '#a0652e', 10, extra=''), E(131, 34, 30, 26, '#fff0f7')])
    box('makeup/tool_mascara.svg', 200, 200, [
        R(50, 90, 110, 40, '#a05ae0', 18), R(20, 102, 40, 16, '#5a2a8a', 6),
        P('M 160 110 L 186 110', 'none', O, 10)] + [L(166 + k * 6, 98, 166 + k * 6, 122, O, 3) for k in range(4)])
    box('makeup/tool_roller.svg', 200, 200, [
        R(30, 40, 140, 50, '#4fa8ff', 20), P('M 100 90 L 100 120 L 120 120 L 120 180', 'none', '#9aa0b0', 10),
        R(108, 150, 24, 44, '#a0652e', 8), P('M 40 88 Q 50 110 44 124', 'none', '#4fa8ff', 8)])
    box('makeup/tool_glue.svg', 200, 200, [
        R(56, 60, 88, 124, WHITE, 16), R(56, 100, 88, 44, '#ffd43b', 0),
        P('M 84 60 L 92 22 L 108 22 L 116 60 Z', '#ff9f1c'), C(100, 122, 12, '#ff9f1c', None)])


def swatches():
    def sw(name, body):
        box(f'makeup/{name}.svg', 150, 150, [C(75, 75, 70, WHITE, '#d8c8a0', 5)] + body)
    sw('swatch_heart', [P(heart_d(75, 78, 44), WHITE)])
    sw('swatch_star', [PG(star_pts(75, 78, 50, 22), WHITE)])
    sw('swatch_drop', [P('M 75 24 Q 118 84 106 104 Q 92 128 75 128 Q 58 128 44 104 Q 32 84 75 24 Z', WHITE)])
    petals = [E(75 + dx, 75 + dy, 22, 22, WHITE) for dx, dy in [(0, -30), (29, -9), (18, 25), (-18, 25), (-29, -9)]]
    sw('swatch_flower', petals + [C(75, 75, 18, '#ffd43b')])
    box('makeup/swatch_default.svg', 150, 150, [
        C(75, 75, 70, WHITE, '#d8c8a0', 5),
        P('M 40 78 Q 75 56 110 78 Q 75 116 40 78 Z', '#ffe9ec'),
        P('M 118 30 L 124 44 L 138 50 L 124 56 L 118 70 L 112 56 L 98 50 L 112 44 Z', '#ffd43b', '#e0a800', 3)])
    box('makeup/btn_ok.svg', 180, 180, [C(90, 90, 82, '#3fc35f'), P('M 48 94 L 78 124 L 134 62', 'none', WHITE, 18)])


def makeup_bag():
    bag = [P('M 20 80 Q 20 60 40 60 L 160 60 Q 180 60 180 80 L 170 180 L 30 180 Z', '#ff8fc4'),
           R(20, 60, 160, 24, '#ff6fae', 10), C(100, 72, 8, '#ffd43b'),
           P(heart_d(100, 130, 24), WHITE, None),
           P('M 150 20 L 150 62', 'none', '#e8304f', 14), R(142, 56, 16, 16, '#f2c14e', 3)]
    box('makeup/makeup_bag.svg', 200, 200, bag)
    # The cart shows the bag at half its size: its own copy is drawn large enough for a tap
    # target at the counter, while the department's finish keeps the bag it has.
    box('makeup/makeup_bag_cart.svg', 200, 200, bag, scale=3.3)


def layouts():
    walls = [('pink', '#ffd0e6', '#ffe6f2'), ('sky', '#cfe8ff', '#e8f4ff'),
             ('mint', '#c9f2dc', '#e6fbef'), ('lemon', '#fff1b0', '#fff8d8')]
    for k, (name, a, b) in enumerate(walls):
        o = [R(0, 0, 2000, 1000, a, 0, None)]
        for x in range(0, 2000, 120):
            if k == 0:
                o.append(R(x, 0, 60, 1000, b, 0, None))
            elif k == 1:
                for y in range(40, 1000, 120):
                    o.append(C(x + (60 if (y // 120) % 2 else 0), y, 16, b, None))
            elif k == 2:
                for y in range(60, 1000, 160):
                    o.append(P(heart_d(x + 60, y, 18), b, None))
            else:
                for y in range(60, 1000, 160):
                    o.append(PG(star_pts(x + 60, y, 22, 9), b, None))
        o.append(R(0, 800, 2000, 200, '#e7b98a', 0, None))
        o.append(R(0, 790, 2000, 18, '#c98a4a', 0, None))
        box(f'makeup/wall_{k + 1}.svg', 2000, 1000, o)
    box('makeup/wall_plain.svg', 2000, 1000, [R(0, 0, 2000, 1000, '#f4ece4', 0, None),
                                             R(0, 800, 2000, 200, '#d8c0a0', 0, None)])
    frames = [
        [E(400, 400, 370, 390, '#f2c14e'), E(400, 400, 330, 350, '#d8f3ff')],
        [P(heart_d(400, 420, 390), '#ff6fae'), P(heart_d(400, 420, 340), '#d8f3ff')],
        [R(40, 40, 720, 720, '#a05ae0', 140), R(80, 80, 640, 640, '#d8f3ff', 110)]
        + [PG(star_pts(x, y, 40, 16), '#fff3a0', '#e0a800', 4) for x, y in [(60, 60), (740, 60), (60, 740), (740, 740)]],
        [C(400, 400, 380, '#6fd16f')] + [C(400 + dx, 400 + dy, 70, '#ffb3d1') for dx, dy in
                                          [(0, -340), (340, 0), (0, 340), (-340, 0), (240, -240), (240, 240), (-240, 240), (-240, -240)]]
        + [C(400, 400, 330, '#d8f3ff')],
    ]
    for k, body in enumerate(frames):
        box(f'makeup/mirror_{k + 1}.svg', 800, 800, body)


if __name__ == '__main__':
    for name, draw in GARMENTS:
        draw(name)
    figure()
    dress_bg()
    pack()
    doll()
    tools()
    swatches()
    makeup_bag()
    layouts()
