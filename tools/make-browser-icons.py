#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the file browser's icons (drive, closed and open folder, file) as
PNGs at 16 and 32 pixels into src/ui/icons/, from shapes on a 16-unit grid;
run after changing a shape and commit the PNGs, which the window compiles in."""
import os
import struct
import zlib

# Each icon: (polygon on the 16 x 16 grid, RGBA fill), drawn in order.
OUTLINE_FOLDER = (160, 122, 30, 255)
ICONS = {
    "drive": [
        ([(1, 5), (15, 5), (15, 12), (1, 12)], (96, 96, 104, 255)),
        ([(2, 6), (14, 6), (14, 11), (2, 11)], (196, 198, 204, 255)),
        ([(11, 8), (13, 8), (13, 10), (11, 10)], (40, 170, 60, 255)),
    ],
    "folder-closed": [
        ([(1, 3), (6, 3), (7, 5), (15, 5), (15, 14), (1, 14)], OUTLINE_FOLDER),
        ([(2, 4), (5.5, 4), (6.5, 6), (14, 6), (14, 13), (2, 13)], (240, 200, 80, 255)),
    ],
    "folder-open": [
        ([(1, 3), (6, 3), (7, 5), (14, 5), (14, 14), (1, 14)], OUTLINE_FOLDER),
        ([(2, 4), (5.5, 4), (6.5, 6), (13, 6), (13, 13), (2, 13)], (214, 170, 60, 255)),
        ([(3.5, 8), (16, 8), (13.5, 14), (1, 14)], OUTLINE_FOLDER),
        ([(4.2, 9), (14.6, 9), (12.8, 13), (2.4, 13)], (250, 220, 110, 255)),
    ],
    "file": [
        ([(3, 1), (10, 1), (14, 5), (14, 15), (3, 15)], (110, 110, 120, 255)),
        ([(4, 2), (9.5, 2), (13, 5.5), (13, 14), (4, 14)], (255, 255, 255, 255)),
        ([(9.5, 2), (13, 5.5), (9.5, 5.5)], (190, 190, 200, 255)),
    ],
}


def inside(x, y, polygon):
    result = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def draw(shapes, size, samples=4):
    rows = []
    for py in range(size):
        row = bytearray([0])  # filter: none
        for px in range(size):
            total = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * 16 / size
                    y = (py + (sy + 0.5) / samples) * 16 / size
                    colour = (0, 0, 0, 0)
                    for polygon, fill in shapes:
                        if inside(x, y, polygon):
                            colour = fill
                    alpha = colour[3] / 255
                    for i in range(3):
                        total[i] += colour[i] * alpha
                    total[3] += alpha
            alpha = total[3] / samples**2
            rgb = [round(total[i] / total[3]) if total[3] else 0 for i in range(3)]
            row += bytes(rgb + [round(alpha * 255)])
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + \
        chunk(b"IEND", b"")


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "ui", "icons")
    for name, shapes in ICONS.items():
        for size in (16, 32):
            with open(os.path.join(folder, f"{name}-{size}.png"), "wb") as f:
                f.write(png(size, draw(shapes, size)))


main()
