#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs the rendered PNG sizes of the icon into the Windows icon
data/icons/quarvel.ico (PNG-compressed entries, as Windows Vista and later
read them); render-icons.sh runs it after rendering."""
import pathlib
import struct

HICOLOR = pathlib.Path(__file__).resolve().parent.parent / "data" / "icons" / "hicolor"
SIZES = [16, 24, 32, 48, 64, 128, 256]


def main():
    images = [(size, (HICOLOR / f"{size}x{size}" / "apps" / "org.quarvel.Converter.png").read_bytes())
              for size in SIZES]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, data = b"", b""
    for size, png in images:
        side = 0 if size == 256 else size  # 0 stands for 256
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(png), offset + len(data))
        data += png
    (HICOLOR.parent / "quarvel.ico").write_bytes(header + entries + data)


if __name__ == "__main__":
    main()
