#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Windows installer silently under Wine in a fresh prefix,
# converts an example page with the installed quarvel-convert.exe and
# compares the outputs with the golden files, checks that the Start-menu
# entries start in the user's Documents, starts the installed quarvel.exe
# until its main window is up (when the build has one), in a writable and in
# a read-only install folder, and sees where it keeps its settings, then uninstalls
# twice: silently, which keeps the user's settings, and with
# /REMOVESETTINGS, which leaves nothing. Wine's exit codes say little (an
# installer may end 0 having installed nothing), so every step is judged by
# the files it leaves.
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
# The user's own folders, not Public's, which every user shares.
user_folder="$WINEPREFIX/drive_c/users/$(id -un)"
documents=$(realpath "$user_folder/Documents")
appdata="$user_folder/AppData/Roaming"
before=$(cd "$program_files" && find . | sort)

# Install: every staged file lands unchanged, with the uninstaller, the
# Start-menu entries and the Add/Remove Programs entry.
install() {
  wine "$installer" /S >/dev/null 2>&1 || true
  wineserver -w
  (cd "$stage" && find . -type f) | while read -r file; do
    cmp -s "$stage/$file" "$target/$file" || fail "not installed as built: $file"
  done
  [ -f "$target/Uninstall.exe" ] || fail "no uninstaller"
  ls "$menu"/*.lnk >/dev/null 2>&1 || fail "no Start-menu entries in $menu"
  grep -q 'QuarvelConverter' "$WINEPREFIX/system.reg" || fail "no entry in Add/Remove Programs"
}
install
echo "installed: $(cd "$target" && find . -type f | wc -l) files, $(du -sk "$target" | cut -f1) KiB"

# Whoever opens a Start-menu entry gets their own Documents: the shortcuts
# name no folder (an all-users install has no one user's folder to name),
# and the command prompt goes there itself.
for link in "$menu"/*.lnk; do
  folder=$(python3 "$source_dir/tools/read-windows-shortcut.py" working-dir "$link")
  [ -z "$folder" ] || fail "$(basename "$link") starts in $folder"
done
prompt=$(python3 "$source_dir/tools/read-windows-shortcut.py" arguments "$menu/Quarvel Converter command prompt.lnk")
# The prompt's command, run by a batch file that then says where it is.
printf '@echo off\r\n%s\r\ncd\r\n' "${prompt#/k }" >"$work/prompt.bat"
wine cmd /c "$(winepath -w "$work/prompt.bat")" >"$work/prompt.txt" 2>&1 </dev/null || true
prompt_folder=$(tail -n 1 "$work/prompt.txt" | tr -d '\r')
grep -q '^quarvel-convert ' "$work/prompt.txt" && [ "$(realpath "$(winepath -u "$prompt_folder")")" = "$documents" ] ||
  fail "the command prompt did not find quarvel-convert in the user's Documents: $(cat "$work/prompt.txt")"
echo "shortcuts: no start folder; the command prompt opens in $prompt_folder"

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
  # Wine started anew under the virtual display. Started in its own folder,
  # its browser shows the user's Documents, not the read-only examples; a
  # page given by a name relative to that folder is still found there. Its
  # settings go beside it in a writable install folder and to %APPDATA% in a
  # read-only one. Wine keeps no access rules of its own and, run as root,
  # writes whatever the modes say, so a read-only bind mount of the install
  # folder, in a mount namespace of its own and with a Wine server started
  # in it, is what makes the folder read-only for it.
  #   given page | read-only install folder | the folder the browser shows | the settings file
  read_only_mount='mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && "$@"; status=$?; wineserver -w; exit $status'
  while IFS='|' read -r page read_only expected settings; do
    wineserver -w
    if [ "$read_only" = yes ] && ! unshare -m true 2>/dev/null; then
      echo "started: no read-only install folder here (no mount namespace allowed)"
      continue
    fi
    run=(env) folder=writable
    [ "$read_only" = yes ] && run=(unshare -m sh -c "$read_only_mount" "$target" env) folder=read-only
    (cd "$target" && QUARVEL_SMOKE_CHECK=1 timeout 120 "${run[@]}" xvfb-run -a \
      wine "C:\\Program Files\\Quarvel Converter\\quarvel.exe" ${page:+"$page"}) </dev/null >"$work/smoke.txt" 2>&1 ||
      fail "the installed quarvel.exe did not show its window: $(cat "$work/smoke.txt")"
    start_folder=$(sed -n 's/^start folder //p' "$work/smoke.txt" | tr -d '\r')
    [ -n "$start_folder" ] && [ "$(realpath "$(winepath -u "$start_folder")")" = "$(realpath "$expected")" ] ||
      fail "quarvel.exe ${page:-without a page}, started in its own folder, did not open $expected: $(cat "$work/smoke.txt")"
    settings_file=$(sed -n 's/^settings file //p' "$work/smoke.txt" | tr -d '\r')
    [ -n "$settings_file" ] && [ "$(realpath -m "$(winepath -u "$settings_file")")" = "$(realpath -m "$settings")" ] ||
      fail "quarvel.exe in a $folder install folder keeps its settings elsewhere than $settings: $(cat "$work/smoke.txt")"
    echo "started: quarvel.exe ${page:-without a page} in a $folder install folder showed its main window, on $start_folder, settings in $settings_file"
  done <<EOF_CASES
|no|$documents|$target/Quarvel.ini
examples\\9120-1-mozilla.htm|no|$target/examples|$target/Quarvel.ini
|yes|$documents|$appdata/Quarvel/Quarvel.ini
EOF_CASES
  [ -z "$(cd "$target" && find . -name '.Quarvel-*')" ] || fail "quarvel.exe left its probe in $target"
fi

# The files the programs write for the user: the settings and the state
# file beside the programs when their folder takes files (a folder the
# user made writable), in %APPDATA%\Quarvel when it does not (the
# read-only Program Files), both written here at once; and a model converted
# beside an installed example. The uninstaller runs on from a copy of itself, so each
# run waits for Wine's last process.
user_files=(Quarvel.ini quarvel-state.ini examples/9120-1-mozilla.ldr)
settings_files=("$appdata/Quarvel/Quarvel.ini" "$appdata/Quarvel/quarvel-state.ini")
write_user_files() {
  mkdir -p "$appdata/Quarvel"
  for file in "${user_files[@]/#/$target/}" "${settings_files[@]}"; do
    printf 'written for the user: %s\r\n' "$file" >"$file"
  done
}
uninstall() {
  wine "C:\\Program Files\\Quarvel Converter\\Uninstall.exe" "$@" >/dev/null 2>&1 || true
  wineserver -w
  [ ! -e "$menu" ] || fail "uninstall $*: Start-menu folder left: $menu"
  ! grep -q 'QuarvelConverter' "$WINEPREFIX/system.reg" || fail "uninstall $*: Add/Remove Programs entry left"
}

# A silent uninstall removes every installed file and keeps the user's.
write_user_files
uninstall /S
left=$(cd "$target" && find . -mindepth 1 | sed 's|^\./||' | sort)
[ "$left" = "$(printf '%s\n' "${user_files[@]}" examples | sort)" ] ||
  fail "uninstall /S: the install folder should hold only the user's files, holds: $left"
for file in "${user_files[@]/#/$target/}" "${settings_files[@]}"; do
  grep -qF "written for the user: $file" "$file" || fail "uninstall /S: the user's $file is gone or changed"
done
echo "uninstalled with /S: every installed file removed, the user's settings and files kept"

# Asked to, it removes the settings and the state file with their folder,
# and the install folder once nothing of the user's is left in it.
install
rm "$target/examples/9120-1-mozilla.ldr"
uninstall /S /REMOVESETTINGS
after=$(cd "$program_files" && find . | sort)
[ "$before" = "$after" ] ||
  fail "uninstall /REMOVESETTINGS left under Program Files: $(diff <(echo "$before") <(echo "$after") | grep '^>')"
[ ! -e "$appdata/Quarvel" ] || fail "uninstall /REMOVESETTINGS left $(find "$appdata/Quarvel")"
echo "uninstalled with /REMOVESETTINGS: nothing left"
