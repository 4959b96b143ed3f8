#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Windows installer silently under Wine in a fresh prefix,
# converts an example page with the installed quarvel-convert.exe and
# compares the outputs with the golden files, starts the installed
# quarvel.exe until its main window is up (when the build has one),
# uninstalls silently and checks that nothing is left. Wine's exit codes say
# little (an installer may end 0 having installed nothing), so every step is
# judged by the files it leaves.
#   tools/check-windows-installer.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
installer=$(ls "$build"/quarvel-setup-*.exe)
stage=$(ls -d "$build"/dist/quarvel-*/)

export WINEPREFIX="$build/installer-prefix"
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$WINEPREFIX"
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work" "$WINEPREFIX"' EXIT

fail() {
  echo "check-windows-installer: $*" >&2
  exit 1
}

wineboot --init >/dev/null 2>&1
wineserver -w
program_files="$WINEPREFIX/drive_c/Program Files"
target="$program_files/Quarvel Converter"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quarvel Converter"
before=$(cd "$program_files" && find . | sort)

# Install: every staged file lands unchanged, with the uninstaller, the
# Start-menu entries and the Add/Remove Programs entry.
wine "$installer" /S >/dev/null 2>&1 || true
wineserver -w
(cd "$stage" && find . -type f) | while read -r file; do
  cmp -s "$stage/$file" "$target/$file" || fail "not installed as built: $file"
done
[ -f "$target/Uninstall.exe" ] || fail "no uninstaller"
ls "$menu"/*.lnk >/dev/null 2>&1 || fail "no Start-menu entries in $menu"
grep -q 'QuarvelConverter' "$WINEPREFIX/system.reg" || fail "no entry in Add/Remove Programs"
echo "installed: $(cd "$target" && find . -type f | wc -l) files, $(du -sk "$target" | cut -f1) KiB"

# A conversion by the installed converter, from a folder of the user's.
cp "$source_dir/examples/9120-1-mozilla.htm" "$source_dir/examples/parts.lst" "$work/"
(cd "$work" && wine "C:\\Program Files\\Quarvel Converter\\quarvel-convert.exe" --quiet --seed 2026 --pieces one \
  --parts-list parts.lst --author Golden --favorites --favorites-file MLC_Favorites.txt 9120-1-mozilla.htm) \
  >"$work/out.txt" 2>&1 || true
for name in 9120-1-mozilla.ldr 9120-1-mozilla.inv 9120-1-mozilla.txt MLC_Favorites.txt; do
  cmp -s "$work/$name" "$source_dir/tests/cli/golden/mozilla-one/$name" ||
    fail "the installed quarvel-convert.exe wrote another $name: $(cat "$work/out.txt")"
done
echo "converted: 9120-1-mozilla.htm gives the golden outputs"

# In a console (script gives Wine a terminal) set to another code page: a
# name pattern, and a name outside that code page shown whole.
cp "$work/9120-1-mozilla.htm" "$work/été-日.htm"
(cd "$work" && script -qec 'wine cmd /c "chcp 850 & set PATH=C:\Program Files\Quarvel Converter;%PATH% & quarvel-convert --parts-list parts.lst ?t?-*.htm"' /dev/null) \
  >"$work/console.txt" 2>&1 </dev/null || true
grep -q 'été-日.htm: 130 pieces, 35 different parts, 2 missing -> été-日.ldr' "$work/console.txt" ||
  fail "the console did not show the page's name: $(cat "$work/console.txt")"
echo "console: a pattern converted, its page's name shown whole"

if [ -f "$target/quarvel.exe" ]; then
  # The Wine of the steps before drew nowhere (no display); a window needs a
  # Wine started anew under the virtual display.
  wineserver -w
  (cd "$work" && QUARVEL_SMOKE_CHECK=1 timeout 120 xvfb-run -a wine "C:\\Program Files\\Quarvel Converter\\quarvel.exe") \
    >"$work/smoke.txt" 2>&1 || fail "the installed quarvel.exe did not show its window: $(cat "$work/smoke.txt")"
  echo "started: quarvel.exe showed its main window"
fi

# Uninstall: the uninstaller runs on from a copy of itself, so wait for
# Wine's last process.
wine "C:\\Program Files\\Quarvel Converter\\Uninstall.exe" /S >/dev/null 2>&1 || true
wineserver -w
after=$(cd "$program_files" && find . | sort)
[ "$before" = "$after" ] || fail "left under Program Files: $(diff <(echo "$before") <(echo "$after") | grep '^>')"
[ ! -e "$menu" ] || fail "Start-menu folder left: $menu"
! grep -q 'QuarvelConverter' "$WINEPREFIX/system.reg" || fail "Add/Remove Programs entry left"
echo "uninstalled: nothing left"
