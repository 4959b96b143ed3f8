#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs FOLDER/NAME into the zip file OUTPUT, with every path under NAME/.
The same files give the same bytes: members in sorted order, all with one
time (SOURCE_DATE_EPOCH when set, else the newest file's) and fixed modes.
  tools/make-zip.py OUTPUT FOLDER NAME"""
import os
import sys
import time
import zipfile
from pathlib import Path

# A zip file's times start in 1980.
EARLIEST = 315532800


def main(arguments):
    if len(arguments) != 3:
        sys.exit(__doc__)
    output, top = Path(arguments[0]), Path(arguments[1]) / arguments[2]
    files = sorted(p for p in top.rglob("*") if p.is_file())
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    stamp = int(epoch) if epoch else max(int(p.stat().st_mtime) for p in files)
    date_time = time.gmtime(max(stamp, EARLIEST))[:6]
    with zipfile.ZipFile(output, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for path in files:
            member = zipfile.ZipInfo(path.relative_to(top.parent).as_posix(), date_time)
            member.external_attr = (0o100755 if os.access(path, os.X_OK) else 0o100644) << 16
            member.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(member, path.read_bytes())


if __name__ == "__main__":
    main(sys.argv[1:])
