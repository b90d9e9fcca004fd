"""Draws the candy shop's and the beverage aisle's art into content/art/candy/ and
content/art/drinks/: the backdrops, the shopkeeper, the candy jars of the four candy sets,
the packs, the vending machine with its door, the eight drinks and the goods for the cart.
Run it, then tools/art/fix_gradient_units.py content/art."""
import math
from lib import *
from emblems import dark, light

WHITE = '#ffffff'
SHINE = ' fill-opacity="0.7"'
CA = 'candy/'
DR = 'drinks/'

# The four candy sets, two jars each: (name, colour, kind of sweet)
CANDY_SETS = [
    [('lollipops', '#ff4f8b', 'lolly'), ('gumdrops', '#2fc46a', 'drop')],
    [('mints', '#38c9e8', 'wrapped'), ('cherries', '#e8203a', 'ball')],
    [('lemons', '#ffd23f', 'drop'), ('grapes', '#8a5cff', 'ball')],
    [('toffees', '#c9853d', 'wrapped'), ('stars', '#ff9a2b', 'star')],
]
# The eight drinks: (name, body colour, cap or top colour, shape)
DRINKS = [('water', '#7fd3ff', '#3f8cff', 'bottle'), ('orange', '#ff9a2b', '#ffffff', 'carton'),
          ('cola', '#8b3a2a', '#e8203a', 'can'), ('apple', '#8bd65a', '#e8203a', 'bottle'),
          ('milk', '#ffffff', '#3f8cff', 'carton'), ('lemonade', '#ffe14d', '#2fc46a', 'can'),
          ('berry', '#b04ad9', '#ff5fa2', 'bottle'), ('cocoa', '#a0673a', '#fff0d0', 'carton')]


def sweet(kind, col, x, y, s=1.0):
    if kind == 'lolly':
        b = [R(-5, 0, 10, 48, '#f6f6f6', 5, O, 4), C(0, -6, 24, col, O, 4),
             P('M -14 -6 Q -2 -24 12 -10 Q 4 4 -8 -2', 'none', WHITE, 5, extra=' stroke-opacity="0.8"')]
    elif kind == 'drop':
        b = [P('M -22 16 Q -24 -18 0 -22 Q 24 -18 22 16 Z', col, O, 4), E(-8, -8, 6, 4, WHITE, None, extra=SHINE)]
    elif kind == 'wrapped':
        b = [PG([(-18, 0), (-34, -13), (-34, 13)], light(col, 0.35), O, 4), PG([(18, 0), (34, -13), (34, 13)], light(col, 0.35), O, 4),
             E(0, 0, 20, 15, col, O, 4), E(-6, -5, 6, 3, WHITE, None, extra=SHINE)]
    elif kind == 'ball':
        b = [C(0, 0, 19, col, O, 4), C(-6, -7, 5, WHITE, None, extra=SHINE)]
    else:
        b = [PG(star_pts(0, 0, 23, 11), col, O, 4), C(-4, -5, 4, WHITE, None, extra=SHINE)]
    return G(b, x, y, s)


def backdrop_candy():
    W, H = 2000, 1000
    b = [R(0, 0, W, H, '#ffe4f0', stroke=None)]
    for x in range(0, W, 120):
        b.append(R(x, 0, 60, 620, '#ffd0e4', stroke=None))
    b += [P('M 0 0 ' + ' '.join(f'Q {x + 50} 90 {x + 100} 0' for x in range(0, W, 100)) + f' L {W} 0 Z', '#ff5fa2', O, 5)]
    b += [R(0, 600, W, 40, '#ff5fa2', stroke=None), R(0, 640, W, 360, '#c9853d', stroke=None),
          R(0, 630, W, 40, '#ffb3d1', stroke=O, sw=5)]
    # A flat ribbon along the counter, not a row of round sweets: those looked like buttons.
    b.append(P('M 0 820 ' + ' '.join(f'Q {x + 40} {780 if (x // 80) % 2 == 0 else 860} {x + 80} 820'
                                     for x in range(0, W, 80)), 'none', '#e6a85a', 12))
    svg(CA + 'candy_bg.svg', W, H, b)


def jar(name, col, kind):
    b = [R(40, 20, 140, 30, dark(col, 0.85), 10, O, 5),
         P('M 30 60 Q 30 48 50 48 L 170 48 Q 190 48 190 60 L 190 230 Q 190 260 160 260 L 60 260 Q 30 260 30 230 Z',
           '#eef8ff', O, 5)]
    for i, (x, y) in enumerate([(70, 215), (110, 220), (150, 212), (85, 175), (130, 178), (105, 135), (150, 140), (70, 130)]):
        b.append(sweet(kind, col, x, y, 0.85))
    b += [R(50, 70, 16, 150, WHITE, 8, None, extra=' fill-opacity="0.55"'),
          R(60, 92, 100, 40, WHITE, 12, O, 4), sweet(kind, col, 110, 112, 0.55)]
    svg(CA + 'jar_' + name + '.svg', 220, 280, b)


def compartment():
    svg(CA + 'compartment.svg', 400, 390, [R(6, 6, 388, 378, '#b46a3a', 24, O, 6), R(26, 26, 348, 338, '#ffeef6', 16, O, 5),
                                           R(26, 300, 348, 20, '#e8c9a8', 0, O, 4)])


def shutter():
    # A closed set is wall, not a door: no handle, soft slats and a thin edge, so nothing on
    # it asks to be tapped.
    b = [R(10, 10, 360, 350, '#f7c6d6', 16, dark('#f7c6d6', 0.85), 3)]
    for y in range(60, 350, 60):
        b.append(L(24, y, 356, y, dark('#f7c6d6', 0.93), 3))
    svg(CA + 'shutter.svg', 380, 370, b)


def filled_pack(bag, name, col, kind):
    """A pack filled from one jar, and the sweet that pours from it: the pack shows what was poured."""
    full = [P(bag, '#ffffff', O, 6)]
    for x, y in [(70, 280), (120, 285), (170, 280), (90, 240), (150, 238), (70, 195), (120, 200), (170, 192),
                 (95, 150), (145, 150), (120, 105)]:
        full.append(sweet(kind, col, x, y, 0.9))
    full += [R(30, 50, 180, 34, '#ff5fa2', 10, O, 5), R(34, 90, 14, 200, WHITE, 7, None, extra=' fill-opacity="0.5"')]
    svg(CA + 'pack_full_' + name + '.svg', 240, 340, full)
    svg(CA + 'bit_' + name + '.svg', 80, 80, [sweet(kind, col, 40, 40, 0.9)])


def packs():
    bag = 'M 40 70 L 200 70 L 220 300 Q 220 320 200 320 L 40 320 Q 20 320 20 300 Z'
    empty = [P(bag, '#ffffff', O, 6), R(30, 50, 180, 34, '#ff5fa2', 10, O, 5),
             P('M 60 150 Q 120 130 180 150', 'none', '#ffd0e4', 8), P('M 60 210 Q 120 190 180 210', 'none', '#ffd0e4', 8)]
    svg(CA + 'pack_empty.svg', 240, 340, empty)
    full = [P(bag, '#ffffff', O, 6)]
    for i, (x, y, c, k) in enumerate([(70, 280, '#ff4f8b', 'ball'), (120, 285, '#2fc46a', 'drop'), (170, 280, '#38c9e8', 'ball'),
                                      (90, 240, '#ffd23f', 'star'), (150, 238, '#8a5cff', 'ball'), (70, 195, '#ff9a2b', 'drop'),
                                      (120, 200, '#e8203a', 'ball'), (170, 192, '#2fc46a', 'star'), (95, 150, '#38c9e8', 'drop'),
                                      (145, 150, '#ff4f8b', 'ball'), (120, 105, '#ffd23f', 'ball')]):
        full.append(sweet(k, c, x, y, 0.9))
    full += [R(30, 50, 180, 34, '#ff5fa2', 10, O, 5), R(34, 90, 14, 200, WHITE, 7, None, extra=' fill-opacity="0.5"')]
    svg(CA + 'pack_full.svg', 240, 340, full)
    for candy_set in CANDY_SETS:
        for name, col, kind in candy_set:
            filled_pack(bag, name, col, kind)
    svg(CA + 'bow.svg', 200, 120, [P('M 100 60 L 20 20 L 20 100 Z', '#ff4f8b', O, 5), P('M 100 60 L 180 20 L 180 100 Z', '#ff4f8b', O, 5),
                                   C(100, 60, 20, '#ffd23f', O, 5)])
    svg(CA + 'candy_bit.svg', 40, 40, [C(20, 20, 15, '#ff4f8b', O, 3), C(15, 14, 4, WHITE, None, extra=SHINE)])
    svg(CA + 'arrow_down.svg', 120, 140, [PG([(30, 10), (90, 10), (90, 70), (115, 70), (60, 130), (5, 70), (30, 70)], '#ffd23f', O, 6)])
    # the good in the cart: a tied bag of sweets, drawn large as the cart shows it small
    cart = [P('M 60 140 Q 20 400 60 560 L 400 560 Q 440 400 400 140 Z', '#ffffff', O, 10),
            P('M 60 140 L 150 60 L 230 120 L 310 60 L 400 140 Z', '#ff9ec0', O, 10), R(120, 118, 220, 40, '#ff4f8b', 18, O, 8)]
    for x, y, c, k in [(140, 300, '#ff4f8b', 'lolly'), (240, 280, '#2fc46a', 'drop'), (330, 320, '#38c9e8', 'wrapped'),
                       (180, 430, '#ffd23f', 'star'), (290, 440, '#8a5cff', 'ball')]:
        cart.append(sweet(k, c, x, y, 2.2))
    svg(CA + 'candy_bag.svg', 460, 600, cart)
    # The cart shows the bag at 0.15: this copy's larger document brings it to the other goods'
    # size at the counter (a tap target of about a tenth of the screen's height).
    svg(CA + 'candy_bag_cart.svg', 460, 600, cart, scale=3.6)
    # The bag of each candy set, holding the sweets of its two jars: what the child poured.
    for n, ((_, lcol, lkind), (_, rcol, rkind)) in enumerate(CANDY_SETS, start=1):
        bag = cart[:3]
        for x, y, c, k in [(140, 300, lcol, lkind), (240, 280, rcol, rkind), (330, 320, lcol, lkind),
                           (180, 430, rcol, rkind), (290, 440, lcol, lkind)]:
            bag.append(sweet(k, c, x, y, 2.2))
        svg(CA + 'candy_bag_%d.svg' % n, 460, 600, bag)
        svg(CA + 'candy_bag_cart_%d.svg' % n, 460, 600, bag, scale=3.6)


def shopkeeper():
    b = [E(150, 380, 110, 90, '#ff5fa2', O, 6),                          # body
         R(95, 300, 110, 110, WHITE, 30, O, 5),                           # apron
         C(150, 170, 100, '#ffd9b8', O, 6),                               # face
         P('M 50 150 Q 60 60 150 60 Q 240 60 250 150 Q 220 110 150 110 Q 80 110 50 150 Z', '#8b3a2a', O, 6),
         E(115, 170, 12, 16, O, None), E(185, 170, 12, 16, O, None),
         C(119, 164, 4, WHITE, None), C(189, 164, 4, WHITE, None),
         C(95, 205, 16, '#ff9ec0', None, extra=' fill-opacity="0.7"'), C(205, 205, 16, '#ff9ec0', None, extra=' fill-opacity="0.7"'),
         P('M 115 215 Q 150 250 185 215', 'none', O, 7),
         R(100, 40, 100, 36, WHITE, 14, O, 5), R(90, 70, 120, 16, WHITE, 8, O, 5)]   # cap
    svg(CA + 'shopkeeper.svg', 300, 480, b)
    svg(CA + 'heart_bubble.svg', 160, 140, [P('M 20 20 L 140 20 Q 150 20 150 30 L 150 100 Q 150 110 140 110 L 60 110 L 30 135 L 35 110 L 20 110 Q 10 110 10 100 L 10 30 Q 10 20 20 20 Z', WHITE, O, 5),
                                            P(heart_d(80, 66, 30), '#ff4f8b', O, 4)])


# ---------------------------------------------------------------- drinks
def drink(name, col, top, shape):
    if shape == 'bottle':
        b = [P('M 40 280 L 40 110 Q 40 80 62 66 L 62 40 L 98 40 L 98 66 Q 120 80 120 110 L 120 280 Q 120 296 104 296 L 56 296 Q 40 296 40 280 Z', col, O, 6),
             R(58, 14, 44, 30, top, 6, O, 5), R(40, 150, 80, 70, WHITE, 0, O, 5), C(80, 185, 20, col, None),
             R(52, 96, 12, 44, WHITE, 6, None, extra=SHINE)]
    elif shape == 'can':
        b = [R(30, 60, 100, 230, col, 18, O, 6), E(80, 62, 50, 14, '#dcdcec', O, 5),
             P('M 30 170 Q 55 140 80 170 Q 105 200 130 170 L 130 200 Q 105 230 80 200 Q 55 170 30 200 Z', WHITE, None),
             P('M 92 56 L 110 4', 'none', top, 10), R(40, 80, 12, 60, WHITE, 6, None, extra=SHINE)]
    else:
        b = [PG([(30, 90), (80, 40), (130, 90)], light(col, 0.2) if col != WHITE else '#e6f1ff', O, 6), R(30, 90, 100, 200, col, 6, O, 6),
             R(30, 150, 100, 70, top, 0, O, 5), C(80, 185, 22, col, O, 4), R(66, 20, 28, 26, '#ff5fa2', 4, O, 4)]
    svg(DR + 'drink_' + name + '.svg', 160, 300, b)


def machine():
    W, H = 760, 900
    b = [R(10, 10, W - 20, H - 20, '#3f8cff', 40, O, 8), R(40, 40, 520, 620, '#dff3ff', 20, O, 6)]
    for r in range(2):
        b.append(R(50, 330 + r * 300, 500, 16, '#9fb8d0', 6, O, 4))        # the shelves under the drinks
    b += [R(40, 40, 520, 620, 'none', 20, O, 6), R(60, 60, 30, 560, WHITE, 14, None, extra=' fill-opacity="0.5"'),
          R(590, 60, 130, 200, '#2a5cb0', 18, O, 6)]
    # the machine's sign: three cool waves, flat, so that nothing there looks like a button
    for i in range(3):
        y = 110 + i * 50
        b.append(P(f'M 610 {y} Q 630 {y - 18} 655 {y} Q 680 {y + 18} 700 {y}', 'none', '#9ad0ff', 10))
    b += [R(600, 300, 110, 40, O, 10, None), R(40, 690, 520, 170, '#1f4f99', 20, O, 6)]  # the coin slot, the dispenser
    svg(DR + 'machine.svg', W, H, b)
    svg(DR + 'machine_door.svg', 500, 150, [R(6, 6, 488, 138, '#9ad0ff', 16, O, 6), R(190, 50, 120, 24, '#5a8fd0', 12, O, 4),
                                             R(30, 20, 30, 110, WHITE, 14, None, extra=' fill-opacity="0.5"')])
    svg(DR + 'glow.svg', 240, 340, [E(120, 170, 110, 160, '#fff3a0', None, extra=' fill-opacity="0.85"'),
                                    E(120, 170, 80, 130, '#ffffff', None, extra=' fill-opacity="0.7"')])


def backdrop_drinks():
    W, H = 2000, 1000
    b = [R(0, 0, W, H, '#e3f1ff', stroke=None)]
    for x in range(0, W, 100):
        for y in range(0, 640, 100):
            b.append(R(x + 5, y + 5, 90, 90, '#d3e8ff' if (x // 100 + y // 100) % 2 else '#eaf5ff', 10, None))
    b += [R(0, 640, W, 360, '#8fa8c0', stroke=None), R(0, 630, W, 30, '#b9cde0', stroke=O, sw=5)]
    svg(DR + 'drinks_bg.svg', W, H, b)
    svg(DR + 'drinks_tray.svg', 560, 140, [R(6, 6, 548, 128, '#ffd27a', 24, O, 6), R(30, 24, 500, 20, WHITE, 10, None, extra=' fill-opacity="0.5"')])


backdrop_candy()
for candy_set in CANDY_SETS:
    for name, col, kind in candy_set:
        jar(name, col, kind)
compartment()
shutter()
packs()
shopkeeper()
for d in DRINKS:
    drink(*d)
machine()
backdrop_drinks()
print('candy_drinks: wrote content/art/candy and content/art/drinks')
