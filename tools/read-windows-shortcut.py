#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints one string field of a Windows shortcut (.lnk) as the installer wrote it, empty when
# the shortcut has none, so that the install check reads the shortcut itself.
#   tools/read-windows-shortcut.py working-dir|arguments FILE.lnk
import struct
import sys

HEADER_SIZE = 0x4C
HAS_ID_LIST, HAS_LINK_INFO, IS_UNICODE = 0x1, 0x2, 0x80
# The string fields follow the header, the item list and the link info, in this order, each
# present when its flag is set.
STRING_FIELDS = (("name", 0x4), ("relative-path", 0x8), ("working-dir", 0x10), ("arguments", 0x20),
                 ("icon", 0x40))


def read_fields(data):
    if len(data) < HEADER_SIZE or struct.unpack_from("<I", data, 0)[0] != HEADER_SIZE:
        raise ValueError("not a shortcut")
    flags = struct.unpack_from("<I", data, 20)[0]
    at = HEADER_SIZE
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if flags & HAS_LINK_INFO:
        at += struct.unpack_from("<I", data, at)[0]
    width = 2 if flags & IS_UNICODE else 1
    fields = {}
    for name, flag in STRING_FIELDS:
        if not flags & flag:
            continue
        count = struct.unpack_from("<H", data, at)[0]
        raw = data[at + 2:at + 2 + count * width]
        if len(raw) != count * width:
            raise ValueError("the shortcut ends inside its " + name)
        # Wine counts a terminating NUL that Windows leaves out.
        fields[name] = raw.decode("utf-16-le" if width == 2 else "cp1252").rstrip("\0")
        at += 2 + count * width
    return fields


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("working-dir", "arguments"):
        sys.exit("usage: read-windows-shortcut.py working-dir|arguments FILE.lnk")
    with open(sys.argv[2], "rb") as shortcut:
        fields = read_fields(shortcut.read())
    print(fields.get(sys.argv[1], ""))


if __name__ == "__main__":
    main()
