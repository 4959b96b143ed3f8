#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Large and hostile inputs through quarvel-convert, with time and peak memory
# of each run: bench/large_inputs.sh [BUILD_DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
convert="$build/bin/quarvel-convert"
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)"; exit 1; }

python3 - <<'PY'
import random
random.seed(1)
row = lambda q, p, c, d: f'<td>{q}</td><td><a href="/inv/parts/{p}">{p}</a></td><td>{c}</td><td>{d}</td>\n'
colors = ["Red", "Blue", "White", "Black", "LtBluishGray"]
with open("million-rows.htm", "w") as f:
    f.write("<html>\n<h2 id=\"settitle\">Million</h2>\n")
    for i in range(1_000_000):
        f.write(row(1 + i % 5, 3000 + i % 2000, colors[i % 5], "Brick"))
with open("long-line.htm", "wb") as f:
    f.write(b"<html>\n" + row(1, 3001, "Red", "x" * 100_000_000).encode() + b"\n")
with open("binary.htm", "wb") as f:
    f.write(b"<html>\n")
    for i in range(10_000):
        junk = bytes(random.randrange(256) for _ in range(40)).replace(b"\n", b"").replace(b"\x1a", b"")
        f.write(row(1, 3001, "Red", "").encode().replace(b"<td></td>\n", b"<td>" + junk + b"\0\x7f</td>\n"))
        f.write(bytes(random.randrange(256) for _ in range(60)).replace(b"\x1a", b"") + b"\n")
    f.write(b"<td>1</td>\x1a\r\n")
with open("limits.htm", "w") as f:
    f.write("<html>\n" + row(2147483647, 3001, "Red", "max") + row(0, 3001, "Red", "none")
            + row("$7FFFFFFF", 3001, "Red", "hex") + row(2147483647, 3001, "Red", "max"))
with open("long-descriptions.htm", "w") as f:
    f.write("<html>\n")
    for i in range(1000):
        f.write(row(1, 3001 + i, "Red", "d" * 10_000))
with open("60mb.xml", "w") as f:
    f.write('<?xml version="1.0"?>\n<INVENTORY>\n')
    lots = 0
    while f.tell() < 60 << 20:
        f.write(f"<ITEM><ITEMTYPE>P</ITEMTYPE><ITEMID>{3000 + lots % 2000}</ITEMID><COLOR>{1 + lots % 11}</COLOR>"
                f"<QTY>{1 + lots % 5}</QTY><REMARKS>lot {lots}</REMARKS></ITEM>\n")
        lots += 1
    f.write("</INVENTORY>\n")
with open("60mb-comment.xml", "w") as f:
    f.write("<!--" + "c" * (60 << 20) + "-->\n<INVENTORY><ITEM><ITEMID>3001</ITEMID><QTY>1</QTY></ITEM></INVENTORY>\n")
with open("24mb-attribute.xml", "w") as f:
    f.write('<INVENTORY a="' + "a" * (24 << 20) + '"><ITEM><ITEMID>3001</ITEMID><QTY>1</QTY></ITEM></INVENTORY>\n')
with open("63mb-field.htm", "w") as f:
    f.write("<html>\n" + row(1, 3001, "Red", "d" * (63 << 20)))
with open("million-parts.lst", "w") as f:
    for i in range(1_000_000):
        f.write(f"{i}.dat                   Part {i} with a description\n")
PY

run() {
  local name=$1; shift
  /usr/bin/time -v "$convert" --quiet --seed 1 "$@" 2> time.txt || true
  local wall rss
  wall=$(grep "Elapsed (wall clock)" time.txt | awk '{print $NF}')
  rss=$(grep "Maximum resident set size" time.txt | awk '{print $NF}')
  local error
  error=$(grep -v -E "^\s|Command exited" time.txt | head -1 || true)
  printf '%-22s %10s s %8d KB  %s\n' "$name" "$wall" "$rss" "$error"
}

echo "input                  wall time    peak RSS  error"
run "1,000,000 rows"        --parts-list million-parts.lst million-rows.htm
run "1,000,000 rows, more"  --parts-list million-parts.lst --pieces more million-rows.htm
run "1,000,000 missing"     million-rows.htm
run "100 MB line"           long-line.htm
run "binary bytes"          binary.htm
run "32-bit quantities"     limits.htm
run "10,000-char descr."    long-descriptions.htm
run "1,000,000-line list"   --parts-list million-parts.lst limits.htm
run "60 MB XML inventory"   --parts-list million-parts.lst 60mb.xml
run "60 MB XML comment"     60mb-comment.xml
run "24 MB XML attribute"   24mb-attribute.xml
run "63 MB field"           63mb-field.htm

echo
echo "checks:"
grep -a -E "^(TOTAL|DIFFERENT|MISSING)" million-rows.txt | tr -d '\r' | paste -sd' '
grep -a -E "^(TOTAL|DIFFERENT|MISSING)" limits.txt | tr -d '\r' | paste -sd' '
head -c 120 long-line.inv | tr -d '\r' | head -1 | cut -c1-80
wc -c < long-line.inv
