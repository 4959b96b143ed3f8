#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the conversion benchmarks: bench/run.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
"$build/bin/quarvel_bench" --benchmark_min_time=1 "${@:2}"
