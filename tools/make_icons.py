#!/usr/bin/env python3
"""Draws the programs' icons and the demo menu's icons as standard .ico files.

The pictures are simple shapes computed here, so the repository needs no drawing program and
every icon can be made again exactly: python3 tools/make_icons.py
"""
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def ico(images):
    """images: list of (size, pixels) with pixels[y][x] = (r, g, b, a), top row first."""
    header = struct.pack("<HHH", 0, 1, len(images))
    entries, blobs = b"", b""
    offset = 6 + 16 * len(images)
    for size, pixels in images:
        xor = b"".join(bytes((b, g, r, a)) for row in reversed(pixels) for (r, g, b, a) in row)
        stride = ((size + 31) // 32) * 4
        andmask = b""
        for row in reversed(pixels):
            bits = bytearray(stride)
            for x, (_, _, _, a) in enumerate(row):
                if a < 128:
                    bits[x // 8] |= 0x80 >> (x % 8)
            andmask += bytes(bits)
        bih = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(andmask), 0, 0, 0, 0)
        blob = bih + xor + andmask
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(blob), offset)
        blobs += blob
        offset += len(blob)
    return header + entries + blobs


def canvas(size):
    return [[(0, 0, 0, 0) for _ in range(size)] for _ in range(size)]


def rect(p, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(len(p), y1)):
        for x in range(max(0, x0), min(len(p), x1)):
            p[y][x] = colour + (255,)


def rounded(p, colour, border):
    n = len(p)
    r = max(2, n // 6)
    for y in range(n):
        for x in range(n):
            dx = max(r - x, x - (n - 1 - r), 0)
            dy = max(r - y, y - (n - 1 - r), 0)
            d2 = dx * dx + dy * dy
            if d2 <= r * r:
                p[y][x] = (border if d2 > (r - 1.2) ** 2 or x in (0, n - 1) or y in (0, n - 1) else colour) + (255,)


def menu_picture(size, background, accents):
    """A rounded panel with rows of a small coloured square and a white line: a menu of programs."""
    p = canvas(size)
    rounded(p, background, tuple(c // 2 for c in background))
    unit = size / 16
    for i, accent in enumerate(accents):
        top = round((3 + i * 4) * unit)
        rect(p, round(3 * unit), top, round(6 * unit), top + round(3 * unit), accent)
        rect(p, round(7 * unit), top + round(unit), round(13 * unit), top + round(2 * unit), (255, 255, 255))
    return p


def document(size, colour):
    p = canvas(size)
    u = size / 16
    rect(p, round(3 * u), round(1 * u), round(13 * u), round(15 * u), (90, 90, 90))
    rect(p, round(4 * u), round(2 * u), round(12 * u), round(14 * u), colour)
    for row in (5, 8, 11):
        rect(p, round(5 * u), round(row * u), round(11 * u), round(row * u) + max(1, round(u)), (90, 90, 90))
    return p


def folder(size):
    p = canvas(size)
    u = size / 16
    rect(p, round(1 * u), round(3 * u), round(7 * u), round(5 * u), (200, 150, 30))
    rect(p, round(1 * u), round(5 * u), round(15 * u), round(14 * u), (200, 150, 30))
    rect(p, round(2 * u), round(6 * u), round(14 * u), round(13 * u), (250, 205, 80))
    return p


def write(path, pictures):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(ico(pictures))


def both_sizes(draw):
    return [(32, draw(32)), (16, draw(16))]


ACCENTS = [(230, 60, 60), (60, 180, 75), (255, 200, 40)]
write("launcher/kvilon.ico", both_sizes(lambda n: menu_picture(n, (30, 90, 180), ACCENTS)))
write("configurator/kvilon_config.ico", both_sizes(lambda n: menu_picture(n, (120, 60, 150), ACCENTS)))
write("demo/menu/ico/стандарт.ico", [(16, document(16, (235, 235, 235)))])
write("demo/menu/ico/Блокнот.ico", [(16, document(16, (170, 215, 255)))])
write("demo/menu/ico/Папка Windows.ico", [(16, folder(16))])
