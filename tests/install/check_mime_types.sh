#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry claims the inventory types and nothing a desktop takes for
# HTML or XML at large: with the shipped MIME types in a database of their
# own, an inventory reads as its own type, and a web page, a plain XML file
# and an example page as no type the entry lists.
# Usage: check_mime_types.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
rm -rf "$work" && mkdir -p "$work/share/mime/packages" "$work/files"
cp /usr/share/mime/packages/freedesktop.org.xml "$source_dir/data/mime/org.quarvel.Converter.xml" \
  "$work/share/mime/packages/"
update-mime-database "$work/share/mime" 2>"$work/update.log" || { cat "$work/update.log" >&2; exit 1; }
claimed=$(sed -n 's/^MimeType=//p' "$source_dir/data/org.quarvel.Converter.desktop")
type_of() { XDG_DATA_DIRS="$work/share" XDG_DATA_HOME="$work/none" gio info -a standard::content-type "$1" |
  sed -n 's/^ *standard::content-type: //p'; }
cp "$source_dir/examples/9120-1-bricklink.xml" "$work/files/inventory"
cp "$source_dir/examples/9120-1-brickstore.bsx" "$work/files/"
printf '<?xml version="1.0"?>\n<note>not an inventory</note>\n' > "$work/files/note.xml"
cp "$source_dir/examples/9120-1-mozilla.htm" "$work/files/"
status=0
expect() {
  local file=$1 wanted=$2 found
  found=$(type_of "$work/files/$file")
  if [ "$found" != "$wanted" ]; then echo "$file: $found, not $wanted" >&2; status=1; fi
  case ";$claimed" in
    *";$found;"*) [ "$3" = claimed ] || { echo "the menu entry claims $found ($file)" >&2; status=1; } ;;
    *) [ "$3" = free ] || { echo "the menu entry does not claim $found ($file)" >&2; status=1; } ;;
  esac
}
expect inventory application/x-bricklink-xml claimed
expect 9120-1-brickstore.bsx application/x-brickstore-xml claimed
expect note.xml application/xml free
expect 9120-1-mozilla.htm text/html free
[ $status = 0 ] && echo "The menu entry claims the inventory types only: $claimed"
exit $status
