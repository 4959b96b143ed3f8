#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Rebrickable database at full size, on a made-up download of the real
# one's row counts: the import's time and the database's size, then the time
# of a set lookup. Usage: bench/rebrickable.sh BUILD
set -eu
build=${1:?usage: bench/rebrickable.sh BUILD}
work=$build/bench-rebrickable
rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)  # XDG_DATA_HOME counts only when absolute
# Two cores, as the goal is set for.
two_cores=$(command -v taskset >/dev/null && echo "taskset -c 0,1" || true)
python3 "$(dirname "$0")/make_rebrickable_download.py" "$work/download"
echo "download: $(du -sh "$work/download" | cut -f1) gzipped"
XDG_DATA_HOME=$work/data $two_cores /usr/bin/time -f "import: %e s elapsed, %U s user, %M KB at most" \
  "$build/bin/quarvel-convert" --import-rebrickable "$work/download"
echo "database: $(du -h "$work/data/quarvel/rebrickable.sqlite3" | cut -f1)"
$two_cores "$build/bin/quarvel_set_lookup_bench" "$work/data/quarvel/rebrickable.sqlite3"
