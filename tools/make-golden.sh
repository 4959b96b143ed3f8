#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the golden outputs of the example pages (both dialects, both pieces
# modes, seed 2026) with the converter of the given build. Run it only when an
# output format changes on purpose, and review the difference before committing.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
exe=$(cd "$build" && pwd)/bin/quarvel-convert
for dialect in mozilla explorer; do
  for pieces in one more; do
    out=$root/tests/cli/golden/$dialect-$pieces
    rm -rf "$out" && mkdir -p "$out"
    cp "$root/examples/9120-1-$dialect.htm" "$root/examples/parts.lst" "$out/"
    (cd "$out" && "$exe" --quiet --seed 2026 --pieces $pieces --parts-list parts.lst --author Golden \
       --favorites --favorites-file MLC_Favorites.txt "9120-1-$dialect.htm")
    rm "$out/9120-1-$dialect.htm" "$out/parts.lst"
  done
done
echo "Golden outputs written to tests/cli/golden/"
