#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on any name outside the scheme of CONTRIBUTING.md (clang-tidy's
# readability-identifier-naming over BUILD's compile database, the project's
# own sources only), on any tracked C/C++ source clang-format would change and
# on any include against its layout (tools/check-layering.py).
#   tools/check-naming.sh BUILD [JOBS]
set -euo pipefail
build=${1:?usage: tools/check-naming.sh BUILD [JOBS]}
jobs=${2:-$(nproc)}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: configure $build first" >&2; exit 2; }

git ls-files -z '*.h' '*.cpp' '*.c' | xargs -0 clang-format --dry-run -Werror
python3 tools/check-layering.py "$root"

# The files of the database that are this project's, not generated ones.
files=$(python3 - "$build/compile_commands.json" "$root" <<'PY'
import json, os, sys
root = sys.argv[2] + "/"
seen = set()
for entry in json.load(open(sys.argv[1])):
    f = os.path.join(entry["directory"], entry["file"])
    if f.startswith(root) and f[len(root):].split("/")[0] in ("src", "tests", "bench", "fuzz") and f not in seen:
        seen.add(f)
        print(f)
PY
)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# Naming findings are warnings, so clang-tidy fails only on a file it could
# not read, which must not pass as checked. GCC's own warning options in
# the database mean nothing to clang.
status=0
printf '%s\n' $files | xargs -P "$jobs" -n 4 clang-tidy -p "$build" --quiet \
  --extra-arg=-Wno-unknown-warning-option >"$out" 2>&1 || status=$?
if grep -q 'readability-identifier-naming' "$out"; then
  grep -A2 'readability-identifier-naming' "$out" | sort -u >&2
  echo "names outside the scheme: $(grep -c 'readability-identifier-naming' "$out")" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  grep 'error:' "$out" | sort -u >&2
  echo "clang-tidy could not read every file (exit status $status)" >&2
  exit 1
fi
echo "names, formatting and includes follow CONTRIBUTING.md ($(printf '%s\n' $files | wc -l) files checked)"
