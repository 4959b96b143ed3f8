#!/usr/bin/env python3
"""Packs the committed PNG sizes of the icon into one Windows .ico (PNG
entries, read by Windows Vista and later); run after render-icons.sh and
commit the result, so that the cross build needs no image tools.
    tools/make-windows-icon.py OUTPUT.ico"""
import struct
import sys
from pathlib import Path

SIZES = [16, 24, 32, 48, 64, 256]
ICONS = Path(__file__).resolve().parent.parent / "data" / "icons" / "hicolor"

images = [(size, (ICONS / f"{size}x{size}" / "apps" / "org.quarvel.Converter.png").read_bytes()) for size in SIZES]
header = struct.pack("<HHH", 0, 1, len(images))
offset = len(header) + 16 * len(images)
entries, data = b"", b""
for size, png in images:
    # A width or height of 256 is written as 0.
    entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(png), offset + len(data))
    data += png
Path(sys.argv[1]).write_bytes(header + entries + data)
