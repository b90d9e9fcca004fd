# The title's settings panel, the parental gate and the grown-ups' corner.
from rest import *

BLUE, BLUE_D = '#5fc3ff', '#2f7dd6'
ORANGE = '#ffb02e'
PURPLE = '#b77dff'


def gear(cx, cy, r, col):
    pts = []
    teeth = 8
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4))
        rr = r if (i % 4) in (1, 2) else r * 0.78
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return [PG(pts, col, O, 6), C(cx, cy, r * 0.34, BLUE_D, O, 6)]


def speaker(cx, cy, s, col='#ffffff'):
    pts = [(-40, -16), (-16, -16), (10, -40), (10, 40), (-16, 16), (-40, 16)]
    return PG([(cx + x * s, cy + y * s) for x, y in pts], col, O, 6)


def sound_buttons():
    b = round_btn(80, 76, 70, GREEN)
    b.append(speaker(70, 78, 0.9))
    for r in (22, 40):
        b.append(P(f'M {80 + r * 0.6} {78 - r * 0.8} Q {80 + r * 1.25} 78 {80 + r * 0.6} {78 + r * 0.8}',
                   'none', '#ffffff', 8))
    svg('ui/sound_on.svg', 160, 160, b)
    b = round_btn(80, 76, 70, '#9aa6c0')
    b.append(speaker(66, 78, 0.9))
    cr = 'M 92 60 L 124 96 M 124 60 L 92 96'
    b += [P(cr, 'none', O, 18), P(cr, 'none', RED, 10)]
    svg('ui/sound_off.svg', 160, 160, b)


def gear_button():
    b = round_btn(80, 76, 70, ORANGE)
    b += gear(80, 78, 44, '#ffffff')
    svg('ui/gear_button.svg', 160, 160, b)


def lock_button():
    b = round_btn(80, 76, 70, PURPLE)
    b.append(P('M 56 72 L 56 54 Q 56 30 80 30 Q 104 30 104 54 L 104 72', 'none', O, 18))
    b.append(P('M 56 72 L 56 54 Q 56 30 80 30 Q 104 30 104 54 L 104 72', 'none', '#e8e8f0', 9))
    b.append(R(46, 70, 68, 54, '#ffcf4a', 10, O, 6))
    b += [C(80, 91, 8, O, None), R(76, 94, 8, 18, O, 3, None)]
    svg('ui/lock_button.svg', 160, 160, b)


def close_button():
    b = round_btn(60, 57, 52, RED)
    cr = 'M 40 37 L 80 77 M 80 37 L 40 77'
    b += [P(cr, 'none', O, 20), P(cr, 'none', '#ffffff', 11)]
    svg('ui/close_button.svg', 120, 120, b)


def plus_minus():
    for name, plus in (('minus_button', False), ('plus_button', True)):
        b = [R(8, 12, 104, 100, dark(BLUE, 0.6), 26, None), R(8, 6, 104, 100, BLUE, 26, O, 6)]
        d = 'M 36 56 L 84 56' + (' M 60 32 L 60 80' if plus else '')
        b += [P(d, 'none', O, 22), P(d, 'none', '#ffffff', 12)]
        svg(f'ui/{name}.svg', 120, 120, b)


def volume_bar():
    svg('ui/volume_back.svg', 400, 70, [R(5, 5, 390, 60, '#e6ecf5', 30, O, 6)] +
        [L(5 + 78 * i, 16, 5 + 78 * i, 54, '#b8c4d8', 4) for i in range(1, 5)])
    svg('ui/volume_fill.svg', 400, 70, [R(9, 9, 382, 52, GREEN, 26, None),
                                        R(20, 14, 360, 14, '#ffffff', 7, None, extra=' fill-opacity="0.45"')])


def kind_icons():
    # a note for music, a bell for effects, a talking face for the voice
    svg('ui/icon_music.svg', 100, 100, [C(50, 50, 46, '#fff3c4', O, 5),
                                        E(38, 68, 13, 10, O, None), R(46, 22, 7, 46, O, 2, None),
                                        P('M 49 22 Q 70 26 72 44 Q 62 34 49 34 Z', O, None)])
    svg('ui/icon_effects.svg', 100, 100, [C(50, 50, 46, '#ffe1ef', O, 5),
                                          P('M 30 66 Q 30 28 50 26 Q 70 28 70 66 Z', '#ffcf4a', O, 5),
                                          L(24, 68, 76, 68, O, 6), C(50, 75, 7, '#ffcf4a', O, 4)])
    svg('ui/icon_voice.svg', 100, 100, [C(50, 50, 46, '#e2f4ff', O, 5),
                                        C(40, 40, 5, O, None), C(60, 40, 5, O, None),
                                        P('M 34 58 Q 50 78 66 58 Z', '#c0392b', O, 4)])


def panels():
    # the settings panel hangs below the gear: two round buttons stacked
    svg('title/settings_panel.svg', 200, 420, [R(10, 16, 180, 396, '#000000', 40, None, extra=' fill-opacity="0.18"'),
                                              R(10, 8, 180, 396, '#fff6e0', 40, ORANGE, 8),
                                              R(60, 0, 80, 24, ORANGE, 10, O, 4)])
    svg('title/gate_card.svg', 760, 560, [R(12, 22, 736, 530, '#000000', 50, None, extra=' fill-opacity="0.2"'),
                                          R(12, 10, 736, 530, '#ffffff', 50, PURPLE, 10),
                                          R(40, 36, 680, 92, '#f1e6ff', 30, None)])
    svg('title/answer_button.svg', 150, 130, [R(8, 14, 134, 110, dark(BLUE, 0.6), 28, None),
                                              R(8, 6, 134, 110, '#eaf8ff', 28, BLUE_D, 7)])
    svg('title/answer_slot.svg', 150, 110, [R(8, 8, 134, 94, '#fffdf4', 24, '#c8b8e8', 6)])
    svg('title/info_panel.svg', 920, 700, [R(10, 20, 900, 670, '#000000', 50, None, extra=' fill-opacity="0.2"'),
                                          R(10, 10, 900, 670, '#fffdf4', 50, PURPLE, 10),
                                          R(36, 34, 848, 90, '#f1e6ff', 30, None)])
    svg('ui/pill_button.svg', 360, 100, [R(6, 12, 348, 82, dark(PURPLE, 0.6), 40, None),
                                        R(6, 6, 348, 82, PURPLE, 40, O, 6),
                                        R(30, 16, 300, 16, '#ffffff', 8, None, extra=' fill-opacity="0.35"')])
    svg('ui/toggle_on.svg', 120, 120, [R(8, 12, 104, 100, GREEN_D, 26, None), R(8, 6, 104, 100, GREEN, 26, O, 6),
                                       P('M 32 58 L 52 78 L 88 36', 'none', O, 22), P('M 32 58 L 52 78 L 88 36', 'none', '#ffffff', 12)])
    svg('ui/toggle_off.svg', 120, 120, [R(8, 12, 104, 100, '#6d768a', 26, None), R(8, 6, 104, 100, '#9aa6c0', 26, O, 6),
                                        P('M 38 36 L 82 80 M 82 36 L 38 80', 'none', O, 22),
                                        P('M 38 36 L 82 80 M 82 36 L 38 80', 'none', '#ffffff', 12)])


def build():
    sound_buttons(); gear_button(); lock_button(); close_button(); plus_minus(); volume_bar()
    kind_icons(); panels()


if __name__ == '__main__':
    build()
