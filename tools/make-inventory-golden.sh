#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the golden outputs of the example set's BrickLink XML and BrickStore
# files (seed 2026, one piece per lot) with the converter of the given build.
# Run it only when an output format changes on purpose, and review the
# difference before committing.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
exe=$(cd "$build" && pwd)/bin/quarvel-convert
for input in bricklink.xml brickstore.bsx; do
  out=$root/tests/cli/golden/${input%.*}-one
  rm -rf "$out" && mkdir -p "$out"
  cp "$root/examples/9120-1-$input" "$root/examples/parts.lst" "$out/"
  (cd "$out" && "$exe" --quiet --seed 2026 --pieces one --parts-list parts.lst --author Golden \
     --favorites --favorites-file MLC_Favorites.txt "9120-1-$input")
  rm "$out/9120-1-$input" "$out/parts.lst"
done
echo "Golden outputs written to tests/cli/golden/"
