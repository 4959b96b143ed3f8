#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the PNG sizes of the icon theme from the scalable icon; run after
# editing the SVG and commit the PNGs and the Windows icon made from them (so
# that building needs no SVG renderer).
set -euo pipefail
tools=$(cd "$(dirname "$0")" && pwd)
cd "$tools/../data/icons/hicolor"
svg=scalable/apps/org.quarvel.Converter.svg
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$svg" -o "${size}x${size}/apps/org.quarvel.Converter.png"
done
python3 "$tools/make-windows-icon.py"
