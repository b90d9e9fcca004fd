from emblems import *
import floor as F

GREEN, GREEN_D = '#4cd964', '#2a9c40'
RED, RED_D = '#ff4a4a', '#c02a2a'


def round_btn(cx, cy, r, col, ring='#ffffff'):
    return [C(cx, cy + 6, r, dark(col, 0.6), None),
            C(cx, cy, r, col, O, 6),
            C(cx, cy, r - 12, 'none', ring, 6, extra=' stroke-opacity="0.8"'),
            P(f'M {f(cx - r * 0.55)} {f(cy - r * 0.35)} Q {f(cx - r * 0.3)} {f(cy - r * 0.72)} {f(cx + r * 0.15)} {f(cy - r * 0.7)}',
              'none', '#ffffff', 10, extra=' stroke-opacity="0.55"')]


# ---------------- ui ----------------
def arrows():
    for name, sgn in (('arrow_right', 1), ('arrow_left', -1)):
        b = round_btn(80, 76, 70, '#ff9f1c')
        pts = [(-36, -16), (2, -16), (2, -40), (42, 0), (2, 40), (2, 16), (-36, 16)]
        b.append(PG([(80 + sgn * x, 78 + y) for x, y in pts], '#ffffff', O, 6))
        svg(f'ui/{name}.svg', 160, 160, b)


def _read_body(path):
    s = open(ROOT + '/' + path).read()
    return s[s.index('>', s.index('<svg')) + 1:s.rindex('</svg>')]


def F_trolley_group():
    body = _read_body('floor/trolley.svg')
    wheels = ''.join(G(_read_body('floor/wheel.svg'), x - 25, y - 25) for x, y in F.TR_AXLES)
    return [body, wheels]


def F_basket_group():
    return [_read_body('floor/hand_basket.svg')]


TAB_PLACES = []


def tablet_frame():
    W, H = 900, 700
    b = [R(14, 16, 880, 676, '#1f2330', 60, None, extra=' fill-opacity="0.35"'),
         R(10, 6, 880, 676, '#3b4256', 60, O, 6),
         R(26, 22, 848, 644, '#4d5670', 48, None),
         C(848, 344, 16, '#2a2f3e', '#6a7390', 4),
         C(52, 344, 7, '#2a2f3e', None)]
    # screen
    sx, sy, sw_, sh = 85, 56, 730, 576
    b.append(R(sx, sy, sw_, sh, '#fffaf0', 20, '#20242f', 6))
    # header strip with a list-and-cart icon
    b.append(R(sx + 3, sy + 3, sw_ - 6, 70, '#ffcf4a', 18, None))
    b.append(R(sx + 3, sy + 50, sw_ - 6, 23, '#ffcf4a', 0, None))
    b.append(F.shop_cart_icon(sx + sw_ / 2 - 40, sy + 36, 0.45, '#ffffff', O))
    b.append(R(sx + sw_ / 2 + 10, sy + 18, 50, 40, '#ffffff', 6, O, 4))
    b.append(P(f'M {sx + sw_ / 2 + 20} {sy + 30} L {sx + sw_ / 2 + 50} {sy + 30} M {sx + sw_ / 2 + 20} {sy + 40} '
               f'L {sx + sw_ / 2 + 50} {sy + 40} M {sx + sw_ / 2 + 20} {sy + 50} L {sx + sw_ / 2 + 40} {sy + 50}',
               'none', O, 3))
    # 3 x 2 picture places
    pw, ph = 200, 210
    cols = [sx + sw_ / 2 - 235, sx + sw_ / 2, sx + sw_ / 2 + 235]
    rows = [sy + 204, sy + 444]
    ring = ['#ff7eb6', '#5fc3ff', '#8bd65a', '#ffb02e', '#b77dff', '#ff6b4a']
    i = 0
    for cy in rows:
        for cx in cols:
            b.append(R(cx - pw / 2, cy - ph / 2, pw, ph, '#ffffff', 24, ring[i], 7))
            b.append(R(cx - pw / 2 + 14, cy - ph / 2 + 14, pw - 28, ph - 28, '#f4f7fb', 16, None))
            TAB_PLACES.append((cx - W / 2, cy - H / 2))
            i += 1
    svg('ui/tablet_frame.svg', W, H, b)


def simple_ui():
    svg('ui/tab_bg.svg', 200, 200, [R(0, 0, 200, 200, '#000000', 0, None)])
    svg('ui/pop_2.svg', 180, 180, [R(6, 10, 168, 166, '#000000', 30, None, extra=' fill-opacity="0.18"'),
                                   R(6, 4, 168, 166, '#ffffff', 30, '#5fc3ff', 9),
                                   R(20, 18, 140, 20, '#eaf8ff', 10, None)])
    b = [R(10, 10, 200, 880, '#2f7dd6', 40, O, 6),
         R(26, 26, 168, 848, '#e6f3ff', 28, '#1d5ea8', 4)]
    for y in (30, 870):
        b.append(R(70, y - 6, 80, 12, '#ffcf4a', 6, O, 3))
    svg('ui/menu_panel.svg', 220, 900, b)
    for name, up in (('scroll_up', True), ('scroll_down', False)):
        # Each tab runs to the panel's edge it sits on, so no list entry shows past it.
        if up:
            b = [R(6, 3, 108, 81, '#2f7dd6', 22, O, 5), PG([(60, 26), (92, 66), (28, 66)], '#ffffff', O, 5)]
        else:
            b = [R(6, 6, 108, 81, '#2f7dd6', 22, O, 5), PG([(60, 64), (92, 24), (28, 24)], '#ffffff', O, 5)]
        svg(f'ui/{name}.svg', 120, 90, b)
    chk = 'M 17 54 L 41 76 L 83 27'
    svg('ui/check_mark.svg', 100, 100, [P(chk, 'none', O, 26), P(chk, 'none', GREEN, 14)])
    cr = 'M 44 44 L 156 156 M 156 44 L 44 156'
    svg('ui/cross.svg', 200, 200, [P(cr, 'none', O, 50), P(cr, 'none', RED, 34),
                                   P('M 50 46 L 70 66 M 150 46 L 130 66', 'none', '#ffffff', 8, extra=' stroke-opacity="0.5"')])
    tk = 'M 42 78 L 66 102 L 110 50'
    svg('ui/tick.svg', 150, 150, [C(75, 79, 66, GREEN_D, None), C(75, 75, 66, GREEN, O, 6),
                                  C(75, 75, 54, 'none', '#ffffff', 5, extra=' stroke-opacity="0.6"'),
                                  P(tk, 'none', O, 24), P(tk, 'none', '#ffffff', 13)])
    # paper shopping list on a clipboard
    b = [R(14, 40, 422, 1050, '#c98a4a', 30, O, 6),
         R(40, 90, 370, 980, '#fffdf4', 10, '#d8c8a0', 4)]
    for i in range(10):
        y = 180 + i * 90
        b.append(L(60, y, 390, y, '#a8d0f0', 4))
    b.append(L(90, 100, 90, 1060, '#ffb0b0', 4))
    b += [R(135, 14, 180, 74, '#9aa6c0', 16, O, 6), R(185, 4, 80, 30, '#9aa6c0', 12, O, 5),
          C(225, 50, 12, '#5c6680', None)]
    svg('ui/list_panel.svg', 450, 1100, b)
    svg('ui/list_slot.svg', 300, 180, [R(8, 8, 284, 164, '#ffffff', 26, '#ffb02e', 7),
                                       R(22, 22, 174, 136, '#fff6e0', 16, None),
                                       R(210, 56, 68, 68, '#ffffff', 14, '#8a90a0', 6)])
    svg('ui/button_round.svg', 200, 200, round_btn(100, 96, 88, '#5fc3ff'))


# ---------------- fx ----------------
def fx():
    svg('fx/sparkle.svg', 64, 64, [P('M 32 2 Q 36 28 62 32 Q 36 36 32 62 Q 28 36 2 32 Q 28 28 32 2 Z', '#ffffff', None),
                                   C(32, 32, 6, '#ffffff', None)])
    svg('fx/star.svg', 64, 64, [PG(star_pts(32, 34, 30, 13), '#ffffff', '#ffffff', 4)])
    svg('fx/confetti.svg', 40, 20, [R(2, 2, 36, 16, '#ffffff', 5, None)])
    svg('fx/heart.svg', 64, 64, [P(heart_d(32, 33, 29), '#ffffff', None)])


# ---------------- loader ----------------
def sun_rays(cx, cy, n, r, col, opacity):
    d = ''
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n
        d += (f'M {cx} {cy} L {f(cx + r * math.cos(a0))} {f(cy + r * math.sin(a0))} '
              f'L {f(cx + r * math.cos(a1))} {f(cy + r * math.sin(a1))} Z ')
    return P(d, col, None, extra=f' fill-opacity="{opacity}"')


def balloon(x, y, c, s=1.0):
    return G([P('M 0 50 Q 16 100 0 150', 'none', '#8a8a9a', 3),
              E(0, 0, 38, 46, c), PG([(0, 44), (-8, 56), (8, 56)], c, O, 4),
              E(-13, -16, 8, 13, '#ffffff', None, extra=SHINE)], x, y, s)


def awning(w, y, n, c1, c2, h=70):
    o = [R(0, 0, w, y + 6, dark(c1, 0.85), 0, None), R(0, y - 10, w, 20, dark(c1, 0.7), 0, None)]
    seg = w / n
    for i in range(n):
        xx = i * seg
        c = c1 if i % 2 == 0 else c2
        o.append(P(f'M {f(xx)} {y} L {f(xx + seg)} {y} L {f(xx + seg)} {y + h} Q {f(xx + seg / 2)} {y + h + 40} {f(xx)} {y + h} Z',
                   c, O, 5))
    return o


def loader_base(col, bg_top, bg_bot, burst):
    W, H = 1600, 1000
    defs = lin('lbg', [(0, bg_top), (1, bg_bot)])
    b = [R(0, 0, W, H, 'url(#lbg)', 0, None)]
    if burst:
        b.append(sun_rays(800, 470, 24, 1100, '#ffffff', 0.18))
    b.append(R(0, 880, W, 120, dark(bg_bot, 0.85), 0, None, extra=' fill-opacity="0.35"'))
    b += awning(W, 60, 16, col, '#ffffff')
    return W, H, defs, b


def loader_bg():
    W, H, defs, b = loader_base('#ff6b6b', '#bfeaff', '#fff3d6', True)
    for x, y, c, s in [(160, 330, '#ff5fa2', 1.3), (300, 460, '#ffd43b', 1.0), (1440, 330, '#3fa9f5', 1.3),
                       (1300, 470, '#8bd65a', 1.0), (110, 620, '#b77dff', 0.9), (1500, 620, '#ff9f43', 0.9)]:
        b.append(balloon(x, y, c, s))
    # the cart mascot in the middle (trolley full of goods)
    b.append(E(800, 760, 260, 24, '#000000', None, extra=' fill-opacity="0.12"'))
    b.append(G(full_trolley(1.3), 800 - 165 * 1.5, 520 - 150 * 1.5, 1.5))
    svg('loader/loader_bg.svg', W, H, b, defs)
    svg('loader/bar_back.svg', 1000, 80, [R(4, 4, 992, 72, '#5a3a2a', 36, O, 6, extra=' fill-opacity="0.9"'),
                                          R(16, 14, 968, 52, '#3a2418', 26, None)])
    defs = lin('bf', [(0, '#ffe066'), (0.5, '#7ee05a'), (1, '#3fc3ff')], 0, 0, 1, 0)
    svg('loader/bar_fill.svg', 1000, 80, [R(4, 4, 992, 72, 'url(#bf)', 36, O, 6),
                                          R(30, 14, 940, 16, '#ffffff', 8, None, extra=' fill-opacity="0.45"')], defs)


def full_trolley(k=1.0):
    # trolley with goods piled in its basket (uses the floor's slots); k enlarges the goods
    goods = [emblem('veg', 112, 104 - 40 * k, 0.42 * k, 4), emblem('daily', 190, 104 - 46 * k, 0.46 * k, 4),
             emblem('toys', 268, 104 - 40 * k, 0.42 * k, 4),
             emblem('candy', 150, 104 - 22 * k, 0.3 * k, 4), emblem('drinks', 232, 104 - 24 * k, 0.32 * k, 4)]
    return goods + F_trolley_group()


def loader_depts():
    loaders = [(d['key'], d['loader']) for d in DEPARTMENTS] + [('checkout', 'art/loader/loader_bg_checkout.svg')]
    for n, path in loaders:
        col = DEPT_COL[n]
        W, H, defs, b = loader_base(col, light(col, 0.25), light(col, 0.7), True)
        # confetti dots and small copies of the picture around the edge
        rng = [(170, 330), (1430, 330), (250, 720), (1350, 720)]
        for i, (x, y) in enumerate(rng):
            b.append(emblem(n, x, y, 0.6, 4))
        for i in range(18):
            x = 80 + (i * 397) % 1440
            y = 200 + (i * 233) % 640
            if 480 < x < 1120:
                continue
            cc = ['#ffffff', '#ffd43b', '#ff7eb6', '#5fc3ff'][i % 4]
            b.append(PG(star_pts(x, y, 16, 7), cc, None, extra=' fill-opacity="0.85"'))
        b.append(C(800, 470, 320, dark(col, 0.8), None, extra=' fill-opacity="0.35"'))
        b.append(C(800, 460, 310, '#ffffff', O, 8))
        b.append(C(800, 460, 286, 'none', col, 14))
        b.append(emblem(n, 800, 460, 2.5, 9))
        svg(path.removeprefix('art/'), W, H, b, defs)


# ---------------- title ----------------
def cloud(x, y, s):
    return G([E(0, 0, 80, 40, '#ffffff', None), C(-40, -20, 40, '#ffffff', None), C(20, -36, 50, '#ffffff', None),
              C(60, -10, 34, '#ffffff', None)], x, y, s)


def title_bg():
    # The scene is drawn on 1600 x 1000; sky, grass and pavement run on 200 more at each side, so
    # that screens up to 2:1 wide see the street go on instead of flat bars.
    W, H = 1600, 1000
    SIDE = 200
    defs = lin('sky', [(0, '#6fc8ff'), (1, '#d8f3ff')]) + lin('road', [(0, '#cfd6e0'), (1, '#aab4c4')])
    b = [R(0, 0, W, H, 'url(#sky)', 0, None), sun_rays(1420, 120, 16, 260, '#fff6a0', 0.5),
         C(1420, 120, 80, '#ffe14d', '#f0b400', 6)]
    b += [cloud(200, 130, 1.0), cloud(620, 90, 0.7), cloud(1050, 170, 0.85)]
    # hills and trees behind
    b.append(E(200, 800, 500, 200, '#8bd65a', None))
    b.append(E(1450, 800, 500, 220, '#7bc84a', None))
    for x in (120, 1500):
        b.append(R(x - 14, 600, 28, 140, '#a0652e', 8))
        b.append(C(x, 570, 80, '#4cb944'))
        b.append(C(x - 40, 610, 50, '#5fcf5a', None))
    # the market building
    b.append(R(260, 300, 1080, 560, '#ffb347', 20))
    b.append(R(260, 300, 1080, 60, '#ff9a2b', 0, None))
    b.append(R(260, 300, 1080, 560, 'none', 20))
    b.append(PG([(230, 310), (800, 200), (1370, 310)], '#ff6b6b'))
    # sign board on the roof (picture logo: cart and goods)
    b.append(R(520, 150, 560, 150, '#ffffff', 36))
    b.append(R(536, 166, 528, 118, '#3fa9f5', 26, None))
    b.append(G(full_trolley(1.4), 800 - 165 * 0.42, 230 - 150 * 0.42, 0.42))
    for x, c in [(610, '#ffd43b'), (990, '#ff7eb6')]:
        b.append(PG(star_pts(x, 226, 34, 15), c, O, 5))
    # awning
    seg = 1080 / 14
    for i in range(14):
        xx = 260 + i * seg
        c = '#ff6b6b' if i % 2 == 0 else '#ffffff'
        b.append(P(f'M {f(xx)} 380 L {f(xx + seg)} 380 L {f(xx + seg)} 430 Q {f(xx + seg / 2)} 462 {f(xx)} 430 Z', c))
    b.append(R(250, 366, 1100, 20, '#d94c4c', 8))
    # windows with goods
    for wx, items in ((300, ('veg', 'daily', 'toys', 'drinks')), (1040, ('cake', 'candy', 'icecream', 'dress'))):
        b.append(R(wx, 490, 260, 300, '#ffffff', 18))
        b.append(R(wx + 14, 504, 232, 272, '#c6ecff', 10, None))
        b.append(R(wx + 14, 636, 232, 12, '#c98a4a', 0, None))
        for k, n in enumerate(items):
            b.append(emblem(n, wx + 72 + (k % 2) * 116, 578 + (k // 2) * 132, 0.48, 4))
        b.append(P(f'M {wx + 30} 520 L {wx + 90} 520 L {wx + 30} 590 Z', '#ffffff', None, extra=' fill-opacity="0.55"'))
        b.append(R(wx + 14, 504, 232, 272, 'none', 10, O, 4))
    # doors
    b.append(R(610, 480, 380, 380, '#ffffff', 14))
    b.append(R(630, 500, 166, 360, '#bfe8ff', 6, '#8a90a0', 5))
    b.append(R(804, 500, 166, 360, '#bfe8ff', 6, '#8a90a0', 5))
    b.append(P('M 650 520 L 700 520 L 650 620 Z M 824 520 L 874 520 L 824 620 Z', '#ffffff', None, extra=SHINE))
    b.append(R(770, 640, 12, 90, '#8a90a0', 6, O, 4))
    b.append(R(818, 640, 12, 90, '#8a90a0', 6, O, 4))
    # pavement and flowers
    b.append(R(0, 860, W, 140, 'url(#road)', 0, None))
    b.append(R(0, 852, W, 16, '#8a94a4', 0, None))
    for x in range(40, 1600, 160):
        if 230 < x < 1370:
            continue
        for dx, c in ((0, '#ff5fa2'), (40, '#ffd43b'), (80, '#ff7eb6')):
            b.append(L(x + dx, 856, x + dx, 812, '#3fa34d', 5))
            b.append(C(x + dx, 806, 12, c, O, 4))
    for bx, by, c in [(300, 240, '#ff5fa2'), (1300, 240, '#8bd65a'), (250, 170, '#ffd43b'), (1350, 170, '#3fa9f5')]:
        b.append(balloon(bx, by, c, 0.9))
    WW = W + 2 * SIDE
    behind = [R(0, 0, WW, H, 'url(#sky)', 0, None),
              E(0, 800, 420, 200, '#7bc84a', None), E(WW, 800, 420, 200, '#8bd65a', None)]
    # the pavement on both sides goes over the scene's own hills, as it does in the middle
    sides = []
    for x0 in (0, W + SIDE):
        sides += [R(x0, 860, SIDE, 140, 'url(#road)', 0, None), R(x0, 852, SIDE, 16, '#8a94a4', 0, None)]
    for x in (50, WW - 50 - 80):
        for dx, c in ((0, '#ff5fa2'), (40, '#ffd43b'), (80, '#ff7eb6')):
            sides.append(L(x + dx, 856, x + dx, 812, '#3fa34d', 5))
            sides.append(C(x + dx, 806, 12, c, O, 4))
    svg('title/title_bg.svg', WW, H, behind + [G(b, SIDE, 0)] + sides, defs)


def logo():
    W, H = 900, 300
    b = []
    # ribbon banner
    b.append(PG([(40, 120), (150, 120), (150, 250), (40, 250), (80, 185)], '#d94c4c'))
    b.append(PG([(860, 120), (750, 120), (750, 250), (860, 250), (820, 185)], '#d94c4c'))
    b.append(P('M 110 110 Q 450 60 790 110 L 790 230 Q 450 180 110 230 Z', '#ff6b6b'))
    b.append(P('M 130 200 Q 450 152 770 200', 'none', '#ffffff', 6))
    # dots on the banner like letters of a sign
    cols = ['#ffd43b', '#8bd65a', '#5fc3ff', '#ff7eb6', '#ffb02e', '#b77dff']
    for i, x in enumerate((175, 245, 655, 725)):
        y = 160 - 0.00023 * (x - 450) ** 2 * -1 - 22
        b.append(C(x, y + 2, 24, cols[i], O, 5))
        b.append(PG(star_pts(x, y + 2, 14, 6), '#ffffff', None))
    # cart in the middle
    b.append(G(full_trolley(1.45), 450 - 165 * 0.9, 150 - 150 * 0.9 + 10, 0.9))
    for x, y, s in [(60, 60, 22), (840, 50, 26), (800, 280, 16), (120, 280, 14)]:
        b.append(PG(star_pts(x, y, s, s * 0.45), '#ffd43b', O, 4))
    svg('title/logo.svg', W, H, b)


def play_button():
    b = [C(150, 158, 136, GREEN_D, None), C(150, 150, 136, GREEN, O, 7),
         C(150, 150, 118, 'none', '#ffffff', 8, extra=' stroke-opacity="0.7"'),
         P('M 62 96 Q 90 50 150 46', 'none', '#ffffff', 14, extra=' stroke-opacity="0.5"'),
         P('M 120 90 L 210 150 L 120 210 Z', '#ffffff', O, 8)]
    svg('title/play_button.svg', 300, 300, b)


def intro_logo():
    W, H = 800, 600
    defs = rad('ibg', [(0, '#fff7c8'), (1, '#ffc94a')])
    b = [R(0, 0, W, H, 'url(#ibg)', 0, None), sun_rays(400, 300, 20, 700, '#ffffff', 0.3)]
    b.append(C(400, 300, 240, '#ffffff', O, 8))
    b.append(C(400, 300, 218, 'none', '#5fc3ff', 14))
    # friendly cart mascot: a trolley with a face on the basket and a waving handle hand
    m = F_trolley_group()
    face = [E(150, 150, 14, 18, '#ffffff', O, 4), E(215, 150, 14, 18, '#ffffff', O, 4),
            C(154, 153, 7, O, None), C(219, 153, 7, O, None), C(157, 149, 2.5, '#ffffff', None), C(222, 149, 2.5, '#ffffff', None),
            P('M 160 172 Q 183 196 206 172 Z', '#c0392b', O, 4),
            E(128, 176, 10, 6, '#ff8a8a', None, extra=CHEEK_), E(238, 176, 10, 6, '#ff8a8a', None, extra=CHEEK_)]
    # cover the little sign on the basket with the face
    face.insert(0, R(120, 128, 130, 64, '#dfe7f5', 14, None))
    goods = [emblem('toys', 110, 64, 0.38, 4), emblem('veg', 270, 66, 0.36, 4), emblem('candy', 190, 58, 0.4, 4)]
    b.append(G(goods + m + face, 400 - 165 * 1.2, 330 - 150 * 1.2, 1.2))
    b.append(E(400, 520, 180, 16, '#000000', None, extra=' fill-opacity="0.12"'))
    for x, y, s, c in [(140, 120, 26, '#ff7eb6'), (660, 110, 30, '#5fc3ff'), (680, 480, 22, '#8bd65a'),
                       (120, 470, 20, '#ff9f43')]:
        b.append(PG(star_pts(x, y, s, s * 0.45), c, O, 4))
    svg('title/intro_logo.svg', W, H, b, defs)


CHEEK_ = ' fill-opacity="0.55"'


def home_button():
    # the floor's way back to the title, for a grown-up's hold: a quiet grey house, and the
    # ring that fills round it while it is held
    b = round_btn(80, 76, 70, '#9aa6b8')
    b.append(P('M 80 34 L 124 74 L 112 74 L 112 114 L 48 114 L 48 74 L 36 74 Z', '#ffffff', O, 6))
    b.append(R(70, 88, 20, 26, '#9aa6b8', 4, O, 4))
    svg('ui/home_button.svg', 160, 160, b)
    svg('ui/hold_ring.svg', 160, 160, [C(80, 80, 74, 'none', '#ffd23f', 12)])


def app_icon():
    # the window's icon: the store's trolley on a warm rounded square, readable at 32 px
    b = [R(6, 10, 244, 240, '#000000', 56, None, extra=' fill-opacity="0.2"'),
         R(6, 4, 244, 240, '#ffb02e', 56, O, 8),
         C(128, 124, 92, '#fff6e0', None),
         G(F_trolley_group(), 128 - 165 * 0.62, 124 - 150 * 0.62 + 6, 0.62)]
    svg('ui/app_icon.svg', 256, 256, b)


def build():
    arrows(); tablet_frame(); simple_ui(); fx()
    b = round_btn(130, 124, 118, '#5fc3ff')
    b.append(C(130, 124, 96, '#eaf8ff', None))
    b.append(G(F_trolley_group(), 130 - 165 * 0.56, 124 - 150 * 0.56 + 4, 0.56))
    svg('ui/choice_trolley.svg', 260, 260, b)
    b = round_btn(130, 124, 118, '#ffb02e')
    b.append(C(130, 124, 96, '#fff6e0', None))
    b.append(G(F_basket_group(), 130 - 100 * 0.82, 124 - 80 * 0.82 + 4, 0.82))
    svg('ui/choice_basket.svg', 260, 260, b)
    loader_bg(); loader_depts(); title_bg(); logo(); play_button(); intro_logo(); app_icon(); home_button()
    print('tablet places (px from centre, y down):', [(f(x), f(y)) for x, y in TAB_PLACES])


if __name__ == '__main__':
    F.build()
    build()
