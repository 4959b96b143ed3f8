#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes SQLite's single-file source (sqlite3.c, sqlite3.h) from Debian's
# sqlite3 source package, unpacked by tools/fetch-debian-source.sh, with the
# build machine's tclsh: the Windows cross build compiles that one file.
#   tools/make-sqlite-amalgamation.sh SOURCE DEST
set -euo pipefail
source=$(cd "$1" && pwd)
dest=$2
[ -f "$dest/sqlite3.c" ] && [ -f "$dest/sqlite3.h" ] && exit 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && "$source/configure" --disable-tcl >configure.log 2>&1 && make sqlite3.c >make.log 2>&1) ||
  { cat "$work/configure.log" "$work/make.log" | tail -40; exit 1; }
mkdir -p "$dest"
cp "$work/sqlite3.c" "$work/sqlite3.h" "$dest/"
