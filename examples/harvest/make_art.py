#!/usr/bin/env python3
"""Draws the game's art into res/ as small RGBA PNG files.

The PNGs are committed; run this again only to change them:
    python3 make_art.py
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(name, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a); y counts from the top."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(bytes(max(0, min(255, int(c))) for c in pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
           chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))
    with open(os.path.join(HERE, "res", name), "wb") as f:
        f.write(png)


CLEAR = (0, 0, 0, 0)


def rounded(width, height, radius, fill, edge):
    """A rounded rectangle with a one-pixel darker edge."""
    def pixel(x, y):
        cx = min(max(x, radius), width - 1 - radius)
        cy = min(max(y, radius), height - 1 - radius)
        d = math.hypot(x - cx, y - cy)
        if d > radius:
            return CLEAR
        shade = 1.0 - 0.25 * y / height
        colour = edge if d > radius - 1.5 or x in (0, width - 1) or y in (0, height - 1) else fill
        return (colour[0] * shade, colour[1] * shade, colour[2] * shade, 255)
    return pixel


def marrow(x, y):
    # An upright ellipse, striped along its length, with a stalk on top.
    w, h = 28, 48
    if 11 <= x <= 16 and y < 6:
        return (110, 80, 40, 255)
    nx, ny = (x - w / 2 + 0.5) / (w / 2), (y - 27) / 21
    if nx * nx + ny * ny > 1:
        return CLEAR
    stripe = 40 if int((nx + 1) * 3.5) % 2 else 0
    light = 1.0 - 0.3 * max(0.0, nx)
    return ((70 + stripe) * light, (150 + stripe) * light, (50 + stripe / 2) * light, 255)


def basket(x, y):
    # A trapezoid of woven rows, wider at the top.
    w, h = 96, 40
    inset = y * 10 // h
    if x < inset or x >= w - inset:
        return CLEAR
    weave = ((x // 8) + (y // 6)) % 2
    base = (150, 100, 50) if weave else (125, 82, 40)
    if y < 4:
        base = (95, 60, 30)
    return base + (255,)


def spark(x, y):
    d = math.hypot(x - 7.5, y - 7.5) / 8
    a = max(0.0, 1.0 - d) ** 1.5 * 255
    return (255, 240, 160, a)


def leaf(x, y):
    # A pale leaf, pointed at both ends, with a darker midrib: particles tint
    # it with their own colour, so it is drawn near white.
    u, v = (x - 7.5) / 7.5, (y - 7.5) / 7.5
    along, across = (u + v) / 1.414, (u - v) / 1.414  # the leaf lies diagonally
    half_width = 0.45 * (1 - along * along)
    if abs(along) > 1 or abs(across) > half_width:
        return CLEAR
    shade = 200 if abs(across) < 0.06 else 255 - 40 * abs(across) / max(half_width, 0.01)
    return (shade, shade, shade, 255)


def ripe_marrow(x, y):
    # The ripe one is golden: the marrow's shape in warmer colours.
    r, g, b, a = marrow(x, y)
    return (r * 1.6 + 60, g * 1.1 + 20, b * 0.6, a) if a and y >= 6 else (r, g, b, a)


def sheet(*frames):
    """Frames (left, drawing) side by side in one image, as a packer would."""
    def pixel(x, y):
        for left, width, height, draw in frames:
            if left <= x < left + width and y < height:
                return draw(x - left, y)
        return CLEAR
    return pixel


def digit(x, y):
    # "0" (a ring, 20 wide) and "1" (a bar, 12 wide) side by side.
    if x < 20:
        d = math.hypot((x - 9.5) / 9, (y - 15.5) / 15)
        return (255, 255, 255, 255) if 0.6 < d <= 1 else CLEAR
    if x < 32:
        return (255, 255, 255, 255) if 23 <= x <= 28 and y >= 2 else CLEAR
    return CLEAR


def bar(colour):
    def pixel(x, y):
        shade = 1.0 - 0.3 * abs(y - 8.5) / 9
        return (colour[0] * shade, colour[1] * shade, colour[2] * shade, 255)
    return pixel


def main():
    os.makedirs(os.path.join(HERE, "res"), exist_ok=True)
    write_png("marrow.png", 28, 48, marrow)
    write_png("basket.png", 96, 40, basket)
    write_png("spark.png", 16, 16, spark)
    write_png("button.png", 200, 56, rounded(200, 56, 14, (230, 170, 60), (140, 90, 20)))
    write_png("button_down.png", 200, 56, rounded(200, 56, 14, (190, 130, 40), (120, 70, 10)))
    write_png("bar.png", 300, 18, bar((120, 200, 90)))
    write_png("bar_back.png", 300, 18, bar((60, 50, 40)))
    # For the guide's sprite sheet and bitmap font, which name these images.
    write_png("crops.png", 64, 48, sheet((0, 28, 48, marrow), (28, 28, 48, ripe_marrow)))
    write_png("digits.png", 64, 32, digit)
    # For the guide's particle property list, res/particles/leaves.plist.
    os.makedirs(os.path.join(HERE, "res", "particles"), exist_ok=True)
    write_png("particles/leaf.png", 16, 16, leaf)


if __name__ == "__main__":
    main()
