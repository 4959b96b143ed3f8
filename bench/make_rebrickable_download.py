#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a made-up Rebrickable download of the real one's size into FOLDER:
the ten files, gzipped, with Rebrickable's headers and about its row counts
(25k sets, 40k inventories, 1.3M inventory parts, 60k parts, 270 colours,
30k part relationships, 90k elements). The same bytes on every run.
Usage: bench/make_rebrickable_download.py FOLDER"""
import gzip
import random
import sys
from pathlib import Path

SETS, FIGS, PARTS, COLORS = 25_000, 15_000, 60_000, 270
INVENTORY_PARTS, RELATIONSHIPS, ELEMENTS = 1_300_000, 30_000, 90_000


def write(folder, name, header, rows):
    # mtime 0: the same bytes on every run.
    with open(folder / f"{name}.csv.gz", "wb") as raw, gzip.GzipFile(fileobj=raw, mode="wb", mtime=0) as out:
        out.write((header + "\n").encode())
        out.write("".join(row + "\n" for row in rows).encode())


def main(arguments):
    if len(arguments) != 1:
        sys.exit(__doc__)
    folder = Path(arguments[0])
    folder.mkdir(parents=True, exist_ok=True)
    rng = random.Random(2026)
    set_numbers = [f"{10000 + i}-{1 + i % 3}" for i in range(SETS)]
    fig_numbers = [f"fig-{i:06d}" for i in range(1, FIGS + 1)]
    part_numbers = [f"{3000 + i}" if i % 4 else f"{3000 + i // 4}pr{i:04d}" for i in range(PARTS)]
    write(folder, "colors", "id,name,rgb,is_trans",
          (f"{i},Colour {i},{rng.randrange(1 << 24):06X},{'t' if i % 9 == 0 else 'f'}" for i in range(-1, COLORS - 1)))
    write(folder, "sets", "set_num,name,year,theme_id,num_parts,img_url",
          (f'{n},"Set {n}, a made-up one",{1950 + i % 75},{i % 700},{i % 900},https://cdn.example/{n}.jpg'
           for i, n in enumerate(set_numbers)))
    write(folder, "minifigs", "fig_num,name,num_parts,img_url",
          (f"{n},Minifigure {n},4,https://cdn.example/{n}.jpg" for n in fig_numbers))
    owners = set_numbers + fig_numbers  # one inventory each: 40k
    write(folder, "inventories", "id,version,set_num", (f"{i + 1},1,{n}" for i, n in enumerate(owners)))
    def inventory_parts():
        for _ in range(INVENTORY_PARTS):
            yield (f"{rng.randrange(1, len(owners) + 1)},{rng.choice(part_numbers)},{rng.randrange(-1, COLORS - 1)},"
                   f"{rng.randrange(1, 9)},{'t' if rng.random() < 0.05 else 'f'},https://cdn.example/p.jpg")
    write(folder, "inventory_parts", "inventory_id,part_num,color_id,quantity,is_spare,img_url", inventory_parts())
    write(folder, "inventory_minifigs", "inventory_id,fig_num,quantity",
          (f"{rng.randrange(1, SETS + 1)},{rng.choice(fig_numbers)},{rng.randrange(1, 3)}" for _ in range(20_000)))
    write(folder, "inventory_sets", "inventory_id,set_num,quantity",
          (f"{rng.randrange(1, SETS + 1)},{rng.choice(set_numbers)},1" for _ in range(3_000)))
    write(folder, "parts", "part_num,name,part_cat_id,part_material",
          (f'{n},"Part {n}, made up",{i % 70},Plastic' for i, n in enumerate(part_numbers)))
    write(folder, "part_relationships", "rel_type,child_part_num,parent_part_num",
          (f"{rng.choice('PMBAT')},{rng.choice(part_numbers)},{rng.choice(part_numbers)}" for _ in range(RELATIONSHIPS)))
    write(folder, "elements", "element_id,part_num,color_id,design_id",
          (f"{6000000 + i},{rng.choice(part_numbers)},{rng.randrange(COLORS - 1)},{3000 + i % 5000}"
           for i in range(ELEMENTS)))


if __name__ == "__main__":
    main(sys.argv[1:])
