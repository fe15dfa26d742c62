#!/usr/bin/env python3
"""Draws the icons of quillmere2 as PNG files beside this script.

Each icon is a list of filled shapes on a 16-unit square (14 for the help buttons),
rendered with 4 x 4 samples per pixel so the edges stay smooth at every size.
Only the standard library is used: run it again after changing a shape.
"""

import math
import os
import struct
import zlib

SAMPLES = 4


def rect(x0, y0, x1, y1, colour, radius=0.0):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside, colour


def circle(cx, cy, r, colour):
    return (lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r), colour


def arc(cx, cy, r0, r1, start_deg, end_deg, colour):
    """A ring piece, angles counter-clockwise from the right with y pointing up."""
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if not r0 <= d <= r1:
            return False
        a = math.degrees(math.atan2(cy - y, x - cx))
        return (a - start_deg) % 360 <= (end_deg - start_deg) % 360
    return inside, colour


def polygon(points, colour):
    def inside(x, y):
        crossings = 0
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                crossings += 1
        return crossings % 2 == 1
    return inside, colour


def rotated_rect(cx, cy, length, width, degrees, colour, part=(0.0, 1.0)):
    """A rectangle along an axis through (cx, cy); `part` keeps a slice of its length."""
    a = math.radians(degrees)
    ux, uy = math.cos(a), -math.sin(a)
    vx, vy = -uy, ux
    s0, s1 = (part[0] - 0.5) * length, (part[1] - 0.5) * length
    w = width / 2
    points = [(cx + ux * s + vx * t, cy + uy * s + vy * t)
              for s, t in ((s0, -w), (s1, -w), (s1, w), (s0, w))]
    return polygon(points, colour)


DARK = (40, 60, 90)
BLUE = (45, 110, 200)
WHITE = (255, 255, 255)


def app_icon():
    shapes = [rect(2, 0.5, 14, 15.5, DARK, 1.5), rect(3, 1.5, 13, 14.5, WHITE, 0.8)]
    rows = [(3.0, (240, 200, 0)), (6.3, (70, 180, 70)), (9.6, (60, 140, 230)), (12.9, (230, 80, 90))]
    for i, (y, colour) in enumerate(rows):
        split = 6.5 + (i % 2) * 2
        shapes.append(rect(4.2, y - 0.7, split - 0.6, y + 0.7, (130, 140, 150)))
        shapes.append(rect(split, y - 0.9, 11.8, y + 0.9, colour, 0.3))
    return shapes


def options_icon():
    shapes = []
    for y, knob in ((3.5, 5.0), (8.0, 11.0), (12.5, 7.0)):
        shapes.append(rect(1.5, y - 0.6, 14.5, y + 0.6, DARK, 0.5))
        shapes.append(circle(knob, y, 2.2, DARK))
        shapes.append(circle(knob, y, 1.4, BLUE))
    return shapes


def process_icon():
    return [circle(8, 8, 7.5, (30, 120, 45)), circle(8, 8, 6.6, (60, 175, 75)),
            polygon([(6, 4.2), (12, 8), (6, 11.8)], WHITE)]


def clear_icon():
    return [rotated_rect(8, 8, 14.5, 7.5, 45, DARK),
            rotated_rect(8, 8, 13, 6, 45, (235, 110, 130), (0.45, 1.0)),
            rotated_rect(8, 8, 13, 6, 45, (225, 230, 240), (0.0, 0.45)),
            rect(1, 14.6, 15, 15.4, (150, 150, 160))]


def info_icon():
    return [circle(8, 8, 7.5, (25, 75, 150)), circle(8, 8, 6.6, BLUE),
            circle(8, 4.6, 1.3, WHITE), rect(6.9, 6.8, 9.1, 12.4, WHITE, 0.4)]


def list_icon():
    shapes = []
    for y, length in ((3.5, 13.5), (8.0, 10.5), (12.5, 7.5)):
        shapes.append(rect(1.0, y - 1.6, 3.6, y + 1.6, DARK, 0.5))
        shapes.append(rect(5.0, y - 1.6, 5.0 + length - 4, y + 1.6, BLUE, 0.6))
    return shapes


def help_icon(edge, fill):
    return [circle(7, 7, 7, edge), circle(7, 7, 6.1, fill),
            arc(7, 5.2, 1.4, 3.0, -50, 165, WHITE),
            rect(6.2, 7.0, 7.8, 9.2, WHITE),
            polygon([(6.2, 7.6), (8.2, 6.4), (9.3, 7.6), (7.8, 8.4)], WHITE),
            circle(7, 11, 1.1, WHITE)]


def render(shapes, units, pixels):
    scale = units / pixels
    rows = []
    for py in range(pixels):
        row = bytearray()
        for px in range(pixels):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) * scale
                    y = (py + (sy + 0.5) / SAMPLES) * scale
                    colour = None
                    for inside, c in shapes:
                        if inside(x, y):
                            colour = c
                    if colour:
                        r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1
            n = SAMPLES * SAMPLES
            if a:
                row += bytes((round(r / a), round(g / a), round(b / a), round(255 * a / n)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def write_png(path, rows):
    size = len(rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


ICONS = [
    ("icon_a_app", app_icon(), 16, (16, 32, 48, 64, 128)),
    ("icon_options", options_icon(), 16, (16,)),
    ("icon_process", process_icon(), 16, (16,)),
    ("icon_clear", clear_icon(), 16, (16,)),
    ("icon_info", info_icon(), 16, (16,)),
    ("icon_list", list_icon(), 16, (16,)),
    ("icon_help", help_icon((25, 75, 150), BLUE), 14, (14,)),
    ("icon_help2", help_icon((190, 95, 10), (245, 150, 40)), 14, (14,)),
]

if __name__ == "__main__":
    folder = os.path.dirname(os.path.abspath(__file__))
    for name, shapes, units, sizes in ICONS:
        for pixels in sizes:
            suffix = "" if pixels == sizes[0] else f"_{pixels}"
            write_png(os.path.join(folder, f"{name}{suffix}.png"), render(shapes, units, pixels))
