#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each fuzz target for a bounded time, starting from its committed
# corpus, the kept failing inputs and the seeds of fuzz/seeds.sh:
# fuzz/run.sh BUILD_DIR SECONDS_PER_TARGET [TARGET...]
# A failing input (crash, broken rule, leak, timeout, out of memory) is kept
# in fuzz/findings/TARGET/ (FUZZ_FINDINGS overrides the folder) and the run
# exits 1; move it to fuzz/regressions/TARGET/ once fixed, so that every
# build replays it.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
shift $(( $# > 2 ? 2 : $# ))
targets=${*:-page parts_list settings xml_inventory rebrickable_csv}
here=$(cd "$(dirname "$0")" && pwd)
findings=${FUZZ_FINDINGS:-$here/findings}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# Prints what a failed target left and keeps its inputs; the sanitizer's or
# the rule's report starts at the first line that names the fault.
report_finding() {
  local target=$1 status=$2 log=$3 artifacts=$4
  echo "fuzz target ${target}_fuzzer failed (exit status $status)"
  mkdir -p "$findings/$target"
  local kept=0 input
  for input in "$artifacts"/*; do
    [ -f "$input" ] || continue
    cp "$input" "$findings/$target/"
    echo "failing input kept: $findings/$target/$(basename "$input")"
    kept=1
  done
  [ "$kept" = 1 ] || echo "no failing input was written"
  local start
  start=$(grep -n -m1 -E "rule broken|==[0-9]+==ERROR|runtime error|ERROR: libFuzzer|deadly signal" "$log" | cut -d: -f1 || true)
  echo "-- report --"
  sed -n "${start:-1},+24p" "$log"
  echo "--"
}

for target in $targets; do
  seeds="$work/$target"
  artifacts="$work/$target-findings"
  log="$work/$target.log"
  mkdir -p "$seeds" "$artifacts"
  cp "$here/corpus/$target/"* "$seeds/" 2>/dev/null || true
  cp "$here/regressions/$target/"* "$seeds/" 2>/dev/null || true
  "$here/seeds.sh" "$target" "$seeds"
  dict=()
  [ -f "$here/$target.dict" ] && dict=(-dict="$here/$target.dict")
  echo "== ${target}_fuzzer, ${seconds}s"
  status=0
  "$build/bin/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    "${dict[@]}" -print_final_stats=1 -artifact_prefix="$artifacts/" "$seeds" >"$log" 2>&1 || status=$?
  grep -E "DONE|stat::number_of_executed_units|stat::peak_rss|==[0-9]+==ERROR|rule broken|SUMMARY" "$log" || true
  # libFuzzer exits non-zero on every finding; an input it wrote counts even
  # if it did not.
  if [ "$status" != 0 ] || [ -n "$(ls -A "$artifacts")" ]; then
    report_finding "$target" "$status" "$log" "$artifacts"
    failed=1
  fi
done
exit "$failed"
