#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the benchmark inputs into a folder: the 2,000-row / 12,000-piece page
in both dialects and as a BrickLink XML inventory of the same lots, and a batch
of small pages. Usage: make_pages.py DIR [BATCH]"""
import os
import sys

COLORS = ["Red", "Blue", "White", "Black", "Yellow", "LtBluishGray", "TrLtBlue", "Tan"]
BRICKLINK_COLORS = [5, 7, 1, 11, 3, 86, 15, 2]  # the same colours by BrickLink id


def lot(i):
    quantity = str(1 + i % 11)  # 1..11, mean 6
    part = ("x" if i % 10 == 9 else "") + str(3000 + i % 900)  # every tenth is missing
    return quantity, part, i % 8, f"Brick 1 x {i % 16}"


def bricklink_xml(lots):
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n<INVENTORY>\n']
    for i in range(lots):
        quantity, part, color, _ = lot(i)
        out.append(f"  <ITEM>\n    <ITEMTYPE>P</ITEMTYPE>\n    <ITEMID>{part}</ITEMID>\n"
                   f"    <COLOR>{BRICKLINK_COLORS[color]}</COLOR>\n    <QTY>{quantity}</QTY>\n  </ITEM>\n")
    out.append("</INVENTORY>\n")
    return "".join(out)


def page(rows, explorer, title="Benchmark Set", offset=0):
    out = []
    if explorer:
        out.append('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">\r\n')
        out.append(f"<H2 id=settitle>{title}</H2>\r\n")
    else:
        out.append("<html><head><title>Inventory</title></head>\n")
        out.append(f'<h2 id="settitle">{title}</h2>\n')
    for i in range(offset, offset + rows):
        quantity, part, color, description = lot(i)
        color = COLORS[color]
        if explorer:
            out.append(f'<TR bgColor=#eeeeee>\r\n  <TD>{quantity}</TD>\r\n  <TD><A href="/inv/parts/{part}">'
                       f"{part}</A></TD>\r\n  <TD>{color}</TD>\r\n  <TD>{description}</TD>\r\n</TR>\r\n")
        else:
            out.append(f'<tr>\n<td>{quantity}</td><td><a href="/inv/parts/{part}">{part}</a></td><td>'
                       f"{color}</td><td>{description}</td>\n</tr>\n")
    return "".join(out)


def main():
    folder = sys.argv[1]
    batch = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    os.makedirs(os.path.join(folder, "batch"), exist_ok=True)
    for name, explorer in (("big-mozilla.htm", False), ("big-explorer.htm", True)):
        with open(os.path.join(folder, name), "w", newline="") as f:
            f.write(page(2000, explorer))
    with open(os.path.join(folder, "big-bricklink.xml"), "w", newline="") as f:
        f.write(bricklink_xml(2000))
    # 22 rows, 131 pieces: about the size of a small set.
    with open(os.path.join(folder, "small.htm"), "w", newline="") as f:
        f.write(page(22, False, "Small Set"))
    for n in range(batch):
        with open(os.path.join(folder, "batch", f"page-{n:03}.htm"), "w", newline="") as f:
            f.write(page(100, n % 2 == 1, f"Batch Set {n}", offset=n * 7))


main()
