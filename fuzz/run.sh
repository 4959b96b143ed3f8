#!/usr/bin/env bash
# Runs each fuzz target for a bounded time, starting from its committed
# corpus, the kept failing inputs and the example files:
# fuzz/run.sh BUILD_DIR SECONDS_PER_TARGET [TARGET...]
# New failing inputs are copied to fuzz/findings/; move them to
# fuzz/regressions/TARGET/ once fixed, so that every build replays them.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
shift $(( $# > 2 ? 2 : $# ))
targets=${*:-page parts_list settings xml_inventory}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in $targets; do
  mkdir -p "$work/$target"
  cp "$here/corpus/$target/"* "$work/$target/" 2>/dev/null || true
  cp "$here/regressions/$target/"* "$work/$target/" 2>/dev/null || true
  case $target in
    page) cp "$here/../examples/"*.htm "$here/../examples/"*.xml "$here/../tests/fixtures/interop/"*.htm "$work/$target/" ;;
    parts_list) cp "$here/../examples/parts.lst" "$work/$target/examples.lst" ;;
    xml_inventory) cp "$here/../examples/"*.xml "$here/../examples/"*.bsx "$work/$target/" ;;
  esac
  echo "== ${target}_fuzzer, ${seconds}s"
  "$build/bin/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -dict="$here/$target.dict" -print_final_stats=1 -artifact_prefix="$work/" "$work/$target" 2>&1 |
    grep -E "DONE|stat::number_of_executed_units|stat::peak_rss|==[0-9]+==ERROR|rule broken|SUMMARY" || true
  if ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* >/dev/null 2>&1; then
    echo "fuzz target ${target}_fuzzer found a failing input:"; ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* 2>/dev/null
    mkdir -p "$here/findings" && cp "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* "$here/findings/" 2>/dev/null || true
    exit 1
  fi
done
