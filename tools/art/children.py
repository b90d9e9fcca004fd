"""Draws the children's pictures (content/art/children/<name>.svg): six animal faces, each on
a disc of its own colour, so that a child who cannot read finds their own by the animal.
Run it again after a change."""
from lib import svg, C, E, P, PG, G, O

W = H = 200
DISC = {"bear": "#f6c177", "cat": "#ffb36b", "frog": "#9be08a", "owl": "#c6a8f0",
        "rabbit": "#ffb8d2", "fish": "#8fd3ff"}


def eyes(y=95, dx=26, r=9):
    return C(100 - dx, y, r, O, None) + C(100 + dx, y, r, O, None) + \
        C(100 - dx + 3, y - 3, 3, "#ffffff", None) + C(100 + dx + 3, y - 3, 3, "#ffffff", None)


def smile(y=128, w=18):
    return P(f"M{100 - w} {y} Q100 {y + 16} {100 + w} {y}", "none")


def face(name, body):
    svg(f"children/{name}.svg", W, H, C(100, 100, 94, DISC[name]) + body)


face("bear", C(48, 52, 22, "#a86b3c") + C(152, 52, 22, "#a86b3c") + C(100, 108, 62, "#a86b3c") +
     E(100, 128, 26, 20, "#e8c49a") + E(100, 118, 10, 7, O, None) + eyes(96) + smile(132, 12))
face("cat", PG([(50, 80), (58, 28), (92, 58)], "#f08c2e") + PG([(150, 80), (142, 28), (108, 58)], "#f08c2e") +
     C(100, 110, 60, "#f08c2e") + PG([(92, 118), (108, 118), (100, 128)], "#ff7aa8") + eyes(100, 24) +
     P("M44 118 L78 124 M44 136 L78 132 M156 118 L122 124 M156 136 L122 132", "none", sw=3) + smile(134, 10))
face("frog", C(66, 62, 26, "#4caf50") + C(134, 62, 26, "#4caf50") + E(100, 118, 70, 52, "#4caf50") +
     C(66, 60, 14, "#ffffff") + C(134, 60, 14, "#ffffff") + C(66, 62, 7, O, None) + C(134, 62, 7, O, None) +
     P("M62 128 Q100 160 138 128", "none") + C(100 - 14, 108, 3, O, None) + C(100 + 14, 108, 3, O, None))
face("owl", PG([(52, 60), (60, 30), (82, 52)], "#7b52c7") + PG([(148, 60), (140, 30), (118, 52)], "#7b52c7") +
     E(100, 112, 62, 66, "#7b52c7") + C(74, 94, 22, "#ffffff") + C(126, 94, 22, "#ffffff") +
     C(74, 96, 10, O, None) + C(126, 96, 10, O, None) + PG([(92, 116), (108, 116), (100, 134)], "#ffb020") +
     E(100, 152, 30, 16, "#a98be0", None))
face("rabbit", E(76, 48, 14, 36, "#ffffff") + E(124, 48, 14, 36, "#ffffff") + E(76, 50, 6, 24, "#ff9ec4", None) +
     E(124, 50, 6, 24, "#ff9ec4", None) + C(100, 118, 54, "#ffffff") + eyes(108, 22, 8) +
     E(100, 126, 8, 6, "#ff7aa8", None) + P("M100 132 L100 140 M88 146 Q100 152 112 146", "none", sw=4))
face("fish", PG([(150, 100), (184, 70), (184, 130)], "#2f8fd8") + E(96, 100, 64, 46, "#2f8fd8") +
     C(70, 92, 12, "#ffffff") + C(72, 92, 6, O, None) + P("M40 112 Q52 118 60 110", "none") +
     P("M100 56 Q116 40 132 62", "#2f8fd8") + P("M96 110 Q110 122 124 110", "none", sw=3))
