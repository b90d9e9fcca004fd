"""Art of the prize wheel and the toy collection (content/art/rewards): the wheel room, the
wheel with its pointer and hub, the prize machine, the reward card and its envelope, the turn
and OK buttons, the toy room and its cubbies, the cover of a toy never won, the stars, the
chart's index tabs, the panels of the spin-again offer and the rating box, and seven toys more
for the chart (content/art/rewards/toys). Run: python3 tools/art/rewards.py"""
import math

from emblems import *
from rest import round_btn

GOLD, GOLD_D = '#ffd23f', '#d9a400'
RED, RED_D = '#ff4a4a', '#c02a2a'
GREEN, GREEN_D = '#4cd964', '#2a9c40'
BLUE, BLUE_D = '#3f6fd6', '#2a4a9c'
PURPLE, PINK, ORANGE, TEAL = '#9b5de5', '#ff6fb5', '#ff9f1c', '#2ec4b6'
SECTORS = [RED, ORANGE, GOLD, GREEN, TEAL, PURPLE]


def wheel():
    cx = cy = 350
    r = 330
    b = [C(cx, cy + 10, r + 8, dark('#7a3b00', 0.8), None), C(cx, cy, r + 8, '#b5651d')]
    for k, col in enumerate(SECTORS):
        # sector k spans 60 degrees, centred on the toy of that sector (0 at the top, clockwise)
        a0, a1 = math.radians(-90 + k * 60 - 30), math.radians(-90 + k * 60 + 30)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        b.append(P(f'M {cx} {cy} L {f(x0)} {f(y0)} A {r} {r} 0 0 1 {f(x1)} {f(y1)} Z', col, O, 5))
        am = math.radians(-90 + k * 60)
        b.append(C(cx + 230 * math.cos(am), cy + 230 * math.sin(am), 88, '#ffffff', O, 4, extra=' fill-opacity="0.85"'))
    for k in range(24):
        a = math.radians(k * 15)
        col = '#fff6a8' if k % 2 == 0 else '#ffffff'
        b.append(C(cx + (r - 2) * math.cos(a), cy + (r - 2) * math.sin(a), 9, col, O, 3))
    svg('rewards/wheel.svg', 700, 700, b)


def hub():
    b = [C(70, 70, 60, GOLD, O, 6), PG(star_pts(70, 70, 44, 20), '#ffffff', O, 4)]
    svg('rewards/wheel_hub.svg', 140, 140, b)


def pointer():
    b = [P('M 60 146 L 14 40 Q 60 -10 106 40 Z', RED, O, 6), C(60, 48, 18, '#ffffff', O, 4)]
    svg('rewards/pointer.svg', 120, 150, b)


def room():
    defs = (lin('wall', [(0, '#ffe9f3'), (1, '#ffd0e6')], 0, 0, 0, '100%') +
            lin('floor', [(0, '#ffcf8a'), (1, '#f2a95c')], 0, 0, 0, '100%'))
    b = [R(0, 0, 2400, 1000, 'url(#wall)', 0, None), R(0, 800, 2400, 200, 'url(#floor)', 0, None)]
    for i in range(0, 2400, 120):
        b.append(R(i, 0, 60, 800, '#ffffff', 0, None, extra=' fill-opacity="0.35"'))
    # bunting
    b.append(P('M 0 60 Q 1200 160 2400 60', 'none', O, 4))
    for k in range(20):
        x = 60 + k * 120
        y = 60 + 100 * math.sin(math.pi * x / 2400)
        b.append(PG([(x - 40, y - 6), (x + 40, y - 6), (x, y + 60)], SECTORS[k % 6], O, 4))
    b.append(R(0, 790, 2400, 18, '#d9852f', 0, None))
    for x, y, c in [(200, 300, GOLD), (2200, 260, PINK), (320, 640, TEAL), (2080, 620, PURPLE)]:
        b.append(PG(star_pts(x, y, 40, 18), c, O, 4))
    svg('rewards/reward_bg.svg', 2400, 1000, b, defs)


def toy_room():
    defs = lin('twall', [(0, '#e6f4ff'), (1, '#c9e6ff')], 0, 0, 0, '100%')
    b = [R(0, 0, 2400, 1000, 'url(#twall)', 0, None)]
    for i in range(0, 2400, 200):
        for j in range(0, 1000, 200):
            b.append(C(i + 100, j + 100, 10, '#ffffff', None, extra=' fill-opacity="0.6"'))
    svg('rewards/toy_room.svg', 2400, 1000, b, defs)


def cubby():
    # a toy's place in the chart: a wooden box, three star hollows along its foot
    b = [R(6, 6, 208, 248, '#c98a4b', 22, O, 6), R(22, 22, 176, 170, '#fff4e0', 14, O, 4)]
    for k in range(3):
        b.append(PG(star_pts(50 + k * 60, 222, 22, 10), '#8a5a2b', O, 3, extra=' fill-opacity="0.55"'))
    svg('rewards/cubby.svg', 220, 260, b)


def cover():
    # a wrapped box with a big question mark: this toy is still to be won
    b = [R(12, 40, 146, 118, '#9b5de5', 12, O, 6), R(4, 26, 162, 36, '#b57cf0', 10, O, 6),
         R(72, 26, 26, 132, GOLD, 0, O, 4),
         P('M 85 26 C 60 -4 30 8 50 24 Z', GOLD, O, 4), P('M 85 26 C 110 -4 140 8 120 24 Z', GOLD, O, 4),
         P('M 62 84 Q 62 62 85 62 Q 108 62 108 82 Q 108 98 88 104 L 88 116', 'none', '#ffffff', 12),
         C(88, 138, 7, '#ffffff', None)]
    svg('rewards/cover.svg', 170, 170, b)


def star():
    svg('rewards/star.svg', 48, 48, [PG(star_pts(24, 25, 22, 10), GOLD, O, 3)])


def machine():
    b = [R(20, 60, 340, 450, BLUE, 30, O, 6), R(40, 80, 300, 140, '#d8f7e4', 16, O, 5),
         R(90, 250, 200, 26, '#1b2a4a', 13, O, 4),  # the card slot
         R(60, 300, 260, 180, BLUE_D, 20, O, 4),
         R(70, 20, 240, 60, GOLD, 20, O, 5)]
    b.append(PG(star_pts(190, 150, 46, 20), GOLD, O, 4))
    b += [PG(star_pts(110, 50, 16, 7), '#ffffff', None), PG(star_pts(270, 50, 16, 7), '#ffffff', None)]
    svg('rewards/machine.svg', 380, 520, b)


def card():
    b = [R(6, 6, 288, 178, GOLD, 22, O, 6), R(6, 40, 288, 30, GOLD_D, 0, None),
         PG(star_pts(210, 120, 44, 20), '#ffffff', O, 4), R(30, 100, 90, 60, '#fff6c8', 10, O, 4)]
    svg('rewards/card.svg', 300, 190, b)


def envelope():
    svg('rewards/envelope.svg', 380, 260, [R(6, 6, 368, 248, '#ff8fb8', 18, O, 6)])
    b = [P('M 6 0 L 190 120 L 374 0 L 374 164 Q 374 170 368 170 L 12 170 Q 6 170 6 164 Z', '#ff6fa0', O, 6),
         P(heart_d(190, 110, 26), RED, O, 4)]
    svg('rewards/envelope_front.svg', 380, 176, b)


def white():
    svg('rewards/white.svg', 200, 200, [R(0, 0, 200, 200, '#ffffff', 0, None)])


def buttons():
    b = round_btn(110, 104, 96, RED)
    b.append(P('M 110 50 A 56 56 0 1 1 56 110', 'none', '#ffffff', 16))
    b.append(PG([(110, 24), (142, 50), (110, 76)], '#ffffff', O, 4))
    svg('rewards/turn_button.svg', 220, 220, b)
    b = round_btn(100, 94, 86, GREEN)
    b.append(P('M 58 96 L 88 126 L 144 66', 'none', '#ffffff', 22))
    svg('rewards/ok_button.svg', 200, 200, b)
    b = round_btn(80, 76, 70, ORANGE)
    pts = [(-36, -16), (2, -16), (2, -40), (42, 0), (2, 40), (2, 16), (-36, 16)]
    b.append(PG([(80 - x, 78 + y) for x, y in pts], '#ffffff', O, 6))
    svg('rewards/back_button.svg', 160, 160, b)
    for n in (1, 2, 3):
        b = round_btn(65, 62, 56, [GOLD, TEAL, PINK][n - 1])
        for k in range(n):
            b.append(C(65 + (k - (n - 1) / 2) * 30, 62, 11, '#ffffff', O, 3))
        svg(f'rewards/index_{n}.svg', 130, 130, b)


def panels():
    b = [R(8, 8, 684, 504, '#fff8e8', 40, O, 8), R(30, 30, 640, 80, GOLD, 24, O, 5)]
    for k in range(5):
        b.append(PG(star_pts(190 + k * 80, 70, 28, 12), '#ffffff', O, 3))
    svg('rewards/panel.svg', 700, 520, b)
    # the wheel's own panels (spin again, keep or spin): the wheel's colours along the top
    # instead of the rating box's five stars, so the two never look alike
    b = [R(8, 8, 684, 504, '#f2f8ff', 40, O, 8)]
    for k, col in enumerate(SECTORS):
        b.append(R(30 + k * 107, 30, 99, 70, col, 20, O, 4))
    svg('rewards/wheel_panel.svg', 700, 520, b)
    # spin again: a little wheel on a round button
    b = round_btn(130, 124, 116, ORANGE)
    for k, col in enumerate(SECTORS):
        a0, a1 = math.radians(-90 + k * 60 - 30), math.radians(-90 + k * 60 + 30)
        b.append(P(f'M 130 124 L {f(130 + 70 * math.cos(a0))} {f(124 + 70 * math.sin(a0))} '
                   f'A 70 70 0 0 1 {f(130 + 70 * math.cos(a1))} {f(124 + 70 * math.sin(a1))} Z', col, O, 3))
    b.append(C(130, 124, 16, GOLD, O, 3))
    b.append(PG([(130, 40), (112, 14), (148, 14)], RED, O, 3))
    svg('rewards/spin_again.svg', 260, 260, b)
    # later: back to the store with the cart
    b = round_btn(130, 124, 116, GREEN)
    b.append(G(_trolley_icon(), 62, 70, 1))
    svg('rewards/later_button.svg', 260, 260, b)
    # rate: a star under a padlock, for grown-ups
    b = round_btn(100, 94, 86, BLUE)
    b.append(PG(star_pts(92, 100, 52, 24), GOLD, O, 4))
    b += [R(124, 112, 44, 36, '#c0c8d8', 6, O, 4), P('M 132 112 L 132 100 Q 146 84 160 100 L 160 112', 'none', O, 5)]
    svg('rewards/rate_button.svg', 200, 200, b)


def _trolley_icon():
    return [P('M 10 20 L 30 20 L 48 90 L 126 90 L 138 40 L 38 40', 'none', '#ffffff', 12),
            C(56, 112, 12, '#ffffff', O, 4), C(118, 112, 12, '#ffffff', O, 4)]


def glow():
    b = []
    for k in range(16):
        a0, a1 = math.radians(k * 22.5), math.radians(k * 22.5 + 11)
        b.append(P(f'M 200 200 L {f(200 + 200 * math.cos(a0))} {f(200 + 200 * math.sin(a0))} '
                   f'L {f(200 + 200 * math.cos(a1))} {f(200 + 200 * math.sin(a1))} Z', '#fff3a0', None,
                   extra=' fill-opacity="0.7"'))
    b.append(C(200, 200, 90, '#fffbe0', None, extra=' fill-opacity="0.8"'))
    svg('rewards/glow.svg', 400, 400, b)


def coin():
    svg('rewards/coin.svg', 80, 80, [C(40, 40, 34, GOLD, O, 5), C(40, 40, 22, 'none', GOLD_D, 5)])


# ---------------- seven toys more, 150 x 150 each, standing on the bottom edge ----------------
def toys_more():
    t = {}
    t['toy_yoyo'] = [L(75, 10, 75, 50, O, 4), C(75, 95, 48, RED), C(75, 95, 30, '#ff8a8a', O, 4), C(75, 95, 9, '#ffffff', O, 3)]
    t['toy_boat'] = [P('M 14 100 L 136 100 L 114 140 L 36 140 Z', BLUE), L(75, 100, 75, 18, O, 5),
                     PG([(79, 22), (79, 92), (130, 92)], '#ffffff', O, 4), PG([(71, 34), (71, 92), (30, 92)], GOLD, O, 4)]
    t['toy_plane'] = [E(75, 90, 62, 18, ORANGE), PG([(60, 90), (96, 90), (70, 40), (56, 40)], '#ffb35c', O, 4),
                      PG([(60, 92), (96, 92), (70, 138), (56, 138)], '#ffb35c', O, 4), PG([(16, 90), (26, 62), (34, 90)], ORANGE, O, 4),
                      C(118, 86, 8, '#bfe6ff', O, 3)]
    t['toy_dino'] = [E(70, 104, 46, 30, GREEN), P('M 100 96 Q 118 50 130 46 Q 144 48 138 62 Q 128 66 116 104 Z', GREEN, O, 5),
                     P('M 26 108 Q 8 112 4 96 Q 18 100 30 96 Z', GREEN, O, 4), R(44, 124, 16, 22, GREEN_D, 4, O, 4),
                     R(82, 124, 16, 22, GREEN_D, 4, O, 4), C(132, 56, 3.5, O, None)]
    t['toy_xylophone'] = [R(14, 118, 122, 14, '#b5651d', 5, O, 4)] + [
        R(18 + k * 24, 40 + k * 10, 20, 80 - k * 10, c, 5, O, 4) for k, c in enumerate([RED, ORANGE, GOLD, GREEN, BLUE])]
    t['toy_top'] = [P('M 75 146 L 20 86 Q 75 40 130 86 Z', PINK), P('M 40 92 Q 75 70 110 92', 'none', '#ffffff', 8),
                    R(68, 20, 14, 46, '#b5651d', 5, O, 4)]
    t['toy_puzzle'] = [R(16, 40, 56, 56, RED, 6, O, 4), R(78, 40, 56, 56, BLUE, 6, O, 4),
                       R(16, 92, 56, 54, GOLD, 6, O, 4), R(78, 92, 56, 54, GREEN, 6, O, 4), C(75, 68, 10, BLUE, O, 3),
                       C(44, 94, 10, RED, O, 3)]
    for name, body in t.items():
        svg(f'rewards/toys/{name}.svg', 150, 150, body)


if __name__ == '__main__':
    wheel(); hub(); pointer(); room(); toy_room(); cubby(); cover(); star(); machine(); card()
    envelope(); white(); buttons(); panels(); glow(); coin(); toys_more()
