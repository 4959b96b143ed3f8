#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The conversion measured against the machine's floor: each line pairs a run
# of quarvel-convert with a baseline, alternating RUNS times, and prints min
# and median of both and the median of the per-pair ratios (CPU time, user +
# sys, unless marked wall). Usage: bench/compare.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}
convert="$build/bin/quarvel-convert"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cc -O2 -o "$work/read_write_baseline" "$here/read_write_baseline.c"
cc -O2 -o "$work/getline_baseline" "$here/getline_baseline.c"
cc -O2 -o "$work/commit_baseline" "$here/commit_baseline.c"
python3 "$here/make_pages.py" "$work" 200
cp "$here/data/parts.lst" "$work/parts.lst"
cd "$work"
pair() { python3 "$here/paired.py" "$runs" "$@"; }
size() { stat -c %s "$1"; }

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores, $runs pairs per line"
for page in big-mozilla big-explorer; do
  for pieces in more one; do
    args="--seed 1 --parts-list parts.lst --pieces $pieces --favorites --favorites-file fav.txt $page.htm"
    "$convert" $args > /dev/null
    # The floor: read the same inputs, write as many bytes to four files.
    base="./read_write_baseline $page.htm parts.lst -- o.ldr $(size $page.ldr) o.inv $(size $page.inv) \
o.txt $(size $page.txt) o.fav $(size fav.txt)"
    pair "$page --pieces $pieces vs read+write" "$base" "$convert $args"
  done
done
args="--seed 1 --parts-list parts.lst --pieces more --favorites --favorites-file fav.txt big-mozilla.htm"
"$convert" $args > /dev/null
pair "big-mozilla --pieces more vs floor with the commit's steps" "./commit_baseline 4 big-mozilla.htm parts.lst -- \
o.ldr $(size big-mozilla.ldr) o.inv $(size big-mozilla.inv) o.txt $(size big-mozilla.txt) o.fav $(size fav.txt)" \
  "$convert $args"
# The same 2,000 lots as an XML inventory: the XML parser's cost over the page's.
xml_args="--seed 1 --parts-list parts.lst --pieces more --favorites --favorites-file fav.txt"
pair "2,000-lot XML vs the same page" "$convert $xml_args big-mozilla.htm" "$convert $xml_args big-bricklink.xml"
# The desktop program until its main window is shown, against an empty Qt
# window, both on a home of their own and on an X display (a virtual one
# when there is none), where the desktop's icon themes are looked in.
if [ -x "$build/bin/quarvel" ] && [ -x "$build/bin/quarvel_empty_window_qt" ]; then
  mkdir -p home
  display=()
  [ -z "${DISPLAY:-}" ] && command -v xvfb-run > /dev/null && display=(xvfb-run -a -s "-screen 0 1280x1024x24")
  HOME="$work/home" XDG_CONFIG_HOME="$work/home" QUARVEL_SMOKE_CHECK=1 "${display[@]}" \
    python3 "$here/paired.py" "$runs" "main window shown vs empty Qt window" "$build/bin/quarvel_empty_window_qt" \
    "$build/bin/quarvel"
fi
pair "small page (131 pieces) vs --version" "$convert --version" \
  "$convert --seed 1 --parts-list parts.lst --pieces more --favorites --favorites-file fav.txt small.htm"
# The load alone: a page without rows, less the program's start.
printf '<html>\n' > empty.htm
pair "parts list load+start vs getline+start" "./getline_baseline parts.lst" \
  "$convert --quiet --seed 1 --parts-list parts.lst empty.htm"
if [ -x "$build/bin/quarvel_parts_list_load" ]; then
  "$build/bin/quarvel_parts_list_load" parts.lst 41
fi
pages=$(ls batch/page-*.htm)
# A real library: the same parts list with a parts/ folder of one empty file
# for each of its lines beside it, against the floor reading the list and the
# pages, listing the folder once and writing each page's three outputs.
mkdir -p library/parts
cp parts.lst library/parts.lst
python3 - <<'PY'
with open("library/parts.lst", encoding="latin-1") as parts:
    for line in parts:
        if line.split():
            open("library/parts/" + line.split()[0], "w").close()
PY
# batch_floor PARTS_LIST FLOOR_COMMAND: the floor's command for the batch.
batch_floor() {
  local outputs="" page
  for page in $pages; do
    "$convert" --quiet --seed 3 --parts-list "$1" "$page" > /dev/null
    for ext in ldr inv txt; do outputs+=" ${page%.htm}.$ext $(size "${page%.htm}.$ext")"; done
  done
  echo "$2 $1 $pages --$outputs"
}
batch="--quiet --seed 3 $("$convert" --help | grep -q -- --jobs && echo --jobs 1)"
pair "200 pages, parts/ of $(ls library/parts | wc -l) files vs floor" \
  "$(batch_floor library/parts.lst "./read_write_baseline -d library/parts")" "$convert $batch --parts-list library/parts.lst $pages"
pair "200 pages, no parts/ folder vs floor" "$(batch_floor parts.lst ./read_write_baseline)" \
  "$convert $batch --parts-list parts.lst $pages"
# The same against a floor that puts each page's outputs in place with the
# commit's own steps: what is left over it is the converter's own work.
pair "200 pages vs floor with the commit's steps" "$(batch_floor parts.lst "./commit_baseline 3")" \
  "$convert $batch --parts-list parts.lst $pages"
if "$convert" --help | grep -q -- --jobs; then
  pair "200 pages --jobs $(nproc) vs --jobs 1" "$convert --quiet --jobs 1 --seed 3 --parts-list parts.lst $pages" \
    "$convert --quiet --jobs $(nproc) --seed 3 --parts-list parts.lst $pages" wall
  jobs="--jobs $(nproc)"
else
  jobs=""
fi

echo "peak RSS:"
rss() {
  local label=$1; shift
  /usr/bin/time -f "%M" -o rss.txt "$convert" --quiet --seed 1 --parts-list parts.lst "$@" 2> /dev/null || true
  printf '  %-40s %6d KB\n' "$label" "$(tail -1 rss.txt)"
}
rss "big-mozilla --pieces more --favorites" --pieces more --favorites --favorites-file fav.txt big-mozilla.htm
rss "big-explorer --pieces one" --pieces one big-explorer.htm
rss "200 pages, one at a time" $([ -n "$jobs" ] && echo --jobs 1) $pages
[ -n "$jobs" ] && rss "200 pages, $jobs" $jobs $pages
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
