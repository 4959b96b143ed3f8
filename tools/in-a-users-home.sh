#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a screenshot program with --home /home/builder, a user's home as the
# pictures should show it, made on a tmpfs over /home in a mount namespace of
# its own, so that nothing of the real /home is seen or touched. Where such a
# namespace is not allowed, or the program or the output lies under /home, it
# runs without, and its pictures show a scratch folder instead.
# Usage: in-a-users-home.sh PROGRAM ARGUMENTS...
set -euo pipefail
program=$(realpath "$1")
shift
case "$program $(pwd -P)" in
  /home/* | *" /home/"*) exec "$program" "$@" ;;
esac
if unshare -rm true 2>/dev/null; then
  exec unshare -rm sh -c 'mount -t tmpfs tmpfs /home && mkdir -p /home/builder && exec "$0" --home /home/builder "$@"' \
    "$program" "$@"
fi
exec "$program" "$@"
