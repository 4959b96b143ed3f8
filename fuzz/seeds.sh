#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a fuzz target's seeds into a folder, made from the example files and
# fuzz/seeds/TARGET/ as the target reads its input: fuzz/seeds.sh TARGET DIR
set -euo pipefail
target=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$here/..
mkdir -p "$out"

# The conversion targets take their options from the last four bytes, so a
# file given as it is would lose its end to them. Each file goes in once per
# trailer: one piece per row, all options on, chunked reading, earlier
# outputs, and failures early, midway and at the commit.
trailers=(
  '\x00\x00\x00\x00'
  '\x03\x11\x2a\x00'
  '\x4d\x5c\xff\x7f'
  '\xbf\x03\x07\x20'
)
with_trailers() {
  local file k
  for file in "$@"; do
    for k in "${!trailers[@]}"; do
      { cat "$file"; printf "${trailers[$k]}"; } >"$out/$(basename "$file").$k"
    done
  done
}

shopt -s nullglob
extra=("$here/seeds/$target/"*)
case $target in
  page) with_trailers "$root/examples/"*.htm "$root/examples/"*.xml "$root/tests/fixtures/interop/"*.htm "${extra[@]}" ;;
  xml_inventory) with_trailers "$root/examples/"*.xml "$root/examples/"*.bsx "${extra[@]}" ;;
  # The parts list target reads every byte as the list.
  parts_list) cp "$root/examples/parts.lst" "$out/examples.lst"
    cp "$root/tests/fixtures/interop/parts.lst" "$out/interop.lst"
    [ ${#extra[@]} = 0 ] || cp "${extra[@]}" "$out/" ;;
  # The CSV target reads every byte as the file.
  rebrickable_csv) cp "$root/tests/fixtures/rebrickable/"*.csv "$out/"
    [ ${#extra[@]} = 0 ] || cp "${extra[@]}" "$out/" ;;
  *) [ ${#extra[@]} = 0 ] || cp "${extra[@]}" "$out/" ;;
esac
