#!/usr/bin/env python3
"""Finishes the browser build's folder as an app that installs and plays offline.

    tools/web/finish_site.py SITE_DIR PAGE_DIR

Copies the web app manifest, draws the app's icons (a smiling orange shopping cart on the
game's sky blue, 192 and 512 pixels, PNG), and writes the service worker with a stamp of
this build's files, so that a browser which kept the last build sees a new worker and
fetches the new files. Standard library only.
"""
import hashlib
import os
import shutil
import struct
import sys
import zlib

SKY = (126, 200, 240)
ORANGE = (245, 155, 43)
DARK = (59, 63, 88)
WHITE = (255, 255, 255)


def inside_rounded_square(x, y, r):
    # Unit square with corners rounded by r (an icon a launcher may cut to a circle).
    cx = min(max(x, r), 1 - r)
    cy = min(max(y, r), 1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def colour_at(x, y):
    """The icon at a point of the unit square, y downwards; None outside."""
    if not inside_rounded_square(x, y, 0.18):
        return None
    # Wheels.
    for wx in (0.40, 0.70):
        d = (x - wx) ** 2 + (y - 0.78) ** 2
        if d <= 0.035 ** 2:
            return WHITE
        if d <= 0.075 ** 2:
            return DARK
    # The handle, up and left of the basket.
    if 0.16 <= x <= 0.30 and 0.24 <= y <= 0.30:
        return DARK
    # The basket: a trapezoid, wider at the top.
    if 0.30 <= y <= 0.66:
        t = (y - 0.30) / 0.36
        left, right = 0.24 + 0.08 * t, 0.86 - 0.06 * t
        if left <= x <= right:
            # A smile on the basket: eyes and a curve.
            for ex in (0.46, 0.64):
                if (x - ex) ** 2 + (y - 0.42) ** 2 <= 0.03 ** 2:
                    return DARK
            d = ((x - 0.55) ** 2 + (y - 0.44) ** 2) ** 0.5
            if 0.11 <= d <= 0.15 and y > 0.50:
                return DARK
            return ORANGE
    return SKY


def png(size):
    samples = 3
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size)
                    if c is not None:
                        acc[0] += c[0]; acc[1] += c[1]; acc[2] += c[2]; acc[3] += 255
            n = samples * samples
            covered = acc[3] // 255
            if covered:
                row += bytes([acc[0] // covered, acc[1] // covered, acc[2] // covered, acc[3] // n])
            else:
                row += bytes(4)
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main():
    site, page = sys.argv[1], sys.argv[2]
    shutil.copyfile(os.path.join(page, "manifest.webmanifest"), os.path.join(site, "manifest.webmanifest"))
    for size in (192, 512):
        path = os.path.join(site, "icon-%d.png" % size)
        if not os.path.exists(path) or os.path.getmtime(path) < os.path.getmtime(__file__):
            with open(path, "wb") as f:
                f.write(png(size))
    stamp = hashlib.sha256()
    for name in ("index.html", "minimart.js", "minimart.wasm", "minimart.data",
                 "minimart-more.js", "minimart-more.data", "manifest.webmanifest"):
        with open(os.path.join(site, name), "rb") as f:
            stamp.update(hashlib.sha256(f.read()).digest())
    with open(os.path.join(page, "sw.js")) as f:
        worker = f.read().replace("@BUILD@", stamp.hexdigest()[:16])
    with open(os.path.join(site, "sw.js"), "w") as f:
        f.write(worker)


if __name__ == "__main__":
    main()
