from emblems import *

SKIN, SKIN_D = '#ffd2ad', '#e8a27a'
HAIR = '#6b3b1f'
SHIRT, SHIRT_D = '#ff6b6b', '#d94c4c'
SHORTS = '#3f7de0'
SHOE = '#ff9f1c'
CHEEK = ' fill-opacity="0.55"'


def lamp_body(x, y, s=1.0):
    # hanging cone lamp, top of the cord at (x, y)
    return G([L(0, 0, 0, 40, '#5a4a3a', 4),
              P('M -38 78 L -16 38 L 16 38 L 38 78 Z', '#ffcf4a'),
              E(0, 80, 38, 8, '#fff6c0'),
              E(0, 84, 14, 8, '#fffbe0', None)], x, y, s)


def aisle_wall():
    defs = (lin('wall', [(0, '#fff6e4'), (1, '#fbe4c4')]) +
            rad('glow', [(0, '#fff7c8'), (1, '#fff7c8')], 0.5, 0.2, 0.6))
    b = [R(0, 0, 1000, 1000, 'url(#wall)', 0, None)]
    # ceiling band
    b.append(R(0, 0, 1000, 54, '#e9875a', 0, None))
    b.append(R(0, 50, 1000, 10, '#c96a40', 0, None))
    # light pools under the lamps
    for x in (250, 750):
        b.append(P(f'M {x - 40} 140 L {x - 200} 700 L {x + 200} 700 L {x + 40} 140 Z', '#fffbe0', None,
                   extra=' fill-opacity="0.35"'))
    # frieze: a band of alternating dots and diamonds, period 100 px so the tile repeats cleanly
    b.append(R(0, 170, 1000, 70, '#7fc8e8', 0, None))
    b.append(R(0, 166, 1000, 8, '#4f9ac0', 0, None))
    b.append(R(0, 236, 1000, 8, '#4f9ac0', 0, None))
    cols = ['#ffd43b', '#ff7eb6', '#8bd65a', '#ff9f43', '#b77dff']
    for i in range(10):
        x = 50 + i * 100
        b.append(C(x, 205, 17, cols[i % 5], '#3a6a8a', 4))
        b.append(PG([(x + 50, 190), (x + 62, 205), (x + 50, 220), (x + 38, 205)], '#ffffff', None)
                 if i < 9 else PG([(0, 190), (12, 205), (0, 220)], '#ffffff', None))
    b.append(PG([(1000, 190), (988, 205), (1000, 220)], '#ffffff', None))
    # wainscot with panels every 125 px, skirting at the ground line (y 850)
    b.append(R(0, 640, 1000, 360, '#f3c58f', 0, None))
    b.append(R(0, 632, 1000, 14, '#d99a5c', 0, None))
    for i in range(8):
        b.append(R(i * 125 + 14, 670, 97, 140, '#f8d5a8', 12, '#e0a56c', 4))
    b.append(R(0, 822, 1000, 30, '#b8733e', 0, None))
    b.append(R(0, 822, 1000, 6, '#d99a5c', 0, None))
    # lamps
    b.append(lamp_body(250, 54))
    b.append(lamp_body(750, 54))
    svg('floor/aisle_wall.svg', 1000, 1000, b, defs)


def floor_tiles():
    b = [R(0, 0, 1000, 300, '#f7e7cc', 0, None)]
    for r in range(3):
        for c in range(10):
            if (r + c) % 2 == 0:
                b.append(R(c * 100, r * 100, 100, 100, '#e9c28e', 0, None))
    for c in range(10):
        b.append(L(c * 100, 0, c * 100, 300, '#d8ae78', 2))
    for r in range(1, 3):
        b.append(L(0, r * 100, 1000, r * 100, '#d8ae78', 2))
    b.append(R(0, 0, 1000, 10, '#c99a66', 0, None, extra=' fill-opacity="0.6"'))
    for c in range(10):
        b.append(R(c * 100 + 14, 16, 26, 8, '#ffffff', 4, None, extra=' fill-opacity="0.35"'))
    svg('floor/floor_tiles.svg', 1000, 300, b)


def shop_cart_icon(x, y, s, col='#ffffff', stroke=O):
    return G([P('M -60 -40 L -42 -40 L -28 20 L 42 20 L 54 -22 L -36 -22', 'none', stroke, 10),
              C(-20, 40, 10, col, stroke, 6), C(34, 40, 10, col, stroke, 6)], x, y, s)


def store_front():
    W, H = 1400, 1000
    defs = lin('inside', [(0, '#fff3d6'), (1, '#f7d8a8')]) + lin('win', [(0, '#d8f1ff'), (1, '#9fd6f2')])
    b = []
    # facade
    b.append(R(20, 120, 1360, 730, '#ffb347', 24))
    b.append(R(20, 780, 1360, 70, '#e58e2a', 0, None))
    b.append(R(20, 120, 1360, 730, 'none', 24))
    # roof sign board
    b.append(R(330, 6, 740, 124, '#ffffff', 30))
    b.append(R(346, 20, 708, 96, '#ff6b6b', 22, None))
    b.append(shop_cart_icon(560, 64, 0.85))
    for i, (x, c) in enumerate([(660, '#ffd43b'), (760, '#8bd65a'), (860, '#7fc8ff'), (960, '#ffffff')]):
        b.append(C(x, 68, 32, c, O, 5))
    b.append(PG(star_pts(760, 68, 18, 8), '#ffffff', None))
    b.append(P(heart_d(860, 70, 16), '#ff6b6b', None))
    b.append(C(660, 68, 14, '#ff8a2b', None))
    b.append(P('M 950 56 L 970 56 L 970 82 L 950 82 Z', '#8bd65a', None))
    # awning over the door
    b.append(R(330, 136, 740, 26, '#d94c4c', 6))
    for i in range(10):
        x = 330 + i * 74
        c = '#ff6b6b' if i % 2 == 0 else '#ffffff'
        b.append(P(f'M {x} 158 L {x + 74} 158 L {x + 74} 178 Q {x + 37} 204 {x} 178 Z', c))
    # side windows with goods on shelves
    for wx in (70, 1090):
        b.append(R(wx, 290, 240, 330, '#ffffff', 16))
        b.append(R(wx + 14, 304, 212, 302, 'url(#win)', 8, None))
        b.append(R(wx + 14, 440, 212, 12, '#c98a4a', 0, None))
        b.append(R(wx + 14, 580, 212, 12, '#c98a4a', 0, None))
        b.append(emblem('veg' if wx < 700 else 'drinks', wx + 70, 390, 0.45, 4))
        b.append(emblem('daily' if wx < 700 else 'candy', wx + 170, 392, 0.42, 4))
        b.append(emblem('toys' if wx < 700 else 'cake', wx + 72, 530, 0.45, 4))
        b.append(emblem('gift' if wx < 700 else 'icecream', wx + 170, 528, 0.42, 4))
        b.append(P(f'M {wx + 30} 320 L {wx + 80} 320 L {wx + 30} 380 Z', '#ffffff', None, extra=' fill-opacity="0.5"'))
        b.append(R(wx + 14, 304, 212, 302, 'none', 8, O, 4))
    # entrance: big frame, opening x 400..1000, y 200..850 where DoorA/DoorB sit
    b.append(R(370, 180, 660, 672, '#ffffff', 14))
    b.append(R(400, 200, 600, 650, 'url(#inside)', 0, O, 4))
    # a hint of the aisle inside
    b.append(R(400, 290, 600, 40, '#7fc8e8', 0, None))
    for x in (470, 590, 710, 830, 950):
        b.append(C(x, 310, 10, '#ffd43b', None))
    b.append(R(420, 640, 160, 180, '#e9875a', 10, O, 4))
    b.append(R(820, 640, 160, 180, '#7fc8e8', 10, O, 4))
    b.append(R(400, 820, 600, 30, '#e9c28e', 0, None))
    b.append(R(400, 200, 600, 650, 'none', 0, O, 5))
    # step / door mat
    b.append(R(360, 850, 680, 26, '#8a8a9a', 8))
    b.append(R(560, 852, 280, 18, '#5cc971', 6, None))
    # potted plants
    for px in (345, 1055):
        b.append(C(px - 14, 700, 32, '#4cb944'))
        b.append(C(px + 18, 690, 30, '#5fcf5a'))
        b.append(C(px + 2, 660, 32, '#4cb944'))
        b.append(PG([(px - 36, 730), (px + 36, 730), (px + 26, 848), (px - 26, 848)], '#d9774a'))
        b.append(R(px - 42, 722, 84, 20, '#e98a5a', 6))
    # balloons by the sign
    for bx, by, c in [(250, 70, '#ff5fa2'), (200, 130, '#3fa9f5'), (1150, 70, '#ffd43b'), (1200, 130, '#8bd65a')]:
        b.append(P(f'M {bx} {by + 50} Q {bx + 14} {by + 100} {bx} {by + 150}', 'none', '#8a8a9a', 3))
        b.append(E(bx, by, 36, 44, c))
        b.append(E(bx - 12, by - 16, 8, 12, '#ffffff', None, extra=SHINE))
    svg('floor/store_front.svg', W, H, b, defs)


def door_leaf(name, handle_right):
    defs = lin('glass', [(0, '#e8f8ff'), (1, '#a8dcf5')], 0, 0, 1, 1)
    b = [R(6, 6, 288, 638, '#c8ccd8', 18),
         R(26, 26, 248, 598, 'url(#glass)', 8, '#8a90a0', 4, extra=' fill-opacity="0.8"'),
         P('M 50 60 L 120 60 L 50 200 Z', '#ffffff', None, extra=' fill-opacity="0.6"'),
         P('M 140 60 L 170 60 L 60 300 L 50 280 Z', '#ffffff', None, extra=' fill-opacity="0.45"'),
         P('M 230 460 L 250 460 L 250 600 L 160 600 Z', '#ffffff', None, extra=' fill-opacity="0.3"'),
         C(150, 330, 46, '#ffffff', O, 4, extra=' fill-opacity="0.9"'),
         shop_cart_icon(150, 328, 0.55, '#ffffff', '#ff6b6b')]
    hx = 250 if handle_right else 34
    b.append(R(hx, 250, 16, 160, '#8a90a0', 8, O, 4))
    svg(f'floor/{name}.svg', 300, 650, b, defs)


def front_player():
    # child facing us, right hand raised in a wave
    b = []
    cx = 125
    b.append(E(cx, 440, 70, 9, '#000000', None, extra=' fill-opacity="0.15"'))
    # legs and shoes
    b.append(R(cx - 34, 330, 26, 90, SKIN, 12))
    b.append(R(cx + 8, 330, 26, 90, SKIN, 12))
    b.append(E(cx - 26, 428, 26, 13, SHOE))
    b.append(E(cx + 26, 428, 26, 13, SHOE))
    # left arm down
    b.append(P(f'M {cx - 50} 220 Q {cx - 76} 270 {cx - 70} 320', 'none', O, 30))
    b.append(P(f'M {cx - 50} 220 Q {cx - 76} 270 {cx - 70} 320', 'none', SKIN, 21))
    b.append(C(cx - 70, 326, 15, SKIN))
    # right arm up, waving
    b.append(P(f'M {cx + 50} 220 Q {cx + 86} 190 {cx + 92} 140', 'none', O, 30))
    b.append(P(f'M {cx + 50} 220 Q {cx + 86} 190 {cx + 92} 140', 'none', SKIN, 21))
    b.append(C(cx + 94, 128, 17, SKIN))
    b.append(P(f'M {cx + 112} 112 Q {cx + 120} 122 {cx + 116} 136 M {cx + 120} 100 Q {cx + 132} 116 {cx + 126} 138',
               'none', '#8ab4e8', 4))
    # shorts + shirt
    b.append(R(cx - 40, 296, 80, 52, SHORTS, 12))
    b.append(L(cx, 316, cx, 346, O, 4))
    b.append(P(f'M {cx - 52} 222 Q {cx - 58} 196 {cx - 30} 192 L {cx + 30} 192 Q {cx + 58} 196 {cx + 52} 222 '
               f'L {cx + 46} 306 L {cx - 46} 306 Z', SHIRT))
    b.append(PG(star_pts(cx, 250, 24, 10), '#ffd43b', O, 3))
    # sleeves
    b.append(E(cx - 50, 224, 16, 20, SHIRT))
    b.append(E(cx + 52, 220, 18, 16, SHIRT))
    # head
    b.append(E(cx - 64, 112, 12, 15, SKIN))
    b.append(E(cx + 64, 112, 12, 15, SKIN))
    b.append(C(cx, 110, 66, SKIN))
    b.append(P(f'M {cx - 66} 110 Q {cx - 70} 36 {cx} 40 Q {cx + 70} 36 {cx + 66} 110 Q {cx + 56} 72 {cx + 20} 70 '
               f'Q {cx + 4} 86 {cx - 14} 68 Q {cx - 50} 70 {cx - 66} 110 Z', HAIR))
    b.append(E(cx - 22, 110, 8, 11, O, None))
    b.append(E(cx + 22, 110, 8, 11, O, None))
    b.append(C(cx - 19, 106, 3, '#ffffff', None))
    b.append(C(cx + 25, 106, 3, '#ffffff', None))
    b.append(E(cx - 40, 132, 11, 7, '#ff8a8a', None, extra=CHEEK))
    b.append(E(cx + 40, 132, 11, 7, '#ff8a8a', None, extra=CHEEK))
    b.append(P(f'M {cx - 22} 134 Q {cx} 160 {cx + 22} 134 Z', '#c0392b', O, 4))
    b.append(P(f'M {cx - 12} 146 Q {cx} 154 {cx + 12} 146', 'none', '#ff9a9a', 4))
    svg('floor/front_player.svg', 250, 450, b)


# ---------- cart figure parts ----------
# kid_body 200x380, centre (100, 190). Key points in its px:
EYE_C = (136, 82)          # centre of the closed-eyes overlay
SHOULDER = (104, 168)      # arm pivot
ARM_SHOULDER_PX = (20, 20)  # in kid_arm (120x40)
ARM_HAND_PX = (103, 20)


def kid_body():
    b = []
    # far leg
    b.append(R(92, 282, 24, 78, SKIN_D, 11))
    b.append(P('M 90 352 L 128 352 Q 150 354 150 368 L 150 374 L 90 374 Z', dark(SHOE, 0.85)))
    # near leg
    b.append(R(70, 282, 24, 78, SKIN, 11))
    b.append(P('M 66 352 L 106 352 Q 128 354 128 368 L 128 376 L 66 376 Z', SHOE))
    # shorts
    b.append(R(62, 250, 66, 50, SHORTS, 12))
    # shirt
    b.append(P('M 66 176 Q 66 150 92 148 L 118 148 Q 140 150 140 178 L 136 262 L 62 262 Z', SHIRT))
    b.append(PG(star_pts(112, 212, 18, 7.5), '#ffd43b', O, 3))
    # neck and head
    b.append(R(94, 134, 22, 22, SKIN, 6))
    b.append(C(104, 84, 62, SKIN))
    b.append(E(64, 90, 11, 14, SKIN))
    b.append(P('M 160 84 Q 176 92 166 104 Z', SKIN, O, 4))
    b.append(P('M 42 96 Q 30 30 98 22 Q 160 18 166 70 Q 146 48 118 50 Q 110 62 96 50 Q 76 56 72 88 Q 64 78 58 100 Z',
               HAIR))
    b.append(P('M 52 96 Q 58 112 66 104', 'none', O, 4))
    # open eyes (the closed-eyes overlay covers x 106..166, y 72..92)
    b.append(E(124, 82, 6.5, 8.5, O, None))
    b.append(E(150, 82, 6, 8.5, O, None))
    b.append(C(126, 79, 2.4, '#ffffff', None))
    b.append(C(152, 79, 2.4, '#ffffff', None))
    b.append(E(118, 108, 10, 6, '#ff8a8a', None, extra=CHEEK))
    b.append(P('M 130 110 Q 144 124 158 108', 'none', O, 4.5))
    svg('floor/kid_body.svg', 200, 380, b)


def kid_eyes_closed():
    # skin patches hide the open eyes, lids drawn as happy arcs; matches kid_body at EYE_C
    b = [E(18, 10, 11, 9.8, SKIN, None), E(44, 10, 10.5, 9.8, SKIN, None),
         P('M 10 9 Q 18 15 26 9', 'none', O, 3.5), P('M 37 9 Q 44 15 51 9', 'none', O, 3.5)]
    svg('floor/kid_eyes_closed.svg', 60, 20, b)


def kid_arm():
    b = [P('M 20 20 L 92 20', 'none', O, 27),
         P('M 20 20 L 92 20', 'none', SKIN, 18),
         C(103, 20, 14, SKIN),
         P('M 98 11 Q 106 14 108 20', 'none', SKIN_D, 3),
         C(22, 20, 17, SHIRT)]
    svg('floor/kid_arm.svg', 120, 40, b)


# trolley 330x300, centre (165, 150); no wheels drawn (wheel.svg sits on the axles)
TR_AXLES = [(92, 275), (262, 275)]
TR_HANDLE = (26, 92)
TR_BASKET_TOP = 104
TR_SLOTS = [(118, 104), (190, 104), (262, 104)]


def trolley():
    b = []
    metal, metal_d = '#9aa6c0', '#5c6680'
    # handle and its post
    b.append(P('M 40 92 L 70 104', 'none', metal_d, 12))
    b.append(R(12, 82, 28, 22, '#ff6b6b', 10))
    # chassis
    b.append(P('M 72 120 L 92 240 L 270 240', 'none', metal_d, 11))
    b.append(P('M 100 250 L 262 250', 'none', metal_d, 8))
    b.append(P('M 92 240 L 92 262 M 262 240 L 262 262', 'none', metal_d, 9))
    # lower tray
    b.append(R(100, 212, 164, 14, '#c6cfe2', 5, metal_d, 4))
    # basket (trapezoid), front at right
    pts = [(66, TR_BASKET_TOP), (318, TR_BASKET_TOP), (296, 196), (96, 196)]
    b.append(PG(pts, '#dfe7f5', metal_d, 6, extra=' fill-opacity="0.9"'))
    grid = ''
    for i in range(1, 8):
        t = i / 8
        x0 = 66 + (318 - 66) * t
        x1 = 96 + (296 - 96) * t
        grid += f'M {f(x0)} {TR_BASKET_TOP} L {f(x1)} 196 '
    for j in (1, 2, 3):
        t = j / 4
        y = TR_BASKET_TOP + (196 - TR_BASKET_TOP) * t
        grid += f'M {f(66 + 30 * t)} {f(y)} L {f(318 - 22 * t)} {f(y)} '
    b.append(P(grid, 'none', metal, 4))
    b.append(PG(pts, 'none', metal_d, 6))
    b.append(R(60, TR_BASKET_TOP - 8, 264, 14, '#ff6b6b', 7, O, 4))
    b.append(R(150, 140, 80, 28, '#ffffff', 8, '#ff6b6b', 4))
    b.append(shop_cart_icon(190, 152, 0.22, '#ffffff', '#ff6b6b'))
    # caster forks
    for x, y in TR_AXLES:
        b.append(PG([(x - 10, 244), (x + 10, 244), (x + 6, y), (x - 6, y)], metal_d, O, 3))
    svg('floor/trolley.svg', 330, 300, b)


def wheel():
    b = [C(25, 25, 22, '#3a3a48', O, 4), C(25, 25, 11, '#c6cfe2', O, 3),
         L(25, 8, 25, 14, '#8a90a0', 3), L(25, 36, 25, 42, '#8a90a0', 3),
         L(8, 25, 14, 25, '#8a90a0', 3), L(36, 25, 42, 25, '#8a90a0', 3), C(25, 25, 3.5, O, None)]
    svg('floor/wheel.svg', 50, 50, b)


# hand_basket 200x160, centre (100, 80)
HB_RIM = 70
HB_HANDLE_TOP = (100, 10)
HB_SLOTS = [(58, 70), (100, 70), (142, 70)]


def hand_basket():
    b = []
    b.append(P('M 40 74 Q 40 10 100 10 Q 160 10 160 74', 'none', O, 16))
    b.append(P('M 40 74 Q 40 10 100 10 Q 160 10 160 74', 'none', '#4f9ae0', 9))
    b.append(R(84, 4, 32, 14, '#ff6b6b', 7, O, 3.5))
    pts = [(14, 72), (186, 72), (166, 152), (34, 152)]
    b.append(PG(pts, '#ff6b6b'))
    holes = ''
    for r, y in enumerate((94, 118)):
        for i in range(6):
            x = 40 + i * 24 + (r * 12 - 6) - r * 0
            holes += f'M {x - 7} {y} L {x + 7} {y} '
    b.append(P(holes, 'none', '#c23a3a', 9))
    b.append(PG(pts, 'none'))
    b.append(R(8, 64, 184, 16, '#ff8a8a', 8))
    b.append(R(34, 142, 132, 12, '#c23a3a', 6, O, 3))
    svg('floor/hand_basket.svg', 200, 160, b)


# ---------- department doors ----------
DW, DH = 400, 550
DOOR_OPEN = (70, 170, 260, 380)   # x, y, w, h of the doorway (door_panel fits it)


def _stripe_awning(x, y, w, n, c1, c2, h=34):
    o = [R(x, y - 10, w, 14, dark(c1, 0.8), 5)]
    seg = w / n
    for i in range(n):
        xx = x + i * seg
        c = c1 if i % 2 == 0 else c2
        o.append(P(f'M {f(xx)} {y} L {f(xx + seg)} {y} L {f(xx + seg)} {y + h} Q {f(xx + seg / 2)} {y + h + 24} {f(xx)} {y + h} Z',
                   c, O, 4))
    return o


def dept_front(name, w=DW, h=DH, opening=DOOR_OPEN, sign_h=None, emb_scale=1.0):
    col = DEPT_COL[name]
    ox, oy, ow, oh = opening
    b = []
    # walls of the shop front
    b.append(R(14, oy - 40, w - 28, h - oy + 40, light(col, 0.55), 14))
    b.append(R(14, h - 30, w - 28, 30, dark(col, 0.75), 0, None))
    b.append(R(14, oy - 40, w - 28, h - oy + 40, 'none', 14))
    # doorway and a peek inside
    b.append(R(ox - 16, oy - 16, ow + 32, oh + 16, '#ffffff', 12))
    b.append(R(ox, oy, ow, oh, '#fff4dc', 0, O, 4))
    b.append(R(ox, oy + 60, ow, 14, dark(col, 0.9), 0, None))
    b.append(R(ox, oy + 160, ow, 14, dark(col, 0.9), 0, None))
    b.append(emblem(name, ox + ow * 0.3, oy + 110, 0.26, 3))
    b.append(emblem(name, ox + ow * 0.72, oy + 110, 0.26, 3))
    b.append(R(ox, oy + oh - 40, ow, 40, light(col, 0.3), 0, None))
    b.append(R(ox, oy, ow, oh, 'none', 0, O, 5))
    # awning
    b += _stripe_awning(6, oy - 46, w - 12, 8, col, '#ffffff')
    # big round sign with the department picture; it overlaps the awning so it can be large
    r = (oy - 20) / 2 + 6
    cy = r + 4
    b.append(R(24, cy - 12, w - 48, 24, dark(col, 0.6), 8))
    b.append(C(w / 2, cy, r, col))
    b.append(C(w / 2, cy, r - 12, '#ffffff', None))
    b.append(emblem(name, w / 2, cy, emb_scale * (r - 12) / 100 * 1.02, 4.5))
    # little lamps on the sides
    for x in (40, w - 40):
        b.append(C(x, oy + 20, 12, '#fff3a0', O, 4))
    return b


def dept_door(name, fname):
    svg(f'floor/{fname}.svg', DW, DH, dept_front(name))


def dept_tile(key, path, variant):
    """A department's picture on the tablet, the menu and the lists: its door sign's picture
    on its colour, so that a child who cannot read matches the list to the door."""
    col = DEPT_COL[key]
    b = [R(8, 8, 184, 184, col, 38, dark(col, 0.6), 7),
         R(18, 16, 164, 40, '#ffffff', 20, None, extra=' fill-opacity="0.18"')]
    if variant:
        # the second picture of a department: the same sign with a few sparkles about it
        for x, y in ((34, 34), (166, 34), (34, 166), (166, 166)):
            b.append(PG(star_pts(x, y, 14, 6), '#ffffff', None, extra=' fill-opacity="0.9"'))
    b.append(C(100, 100, 74, dark(col, 0.8), None, extra=' fill-opacity="0.35"'))
    b.append(C(100, 98, 70, '#ffffff', O, 5))
    b.append(emblem(key, 100, 98, 0.6, 4))
    svg(path.removeprefix('art/'), 200, 200, b)


def door_panel():
    defs = lin('gp', [(0, '#eaf8ff'), (1, '#b2def5')], 0, 0, 1, 1)
    b = [R(4, 4, 252, 372, '#ffffff', 12),
         R(22, 22, 216, 210, 'url(#gp)', 6, '#8a90a0', 4),
         P('M 40 40 L 100 40 L 40 140 Z', '#ffffff', None, extra=' fill-opacity="0.7"'),
         R(22, 250, 216, 108, '#ffe9c4', 6, '#d0a060', 4),
         C(130, 304, 26, '#ffd43b', O, 4),
         PG(star_pts(130, 304, 16, 7), '#ffffff', None),
         R(206, 160, 14, 100, '#9aa6c0', 7, O, 4),
         R(4, 4, 252, 372, 'none', 12)]
    svg('floor/door_panel.svg', 260, 380, b, defs)


def checkout_door():
    w, h = 450, 600
    b = dept_front('checkout', w, h, (95, 220, 260, 380), emb_scale=1.0)
    # a striped floor strip in front of the till
    svg('floor/checkout_door.svg', w, h, b)


def shelf_prop():
    b = []
    wood, wood_d = '#e0a866', '#b0743a'
    b.append(R(12, 20, 476, 270, '#f6d7a8', 12))
    b.append(R(12, 280, 476, 18, wood_d, 6))
    for y in (120, 200, 272):
        b.append(R(8, y, 484, 16, wood, 6))
    b.append(R(12, 20, 476, 270, 'none', 12))
    # goods on the shelves: small versions of shop pictures
    row1 = [('drinks', 0.34), ('daily', 0.34), ('candy', 0.32), ('veg', 0.32), ('cake', 0.3)]
    row2 = [('icecream', 0.3), ('food', 0.28), ('toys', 0.3), ('gift', 0.28), ('makeup', 0.3)]
    for i, (n, s) in enumerate(row1):
        b.append(emblem(n, 56 + i * 97, 120 - 100 * s + 2, s, 3))
    for i, (n, s) in enumerate(row2):
        b.append(emblem(n, 56 + i * 97, 200 - 100 * s + 6, s * 0.78, 3))
    # cans and boxes on the bottom shelf
    cols = ['#ff6b6b', '#3fa9f5', '#ffd43b', '#8bd65a', '#ff9f43', '#b77dff']
    for i in range(10):
        x = 30 + i * 45
        c = cols[i % 6]
        if i % 2:
            b.append(R(x, 232, 34, 40, c, 6, O, 3.5))
            b.append(R(x + 4, 246, 26, 10, '#ffffff', 3, None))
        else:
            b.append(R(x, 240, 34, 32, c, 4, O, 3.5))
            b.append(E(x + 17, 240, 17, 5, light(c, 0.5), O, 3))
    svg('floor/shelf_prop.svg', 500, 300, b)


def lamp():
    b = [L(60, 0, 60, 70, '#5a4a3a', 5),
         P('M 10 150 L 40 70 L 80 70 L 110 150 Z', '#ffcf4a'),
         E(60, 152, 50, 10, '#fff6c0'),
         E(60, 162, 20, 12, '#fffbe0', O, 4),
         R(44, 56, 32, 18, '#e9875a', 6)]
    svg('floor/lamp.svg', 120, 200, b)


def build():
    aisle_wall(); floor_tiles(); store_front()
    door_leaf('DoorA', True); door_leaf('DoorB', False)
    front_player(); kid_body(); kid_eyes_closed(); kid_arm(); trolley(); wheel(); hand_basket()
    for d in DEPARTMENTS:
        svg(d['door'].removeprefix('art/'), DW, DH, dept_front(d['key']))
        for i, picture in enumerate(d['pictures']):
            dept_tile(d['key'], picture, i)
    dept_door('gift', 'gift_door')
    door_panel(); checkout_door(); shelf_prop(); lamp()


if __name__ == '__main__':
    build()
