import math, os

O = '#3a2a1a'
SW = [5.0]
import os
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'art')


def f(v):
    if isinstance(v, float):
        s = ('%.2f' % v).rstrip('0').rstrip('.')
        return s if s not in ('-0', '') else '0'
    return str(v)


def st(fill, stroke, sw, extra=''):
    a = f'fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{f(sw if sw is not None else SW[0])}" stroke-linejoin="round" stroke-linecap="round"'
    return a + extra


def R(x, y, w, h, fill, rx=0, stroke=O, sw=None, extra=''):
    r = f' rx="{f(rx)}" ry="{f(rx)}"' if rx else ''
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} {st(fill, stroke, sw, extra)}/>'


def C(cx, cy, r, fill, stroke=O, sw=None, extra=''):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {st(fill, stroke, sw, extra)}/>'


def E(cx, cy, rx, ry, fill, stroke=O, sw=None, extra=''):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {st(fill, stroke, sw, extra)}/>'


def P(d, fill, stroke=O, sw=None, extra=''):
    return f'<path d="{d}" {st(fill, stroke, sw, extra)}/>'


def PG(pts, fill, stroke=O, sw=None, extra=''):
    s = ' '.join(f'{f(float(x))},{f(float(y))}' for x, y in pts)
    return f'<polygon points="{s}" {st(fill, stroke, sw, extra)}/>'


def L(x1, y1, x2, y2, stroke=O, sw=None, extra=''):
    return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{stroke}" '
            f'stroke-width="{f(sw if sw is not None else SW[0])}" stroke-linecap="round"{extra}/>')


def G(body, x=0, y=0, s=1, rot=0, extra=''):
    t = f'translate({f(x)} {f(y)})'
    if rot:
        t += f' rotate({f(rot)})'
    if s != 1:
        t += f' scale({f(s)})'
    return f'<g transform="{t}"{extra}>' + ''.join(body if isinstance(body, list) else [body]) + '</g>'


def lin(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def rad(id_, stops, cx=0.5, cy=0.5, r=0.5):
    s = ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_d(cx, cy, s):
    # heart of width ~2s, height ~1.9s centred on (cx, cy)
    def p(x, y):
        return f'{f(cx + x * s)} {f(cy + y * s)}'
    return (f'M {p(0, 0.95)} C {p(-0.4, 0.6)} {p(-1, 0.2)} {p(-1, -0.35)} '
            f'C {p(-1, -0.85)} {p(-0.35, -1.05)} {p(0, -0.6)} '
            f'C {p(0.35, -1.05)} {p(1, -0.85)} {p(1, -0.35)} '
            f'C {p(1, 0.2)} {p(0.4, 0.6)} {p(0, 0.95)} Z')


def svg(path, w, h, body, defs='', scale=1):
    """`scale` enlarges the document (its width and height, so the picture's size in the world)
    and keeps the drawing's own coordinates (the viewBox)."""
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    d = f'<defs>{defs}</defs>\n' if defs else ''
    txt = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w * scale)}" height="{f(h * scale)}" viewBox="0 0 {w} {h}">\n'
           + d + '\n'.join(body if isinstance(body, list) else [body]) + '\n</svg>\n')
    txt = txt.replace(' stroke-opacity=', ' opacity=')
    with open(full, 'w') as fh:
        fh.write(txt)
    return full
