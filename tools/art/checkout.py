"""Art of the checkout counter (content/art/checkout): the counter, the scanner and its light,
the register, the card terminal with its keys, the card, the receipt, the coupon, the prize
ticket and the pointing hand. Run: python3 tools/art/checkout.py"""
from emblems import *

YELLOW, YELLOW_D = '#ffd23f', '#d9a400'
GREEN, GREEN_D = '#4cd964', '#2a9c40'
BLUE, BLUE_D = '#3f6fd6', '#2a4a9c'
SCREEN = '#d8f7e4'


# background 2400x1000 = 24 x 10 units, centred on the world's origin
def px(x):
    return (x + 12) * 100


def py(y):
    return (5 - y) * 100


def background():
    defs = (lin('wall', [(0, '#fff4d6'), (1, '#ffe3a8')], 0, 0, 0, '100%') +
            lin('floor', [(0, '#e9dcc8'), (1, '#cdbb9f')], 0, 0, 0, '100%') +
            lin('top', [(0, '#ffffff'), (1, '#dfe7f5')], 0, 0, 0, '100%'))
    b = [R(0, 0, 2400, 760, 'url(#wall)', 0, None)]
    for i in range(0, 2400, 160):
        b.append(R(i, 0, 80, 760, '#fff9e8', 0, None, extra=' fill-opacity="0.6"'))
    b.append(R(0, 120, 2400, 36, '#ff8a5c', 0, None))
    b.append(R(0, 156, 2400, 12, '#ffb08f', 0, None))
    # hanging checkout sign over the counter
    b.append(L(px(-1.4), 0, px(-1.4), 190, '#8a7a6a', 6))
    b.append(L(px(1.4), 0, px(1.4), 190, '#8a7a6a', 6))
    b.append(R(px(-2.2), 180, 440, 150, YELLOW, 30, O, 7))
    b.append(emblem('checkout', px(0), 255, 0.6, 4))
    # shelves of goods along the back wall, left of the counter
    cols = ['#ff6b6b', '#3fa9f5', '#ffd43b', '#8bd65a', '#ff9f43', '#b77dff']
    for sx in (px(-11.5), px(-8.2)):
        b.append(R(sx, 300, 300, 420, '#f6d7a8', 12))
        for r, y in enumerate((420, 540, 660)):
            b.append(R(sx - 6, y, 312, 18, '#e0a866', 6))
            for i in range(6):
                x = sx + 14 + i * 48
                c = cols[(i + r) % 6]
                b.append(R(x, y - 56, 36, 56, c, 6, O, 3.5))
                b.append(R(x + 5, y - 40, 26, 14, '#ffffff', 3, None))
    # windows to the right
    for wx in (px(7.4), px(9.6)):
        b.append(R(wx, 260, 180, 300, '#bfe6ff', 16, '#8a90a0', 8))
        b.append(P(f'M {wx + 30} 290 L {wx + 90} 290 L {wx + 30} 400 Z', '#ffffff', None,
                   extra=' fill-opacity="0.7"'))
    # floor
    b.append(R(0, 760, 2400, 240, 'url(#floor)', 0, None))
    for i in range(0, 2520, 120):
        b.append(L(i, 760, i - 60, 1000, '#bba98c', 3))
    b.append(L(0, 860, 2400, 860, '#bba98c', 3))
    b.append(L(0, 760, 2400, 760, '#a8967a', 6))
    # the counter: a long yellow desk with a grey belt on top
    cx0, ctop, cbot = px(-1.2), py(-0.7), py(-4.3)
    b.append(R(cx0, ctop, 2400 - cx0 + 20, cbot - ctop, YELLOW, 26))
    for i in range(int(cx0) + 60, 2400, 140):
        b.append(R(i, ctop + 60, 70, cbot - ctop - 100, '#ffe27a', 20, None))
    b.append(R(cx0 - 10, ctop - 40, 2400 - cx0 + 30, 56, 'url(#top)', 16))
    b.append(R(cx0 + 30, ctop - 30, 2400 - cx0, 30, '#5a6070', 10, O, 4))
    for i in range(int(cx0) + 50, 2400, 60):
        b.append(L(i, ctop - 26, i, ctop - 4, '#7a8090', 4))
    b.append(R(cx0, cbot - 24, 2400 - cx0 + 20, 24, YELLOW_D, 0, None))
    svg('checkout/checkout_bg.svg', 2400, 1000, b, defs)


def scanner():
    defs = lin('glass', [(0, '#3a4456'), (1, '#12161f')], 0, 0, 0, '100%')
    b = [R(6, 10, 248, 60, '#9aa6c0', 18),
         R(26, 20, 208, 40, 'url(#glass)', 10, '#20242f', 4),
         L(40, 40, 220, 40, '#ff4a4a', 5, extra=' stroke-opacity="0.9"'),
         P('M 50 26 L 90 26 L 60 54 Z', '#ffffff', None, extra=' fill-opacity="0.25"')]
    svg('checkout/scanner.svg', 260, 80, b, defs)


def scan_light():
    defs = lin('beam', [(0, '#ff4a4a'), (1, '#ffb0b0')], 0, '100%', 0, 0)
    b = [P('M 20 260 L 110 0 L 200 260 Z', 'url(#beam)', None, extra=' fill-opacity="0.55"'),
         L(110, 10, 110, 250, '#ffffff', 6, extra=' stroke-opacity="0.8"'),
         L(60, 250, 160, 250, '#ff2a2a', 10)]
    for x, y in ((60, 80), (170, 120), (40, 180)):
        b.append(PG(star_pts(x, y, 16, 6), '#ffffff', None))
    svg('checkout/scan_light.svg', 220, 270, b, defs)


def register():
    b = [R(100, 200, 40, 190, '#8a90a0', 8),
         R(60, 370, 120, 30, '#5c6680', 10),
         R(10, 10, 220, 130, '#2f3a56', 22),
         R(26, 26, 188, 98, SCREEN, 12, '#20242f', 4),
         R(40, 150, 160, 60, '#2f3a56', 14),
         R(52, 160, 136, 40, '#fff6c0', 8, '#20242f', 3)]
    svg('checkout/register.svg', 240, 400, b)


def total_panel():
    b = [R(8, 14, 404, 120, '#000000', 30, None, extra=' fill-opacity="0.15"'),
         R(8, 6, 404, 120, '#ffffff', 30, YELLOW_D, 8),
         C(70, 66, 40, YELLOW, O, 5),
         C(70, 66, 28, 'none', YELLOW_D, 5),
         PG(star_pts(70, 66, 18, 8), '#ffffff', None)]
    svg('checkout/total_panel.svg', 420, 140, b)


def hand():
    # a pointing hand, finger tip at the top centre
    skin, skin_d = '#ffd2a8', '#e8a878'
    b = [R(48, 8, 34, 96, skin, 17),
         R(84, 70, 30, 52, skin, 15),
         R(108, 78, 28, 48, skin, 14),
         R(130, 88, 24, 44, skin, 12),
         P('M 40 88 Q 10 80 14 110 Q 24 130 50 140', skin),
         R(40, 96, 112, 84, skin, 34),
         R(54, 170, 86, 30, '#5fc3ff', 10),
         P('M 56 24 Q 64 16 72 24', 'none', skin_d, 4),
         R(52, 12, 26, 18, '#fff0e0', 9, None)]
    svg('checkout/hand.svg', 170, 210, b)


# card terminal 420x700; world 4.2 x 7 units
def card_machine():
    defs = lin('body', [(0, '#4f7ff0'), (1, BLUE_D)], 0, 0, 0, '100%')
    b = [R(14, 24, 396, 670, '#000000', 50, None, extra=' fill-opacity="0.2"'),
         R(10, 10, 400, 670, 'url(#body)', 50),
         R(30, 30, 360, 630, 'none', 40, '#ffffff', 4, extra=' stroke-opacity="0.35"'),
         # the card slot (left) and the receipt slot (right) on the top edge
         R(40, 0, 150, 22, '#1c2540', 8, O, 4),
         R(230, 0, 150, 22, '#1c2540', 8, O, 4),
         R(50, 50, 320, 170, '#20242f', 20),
         R(62, 62, 296, 146, SCREEN, 14),
         R(44, 240, 332, 420, '#2a3f80', 30, None)]
    svg('checkout/card_machine.svg', 420, 700, b, defs)


PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
        4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
        6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
        7: [(-1, -1), (1, -1), (-1, 0), (0, 0), (1, 0), (-1, 1), (1, 1)],
        8: [(-1, -1), (0, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (0, 1), (1, 1)],
        9: [(x, y) for y in (-1, 0, 1) for x in (-1, 0, 1)]}


def keys():
    # each key shows its number as dots, so a child who cannot read digits can count it
    for n in range(10):
        b = [R(6, 12, 88, 86, '#000000', 22, None, extra=' fill-opacity="0.25"'),
             R(6, 4, 88, 86, '#ffffff', 22, O, 5),
             R(16, 12, 68, 20, '#eef3ff', 10, None)]
        if n == 0:
            b.append(C(50, 48, 20, 'none', BLUE, 9))
        else:
            for x, y in PIPS[n]:
                b.append(C(50 + x * 22, 48 + y * 22, 8.5, BLUE, None))
        svg(f'checkout/key_{n}.svg', 100, 100, b)
    g = [R(6, 6, 118, 118, '#fff36b', 30, '#ffb000', 10, extra=' fill-opacity="0.55"')]
    for x, y in ((14, 14), (116, 14), (14, 116), (116, 116)):
        g.append(PG(star_pts(x, y, 13, 6), '#ffffff', '#ffb000', 3))
    svg('checkout/key_glow.svg', 130, 130, g)


def ok_button():
    b = [C(60, 66, 52, GREEN_D, None),
         C(60, 60, 52, GREEN, O, 6),
         P('M 34 62 L 52 80 L 88 40', 'none', '#ffffff', 14)]
    svg('checkout/ok_button.svg', 120, 124, b)


def card():
    defs = lin('card', [(0, '#b77dff'), (1, '#7a3fd6')], 0, 0, '100%', '100%')
    b = [R(6, 6, 208, 130, 'url(#card)', 18),
         R(30, 40, 44, 34, '#ffd23f', 8, O, 3),
         P('M 30 57 L 74 57 M 52 40 L 52 74', 'none', YELLOW_D, 3),
         PG(star_pts(160, 56, 26, 11), '#ffffff', None),
         R(30, 96, 160, 14, '#ffffff', 7, None, extra=' fill-opacity="0.5"')]
    svg('checkout/card.svg', 220, 142, b, defs)


def screens():
    w, h = 296, 146
    b = [R(98, 60, 100, 64, '#b77dff', 10, O, 4), PG(star_pts(170, 90, 13, 5), '#ffffff', None),
         P('M 148 10 L 148 44 M 132 30 L 148 46 L 164 30', 'none', BLUE, 8)]
    svg('checkout/screen_card.svg', w, h, b)
    # four empty boxes: the pad fills one with a dot (pin_dot.svg) at each key pressed
    b = [R(38 + i * 58, 48, 46, 50, '#ffffff', 10, BLUE, 4) for i in range(4)]
    svg('checkout/screen_pin.svg', w, h, b)
    svg('checkout/pin_dot.svg', 30, 30, [C(15, 15, 12, BLUE, None)])
    # the tick sits left, leaving room for the word the terminal writes beside it
    b = [C(62, 73, 44, GREEN, O, 5), P('M 40 74 L 57 91 L 86 57', 'none', '#ffffff', 12)]
    svg('checkout/screen_ok.svg', w, h, b)


def receipt():
    b = [P('M 8 8 L 152 8 L 152 300 L 134 288 L 116 300 L 98 288 L 80 300 L 62 288 L 44 300 '
           'L 26 288 L 8 300 Z', '#ffffff', '#8a90a0', 4)]
    for i, wdt in enumerate((110, 80, 100, 60, 96, 70)):
        b.append(L(26, 36 + i * 26, 26 + wdt, 36 + i * 26, '#b8c0d0', 8))
    b.append(L(26, 200, 134, 200, '#3a2a1a', 5))
    svg('checkout/receipt.svg', 160, 310, b)


def coupon():
    old = SW[0]
    SW[0] = 4 / 0.32
    gift = EMBLEMS['gift']()
    SW[0] = old
    b = [P('M 10 10 L 210 10 L 210 44 Q 194 60 210 76 L 210 110 L 10 110 L 10 76 Q 26 60 10 44 Z',
           '#ff4f6d', O, 6),
         R(36, 22, 148, 76, 'none', 10, '#ffffff', 4),
         G(gift, 110, 64, 0.3)]
    svg('checkout/coupon.svg', 220, 120, b)


def prize():
    # the prize ticket: a little prize wheel on a star burst
    cols = ['#ff4f6d', '#ffd23f', '#4cd964', '#3fa9f5', '#b77dff', '#ff9f43']
    b = [PG(star_pts(200, 200, 196, 150, 12), '#fff3a0', '#ffb000', 6)]
    for i in range(6):
        a0, a1 = math.radians(i * 60 - 90), math.radians(i * 60 - 30)
        x0, y0 = 200 + 120 * math.cos(a0), 200 + 120 * math.sin(a0)
        x1, y1 = 200 + 120 * math.cos(a1), 200 + 120 * math.sin(a1)
        b.append(P(f'M 200 200 L {f(x0)} {f(y0)} A 120 120 0 0 1 {f(x1)} {f(y1)} Z', cols[i], O, 5))
    b += [C(200, 200, 120, 'none', O, 8), C(200, 200, 26, '#ffffff', O, 6),
          PG([(186, 60), (214, 60), (200, 96)], '#ffffff', O, 5)]
    svg('checkout/prize.svg', 400, 400, b)


def masks():
    # only the box of a mask's sprite counts
    svg('checkout/mask_box.svg', 100, 100, [R(0, 0, 100, 100, '#ffffff', 0, None)])
    svg('checkout/mask_prize.svg', 440, 440, [R(0, 0, 440, 440, '#ffffff', 0, None)])


def build():
    background(); scanner(); scan_light(); register(); total_panel(); hand(); card_machine()
    keys(); ok_button(); card(); screens(); receipt(); coupon(); prize(); masks()


if __name__ == '__main__':
    build()
