#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Converts the sampler page with quarvel-convert and has LeoCAD render the
# model with the small part library of the test fixtures:
# tools/render-example.sh [BUILD_DIR] [OUTPUT.png]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
out=$(realpath -m "${2:-$here/docs/model.png}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/tests/fixtures/interop/9001-1-sampler.htm" "$work/sampler.htm"
"$build/bin/quarvel-convert" --parts-list "$here/tests/fixtures/interop/parts.lst" --pieces more \
  --x increment:90 --y increment:0 --z random:300 --seed 3 "$work/sampler.htm"
(cd "$work" && xvfb-run -a leocad -l "$here/tests/fixtures/ldraw-mini" -i picture.png -w 800 -h 400 \
  --camera-angles 35 60 sampler.ldr >/dev/null 2>&1)
mkdir -p "$(dirname "$out")"
cp "$work/picture.png" "$out"
echo "rendered $out"
