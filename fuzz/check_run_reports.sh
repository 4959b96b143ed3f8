#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows that fuzz/run.sh fails and keeps the input for every kind of finding,
# and passes a clean run, on the planted_finding target:
# fuzz/check_run_reports.sh BUILD_DIR
set -uo pipefail
build=${1:-build-fuzz}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
errors=0

# planted fault | kept input's prefix | a line of its report
cases=(
  "crash|crash|deadly signal"
  "rule|crash|rule broken: kind != \"rule\""
  "leak|leak|LeakSanitizer: detected memory leaks"
  "timeout|timeout|libFuzzer: timeout"
  "oom|oom|libFuzzer: out-of-memory"
)
# Leaks are found, and a huge allocation caught before it is made, only by
# AddressSanitizer's allocator.
sanitizers=$(sed -n 's/^QUARVEL_FUZZ_SANITIZERS:[A-Z]*=//p' "$build/CMakeCache.txt")
for row in "${cases[@]}"; do
  IFS='|' read -r kind prefix text <<<"$row"
  if [[ $kind =~ ^(leak|oom)$ && $sanitizers != *address* ]]; then
    echo "planted $kind: skipped without AddressSanitizer"
    continue
  fi
  findings="$work/$kind"
  FUZZ_PLANTED=$kind FUZZ_FINDINGS=$findings "$here/run.sh" "$build" 30 planted_finding >"$work/$kind.out" 2>&1
  status=$?
  kept=("$findings"/planted_finding/"$prefix"-*)
  problem=
  if [ "$status" != 1 ]; then problem="exit status $status, not 1"
  elif [ ! -f "${kept[0]}" ]; then problem="no $prefix- input kept in $findings"
  elif ! grep -qF "failing input kept: ${kept[0]}" "$work/$kind.out"; then problem="the kept input's path is not printed"
  elif ! grep -qF "$text" "$work/$kind.out"; then problem="the report lacks \"$text\""
  fi
  if [ -n "$problem" ]; then
    echo "planted $kind: $problem"; cat "$work/$kind.out"; errors=1
  else
    echo "planted $kind: reported, input kept"
  fi
done

# Nothing planted: the run passes and keeps nothing.
FUZZ_FINDINGS="$work/clean" "$here/run.sh" "$build" 2 planted_finding >"$work/clean.out" 2>&1
status=$?
if [ "$status" != 0 ] || [ -e "$work/clean" ]; then
  echo "clean run: exit status $status or an input kept"; cat "$work/clean.out"; errors=1
else
  echo "clean run: passes"
fi
exit "$errors"
