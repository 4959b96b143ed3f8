#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quarvel.exe's start under Wine, until its main window is shown, against an
# empty Win32 window built the same way: RUNS alternating pairs, wall time,
# median of the per-pair ratios. Also the sizes of quarvel.exe as built and
# stripped. Usage: bench/windows-startup.sh [WIN_BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build-windows}" && pwd)
runs=${2:-11}
export QUARVEL_SMOKE_CHECK=1
strip_tool=x86_64-w64-mingw32-strip
stripped=$(mktemp)
trap 'rm -f "$stripped"' EXIT
"$strip_tool" -o "$stripped" "$build/bin/quarvel.exe"
echo "quarvel.exe: $(stat -c %s "$build/bin/quarvel.exe") bytes as built, $(stat -c %s "$stripped") stripped"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores, $runs pairs"
python3 "$here/paired.py" "$runs" "quarvel.exe shown vs empty window" \
  "$build/wine-run $build/bin/quarvel_empty_window.exe" "$build/wine-run $build/bin/quarvel.exe" wall
