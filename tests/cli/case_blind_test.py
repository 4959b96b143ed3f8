#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""On a disk that folds letter case (FUSE exFAT), outputs whose names differ only
in case are one file: a page whose outputs fold together with an earlier page's
is refused before anything is written, as any other alias is, and a page named
in another case than its earlier outputs replaces them (the disk then spells
them as the new page does).
Usage: case_blind_test.py QUARVEL_CONVERT PAGE PARTS_LIST"""
import os
import shutil
import subprocess
import sys

from exfat_mount import ExfatMount


def main():
    convert, page, parts_list = (os.path.abspath(a) for a in sys.argv[1:4])
    failures = []
    with ExfatMount() as work:
        shutil.copy(page, os.path.join(work, "Set.htm"))
        shutil.copy(page, os.path.join(work, "set.xml"))
        run = subprocess.run([convert, "--parts-list", parts_list, "--author", "First", "Set.htm", "set.xml"],
                             cwd=work, capture_output=True, text=True)
        if run.returncode != 1 or "set.xml: its outputs are those of Set.htm in this run" not in run.stderr:
            failures.append(f"two pages folding together: status {run.returncode}, {run.stderr!r}")
        with open(os.path.join(work, "set.ldr"), "rb") as f:
            if b"First" not in f.read():
                failures.append("the refused page wrote its model")
        again = subprocess.run([convert, "--quiet", "--parts-list", parts_list, "--author", "Again", "SET.XML"],
                               cwd=work, capture_output=True, text=True)
        names = sorted(os.listdir(work))
        if again.returncode != 0 or names != ["SET.inv", "SET.ldr", "SET.txt", "Set.htm", "set.xml"]:
            failures.append(f"converting SET.XML: status {again.returncode}, {again.stderr!r}, folder {names}")
        # By the name the disk now lists: the kernel may still hold the old
        # file under the earlier spelling for a moment.
        with open(os.path.join(work, "SET.ldr"), "rb") as f:
            if b"Again" not in f.read():
                failures.append("SET.XML did not replace the model")
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


main()
