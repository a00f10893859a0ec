#!/usr/bin/env python3
"""Writes the program's built-in pictures as raw pixel files.

logo.rgb       90 x 93, 8-bit RGB, rows top to bottom: a white snowflake on a
               blue disc with a darker rim, on a white ground.
busy_disc.rgba 76 x 76, 8-bit RGBA, rows top to bottom: an opaque white disc
               61 px across (columns and rows 8..68) on a transparent ground.
kelvarion-zx.ico (in resources/desktop/) the Windows program's icon: the logo's
               disc on a transparent ground at 16, 32, 48 and 256 px.

Run from anywhere; the files are written next to this script's parent folder,
in resources/pictures/. Only the standard library is used, so the output is
the same on every machine.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "pictures")

WHITE = (255, 255, 255)
RIM = (22, 64, 128)
FIELD = (58, 128, 204)
SNOW = (255, 255, 255)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def snowflake_segments(cx, cy):
    segments = []
    for arm in range(6):
        angle = math.pi / 2 + arm * math.pi / 3
        ux, uy = math.cos(angle), -math.sin(angle)
        tip = (cx + 30 * ux, cy + 30 * uy)
        segments.append(((cx, cy), tip))
        for along, branch in ((13.0, 9.0), (21.0, 6.0)):
            bx, by = cx + along * ux, cy + along * uy
            for side in (-1, 1):
                a = angle + side * math.pi / 4
                segments.append(((bx, by), (bx + branch * math.cos(a), by - branch * math.sin(a))))
    return segments


def logo_colour(x, y, segments, cx, cy):
    r = math.hypot(x - cx, y - cy)
    if r > 43.0:
        return WHITE
    if any(segment_distance(x, y, a[0], a[1], b[0], b[1]) <= 1.8 for a, b in segments):
        return SNOW
    return RIM if r > 38.5 else FIELD


def make_logo(width=90, height=93, samples=4):
    cx, cy = width / 2.0, height / 2.0
    segments = snowflake_segments(cx, cy)
    out = bytearray()
    for row in range(height):
        for col in range(width):
            acc = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = logo_colour(col + (sx + 0.5) / samples, row + (sy + 0.5) / samples, segments, cx, cy)
                    for i in range(3):
                        acc[i] += c[i]
            n = samples * samples
            out += bytes((acc[i] + n // 2) // n for i in range(3))
    return out


def make_busy_disc(size=76, first=8, last=68):
    centre = (first + last) / 2.0
    radius = (last - first + 1) / 2.0
    out = bytearray()
    for row in range(size):
        for col in range(size):
            inside = (col - centre) ** 2 + (row - centre) ** 2 <= radius * radius
            out += bytes((255, 255, 255, 255)) if inside else bytes((0, 0, 0, 0))
    return out


def make_icon_image(size, samples=4):
    """The logo's disc scaled to size x size, as straight-alpha RGBA rows, top first."""
    cx = cy = 45.0
    segments = snowflake_segments(cx, cy)
    scale = 88.0 / size
    out = bytearray()
    for row in range(size):
        for col in range(size):
            acc = [0, 0, 0]
            covered = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = cx - 44.0 + (col + (sx + 0.5) / samples) * scale
                    y = cy - 44.0 + (row + (sy + 0.5) / samples) * scale
                    if math.hypot(x - cx, y - cy) > 43.0:
                        continue
                    c = logo_colour(x, y, segments, cx, cy)
                    covered += 1
                    for i in range(3):
                        acc[i] += c[i]
            if covered:
                out += bytes((acc[i] + covered // 2) // covered for i in range(3))
                out.append((255 * covered + samples * samples // 2) // (samples * samples))
            else:
                out += bytes(4)
    return out


def png(size, rgba):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + bytes(rgba[r * size * 4:(r + 1) * size * 4]) for r in range(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def icon_bitmap(size, rgba):
    """An icon entry as a bottom-up 32-bit bitmap with its (empty) AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for row in reversed(range(size)):
        for col in range(size):
            r, g, b, a = rgba[(row * size + col) * 4:(row * size + col) * 4 + 4]
            pixels += bytes((b, g, r, a))
    mask = bytes(((size + 31) // 32) * 4 * size)
    return header + bytes(pixels) + mask


def make_icon(sizes=(16, 32, 48, 256)):
    images = []
    for size in sizes:
        rgba = make_icon_image(size)
        images.append(png(size, rgba) if size >= 256 else icon_bitmap(size, rgba))
    out = bytearray(struct.pack("<HHH", 0, 1, len(sizes)))
    offset = 6 + 16 * len(sizes)
    for size, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "logo.rgb"), "wb") as f:
        f.write(make_logo())
    with open(os.path.join(OUT, "busy_disc.rgba"), "wb") as f:
        f.write(make_busy_disc())
    with open(os.path.join(os.path.dirname(HERE), "desktop", "kelvarion-zx.ico"), "wb") as f:
        f.write(make_icon())


if __name__ == "__main__":
    main()
