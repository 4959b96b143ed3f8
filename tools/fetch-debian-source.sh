#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks the source of one of Debian's packages into a folder, through apt
# with a source list of its own, so the machine's apt set-up stays untouched.
# Used by the Windows cross build for libraries Debian builds for Linux only.
#   tools/fetch-debian-source.sh PACKAGE DEST
set -euo pipefail
package=$1
dest=$2
[ -d "$dest" ] && exit 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/cache/archives/partial"
. /etc/os-release
cat > "$work/sources.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: ${VERSION_CODENAME}
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work" -o "Dir::State::Lists=$work/lists"
             -o "Dir::Cache=$work/cache" -o APT::Sandbox::User=root -qq)
apt-get "${apt_options[@]}" update
(cd "$work" && apt-get "${apt_options[@]}" source --download-only "$package")
# apt checked the .dsc against the archive's signed index, and dpkg-source
# checks the archives against the .dsc; the maintainer's own signature on the
# .dsc cannot be checked without the maintainers' keyring, so its warning is
# only shown when unpacking fails.
dpkg-source -x "$work/${package}"_*.dsc "$work/unpacked" >"$work/unpack.log" 2>&1 || { cat "$work/unpack.log"; exit 1; }
mkdir -p "$(dirname "$dest")"
mv "$work/unpacked" "$dest"
